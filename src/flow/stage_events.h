// Scripted stage events.
#pragma once
#include "platform/types.h"

void RunStageEvents();
