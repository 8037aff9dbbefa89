// Scripted stage events.
#pragma once
#include "platform/types.h"

void RunStageEvents();

constexpr int EVENT_FLAG_COUNT = 200;
extern u8 g_eventFlags[EVENT_FLAG_COUNT]; // one-shot flags of the scripted events
extern f64 g_eventTicks;                  // the scripted events' timer, in ticks
