#include "world/tile_draw.h"

void DrawTileLayer() {}
void DrawFrontLayer() {}
