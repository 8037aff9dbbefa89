#include "hero/player_move.h"

f64 g_cameraX = 0;
f64 g_cameraY = 0;
void ResolvePlayerMove() {}
