/*
 * Tests one tile under each lower corner of a walker's box, with the position's fraction dropped
 * first; a 0 marks a drop on that side.
 */
#include "actors/ledge_probe.h"

#include "world/tile_layer.h"

static u8 Supports(i32 px, i32 py) {
    const i32 code = GetTileAtPixel(px, py);
    // A tile that can be passed still supports when it is one-way; an impassable one always does.
    return IsPassableTile(code) ? IsOneWayTile(code) : 1;
}

void ProbeLedges(f64 x, f64 y, i32 w, i32 h, u8& supportLeft, u8& supportRight) {
    const i32 tx = i32(x);
    const i32 feetY = i32(y) + h + 2;
    supportLeft = Supports(tx - 1, feetY);
    supportRight = Supports(tx + w + 1, feetY);
}
