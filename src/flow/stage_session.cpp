#include "flow/stage_session.h"

u32 g_stage = 0;
u32 g_area = 0;
u32 g_highestStage = 0;
u32 g_routeState = 0;
void StartStage() {}
void ResetStageState() {}
void ResetStageVisit() {}
void ReturnToWorldMap() {}
