/*
 * Empties a breakable cell, with its loot, score and effect, and offers point and box forms that
 * lead to that routine.
 */
#include "world/block_break.h"

#include "hero/player_state.h"
#include "world/effects.h"
#include "world/pickup_list.h"

bool BreakBlockAtPixel(i32 px, i32 py, i32 points) {
    const i32 code = GetTileAtPixel(px, py);
    if (!IsBreakableTile(code)) return false;
    const i32 tileW = i32(g_tileWidth), tileH = i32(g_tileHeight);
    const i32 column = px / tileW, row = py / tileH;
    // With 32-pixel tiles, px 70 falls in column 2, whose centre is 2 * 32 + 16 = 80.
    const i32 centreX = column * tileW + tileW / 2, centreY = row * tileH + tileH / 2;
    DropBlockLoot(TileCode(code), centreX, centreY);
    // Cells are stored column by column.
    g_tileLayer[column * LAYER_ROWS + row] = TILE_EMPTY;
    g_score += u32(points);
    SpawnEffect(EFFECT_BLOCK_BREAK, centreX, centreY);
    return true;
}

void SmashBlockAt(f64 px, f64 py) {
    BreakBlockAtPixel(i32(px), i32(py), BLOCK_POINTS);
}

void SmashBlocksAroundBox(f64 x, f64 y, f64 w, f64 h, bool rowBelow) {
    ForEachPointAroundBox(x, y, w, h, rowBelow, [](f64 px, f64 py) { SmashBlockAt(px, py); });
}
