// Breaking breakable blocks: one way for every breaker (the crushing hero's sweep, shots, melee
// boxes and the charging creatures), and the two orders in which they sample the cells of a box.
#pragma once
#include "platform/types.h"
#include "world/tile_layer.h"

// What a smashed block adds to the score when its breaker earns points.
constexpr i32 BLOCK_POINTS = 50;

// Breaks the breakable block under pixel (px, py), if there is one: its loot is asked for with the
// code still in the cell, the cell is emptied, `points` go to g_score and EFFECT_BLOCK_BREAK shows
// at the cell centre. True when a block broke.
bool BreakBlockAtPixel(i32 px, i32 py, i32 points);

// A smasher's sample point (the crushing hero, the charging creatures): the block under the
// truncated point breaks for BLOCK_POINTS.
void SmashBlockAt(f64 px, f64 py);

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

// The smashers' order around a box: the grid from the top-left, column by column; the row just
// below the box when rowBelow is set; the column just right of it; the cell diagonally below right
// when rowBelow is set. Cells left of and above the box are reached only once its edge enters them.
template <class Visit> void ForEachPointAroundBox(f64 x, f64 y, f64 w, f64 h, bool rowBelow, Visit&& visit) {
    const f64 tileW = g_tileWidth, tileH = g_tileHeight;
    const f64 right = x + w, bottom = y + h;
    for (f64 cx = x; cx < right; cx += tileW) {
        for (f64 cy = y; cy < bottom; cy += tileH) visit(cx, cy);
    }
    if (rowBelow) {
        for (f64 cx = x; cx < right; cx += tileW) visit(cx, bottom);
    }
    for (f64 cy = y; cy < bottom; cy += tileH) visit(right, cy);
    if (rowBelow) visit(right, bottom);
}

// Smashes every block around the box in the smashers' order.
void SmashBlocksAroundBox(f64 x, f64 y, f64 w, f64 h, bool rowBelow);
