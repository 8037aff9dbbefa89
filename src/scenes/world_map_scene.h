// The world map with stage select and form change.
#pragma once
#include "platform/types.h"

extern u32 g_mapState;
extern f64 g_mapScroll;
extern f64 g_mapScrollStart;
extern u32 g_mapNotice;
void UpdateWorldMapScene();
void DrawWorldMapScene();
