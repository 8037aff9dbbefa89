#include "world/tile_layer.h"

u32 g_tileWidth = 32;
u32 g_tileHeight = 32;
