// Breaking the breakable blocks that a shot or a melee box covers.
#pragma once
#include "platform/types.h"
#include "world/tile_layer.h"

// Breaks the breakable block under pixel (px, py), if there is one: its loot and EFFECT_BLOCK_BREAK
// at the cell centre, the cell emptied. True when a block broke; the caller gives the points.
bool BreakBlockAtPixel(i32 px, i32 py);

// Visits the points under the box (top-left x, y, size w, h) at tile spacing, its far edges
// included, so that every cell under the box is reached: the grid from the top-left, column by
// column, then the right edge, then the bottom edge, then the far corner.
template <class Visit> void ForEachPointUnderBox(f64 x, f64 y, f64 w, f64 h, Visit&& visit) {
    const f64 tileW = g_tileWidth, tileH = g_tileHeight;
    const f64 right = x + w, bottom = y + h;
    for (f64 cx = x; cx < right; cx += tileW) {
        for (f64 cy = y; cy < bottom; cy += tileH) visit(cx, cy);
    }
    for (f64 cy = y; cy < bottom; cy += tileH) visit(right, cy);
    for (f64 cx = x; cx < right; cx += tileW) visit(cx, bottom);
    visit(right, bottom);
}
