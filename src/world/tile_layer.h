// The two tile layers of an area and the tile queries.
#pragma once
#include "platform/types.h"

extern u32 g_tileWidth;
extern u32 g_tileHeight;
