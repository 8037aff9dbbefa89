#include "flow/stage_events.h"

void RunStageEvents() {}

u8 g_eventFlags[EVENT_FLAG_COUNT];
f64 g_eventTicks = 0;
