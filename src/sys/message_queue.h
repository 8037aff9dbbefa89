// The message queue shared by both backends.
#pragma once
#include "sys/window.h"

// Gathers the backend's pending events into the queue (each backend defines it).
void SysPumpEvents();
void SysClearMessages();

// The back buffer of the window's renderer; each backend sets it.
extern SysSurface* g_sysBackBuffer;
