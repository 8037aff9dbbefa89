// The message queue shared by both backends.
#pragma once
#include "sys/window.h"

// Gathers the backend's pending events into the queue (each backend defines it).
void SysPumpEvents();
void SysClearMessages();
