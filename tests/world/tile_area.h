// A small area built in code for the tile world tests.
#pragma once
#include <cstring>

#include "world/tile_layer.h"

namespace tile_area {

// An empty area of the given size in cells of 32 x 32 pixels.
inline void Make(u32 columns, u32 rows) {
    std::memset(g_tileLayer, 0, sizeof g_tileLayer);
    std::memset(g_frontLayer, 0, sizeof g_frontLayer);
    g_tileWidth = 32;
    g_tileHeight = 32;
    g_mapWidth = columns;
    g_mapHeight = rows;
}

inline u8& Tile(int column, int row) {
    return g_tileLayer[column * LAYER_ROWS + row];
}
inline u8& Front(int column, int row) {
    return g_frontLayer[column * LAYER_ROWS + row];
}

inline void FillRow(int row, u8 code) {
    for (int c = 0; c < int(g_mapWidth); ++c) Tile(c, row) = code;
}
inline void FillColumn(int column, u8 code) {
    for (int r = 0; r < int(g_mapHeight); ++r) Tile(column, r) = code;
}

} // namespace tile_area
