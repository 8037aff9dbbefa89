// Stage start, the stage reset and the return to the world map.
#pragma once
#include "platform/types.h"

extern u32 g_stage;
extern u32 g_area;
extern u32 g_highestStage;
extern u32 g_routeState;
void StartStage();
void ResetStageState();
void ResetStageVisit();
void ReturnToWorldMap();
