#include "hero/player_move.h"

f64 g_cameraX = 0;
f64 g_cameraY = 0;
void ResolvePlayerMove() {}

f64 g_cameraOffsetX = 0;
f64 g_cameraOffsetY = 0;
f64 g_cameraTargetOffsetX = 0;
f64 g_cameraTargetOffsetY = 0;
u8 g_autoScroll = 0;
f64 g_autoScrollVX = 0;
f64 g_autoScrollVY = 0;
f64 g_prevCameraX = 0;
f64 g_prevCameraY = 0;
