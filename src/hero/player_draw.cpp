#include "hero/player_draw.h"

void DrawPlayer() {}
