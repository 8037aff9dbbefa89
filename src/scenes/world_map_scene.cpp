#include "scenes/world_map_scene.h"

u32 g_mapState = 0;
f64 g_mapScroll = 0;
f64 g_mapScrollStart = 0;
u32 g_mapNotice = 0;
void UpdateWorldMapScene() {}
void DrawWorldMapScene() {}
