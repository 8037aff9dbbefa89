#include "flow/stage_events.h"

void RunStageEvents() {}
