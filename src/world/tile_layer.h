// The two tile layers of an area and the tile queries.
#pragma once
#include "platform/types.h"

// Tile codes. A code belongs to every class whose range holds it.
enum TileCode : u8 {
    TILE_EMPTY = 0,
    TILE_ONE_WAY_FIRST = 64, // 64 .. 95: one-way floors (83 .. 93 also ice); 0 .. 95 are passable
    TILE_ONE_WAY_LAST = 95,
    TILE_BREAKABLE_FIRST = 153, // 96 .. 254 are solid, except the open switch and timed blocks
    TILE_BREAKABLE_LAST = 159,
    TILE_SWITCH_ON = 176,  // open while g_switchState is not 0
    TILE_SWITCH_OFF = 177, // open while g_switchState is 0
    TILE_TIMED_FIRST = 178,
    TILE_TIMED_LAST = 181,
    TILE_SPIKE_FIRST = 240,
    TILE_SPIKE_LAST = 247,
    TILE_OUTSIDE = 255, // every cell outside the area
};

// Both layers are 500 x 500 cells, stored column by column: cell (c, r) is byte c * LAYER_ROWS + r.
constexpr int LAYER_COLUMNS = 500;
constexpr int LAYER_ROWS = 500;

extern u8 g_tileLayer[LAYER_COLUMNS * LAYER_ROWS];  // collided with, drawn behind the objects
extern u8 g_frontLayer[LAYER_COLUMNS * LAYER_ROWS]; // only drawn, in front of the hero
extern u32 g_tileWidth;                             // cell size in pixels
extern u32 g_tileHeight;
extern u32 g_mapWidth; // used cells of the layers, from the top-left
extern u32 g_mapHeight;

// The tile code at pixel (x, y); 255 outside the area. Every moving thing asks it several times a
// pass, so it lives here to be inlined.
inline i32 GetTileAtPixel(i32 x, i32 y) {
    if (x < 0 || y < 0) return TILE_OUTSIDE;
    // Column and row rather than pixel products, so that no size overflows; a cell beyond the
    // layers answers like a cell beyond the area, whatever the map size says. The game's cells of
    // 32 pixels take a shift instead of a division.
    const bool cells32 = g_tileWidth == 32 && g_tileHeight == 32;
    const i32 column = cells32 ? x >> 5 : x / i32(g_tileWidth);
    const i32 row = cells32 ? y >> 5 : y / i32(g_tileHeight);
    if (column >= LAYER_COLUMNS || row >= LAYER_ROWS) return TILE_OUTSIDE;
    if (u32(column) >= g_mapWidth || u32(row) >= g_mapHeight) return TILE_OUTSIDE;
    return g_tileLayer[column * LAYER_ROWS + row];
}

// 1 (for a switch block, the switch's value) when a switch or timed block of this code, 176 to 181,
// is open now.
u8 IsSwitchOrTimedBlockOpen(i32 code);

// 1 when a box may occupy a cell of this code.
inline u8 IsPassableTile(i32 code) {
    if (code >= TILE_SWITCH_ON && code <= TILE_TIMED_LAST) return IsSwitchOrTimedBlockOpen(code);
    return code <= TILE_ONE_WAY_LAST || code == TILE_OUTSIDE ? 1 : 0;
}
inline u8 IsOneWayTile(i32 code) {
    return code >= TILE_ONE_WAY_FIRST && code <= TILE_ONE_WAY_LAST ? 1 : 0;
}
inline u8 IsBreakableTile(i32 code) {
    return code >= TILE_BREAKABLE_FIRST && code <= TILE_BREAKABLE_LAST ? 1 : 0;
}
// Belt speed in pixels per second, negative to the left; 0 for every code that is no belt.
i32 GetConveyorSpeed(i32 code);
// Factors of the hero's ground acceleration and braking: below 1 on ice.
f64 GetIceAccelFactor(i32 code);
f64 GetIceBrakeFactor(i32 code);
u8 IsSpikeTile(i32 code);

// value truncated toward zero, then taken modulo period into 0 .. period - 1: the phase of the stage
// clock that the timed blocks and the tile animations follow.
i32 TruncatedPhase(f64 value, i32 period);
