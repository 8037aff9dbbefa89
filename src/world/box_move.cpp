#include "world/box_move.h"

#include <cstdlib>

#include "hero/player_state.h"
#include "world/block_break.h"
#include "world/tile_layer.h"

f64 g_moveResultX = 0;
f64 g_moveResultY = 0;
u8 g_moveHitCeiling = 0;
u8 g_moveHitFloor = 0;
u8 g_moveHitLeft = 0;
u8 g_moveHitRight = 0;

namespace {

constexpr int MAX_STEPS = 100;

struct MovePoint {
    f64 x, y;
};

// The interpolation points of one sweep: P0 is the start, then up to 100 points towards the
// destination, then the destination itself.
struct MovePath {
    MovePoint points[MAX_STEPS + 2];
    i32 lastStep = 0; // steps 0 .. lastStep run, step k from points[k] to points[k + 1]
};

struct SideFlags {
    u8 ceiling = 0, floor = 0, left = 0, right = 0;
    bool Any() const { return ceiling || floor || left || right; }
};

// False when the move stays within the same whole pixel: then no cell is looked at.
bool BuildPath(f64 fromX, f64 fromY, f64 toX, f64 toY, MovePath& path) {
    const i32 fx = i32(fromX), fy = i32(fromY), tx = i32(toX), ty = i32(toY);
    if (fx == tx && fy == ty) return false;
    const i32 n = std::abs(fx - tx) + std::abs(fy - ty) + 1;
    const i32 last = n < MAX_STEPS ? n : MAX_STEPS;
    path.points[0] = {fromX, fromY};
    for (i32 k = 1; k <= last; ++k) {
        path.points[k] = {(toX - fromX) * k / n + fromX, (toY - fromY) * k / n + fromY};
    }
    path.points[last + 1] = {toX, toY};
    path.lastStep = last;
    return true;
}

bool Blocks(i32 x, i32 y) {
    return IsPassableTile(GetTileAtPixel(x, y)) == 0;
}

// Tests the leading edges of a step from (x0, y0) to (x1, y1): the new row along the old columns
// and the new column along the old rows, each edge sampled once per cell and at its far corner.
void TestStep(i32 x0, i32 y0, i32 x1, i32 y1, i32 w, i32 h, SideFlags& flags) {
    const i32 tileW = i32(g_tileWidth), tileH = i32(g_tileHeight);
    if (y1 < y0) {
        auto testCeiling = [&](i32 x) {
            if (Blocks(x, y1)) flags.ceiling = 1;
        };
        for (i32 x = x0; x < x0 + w; x += tileW) testCeiling(x);
        testCeiling(x0 + w - 1);
    } else if (y1 > y0) {
        // A one-way floor holds a box whose bottom was at the cell row's top edge or one pixel below.
        const i32 bottomInRow = (y0 + h) % tileH;
        const bool onOneWayEdge = bottomInRow == 0 || bottomInRow == 1;
        auto testFloor = [&](i32 x) {
            const i32 code = GetTileAtPixel(x, y1 + h - 1);
            if (!IsPassableTile(code) || (onOneWayEdge && IsOneWayTile(code))) flags.floor = 1;
        };
        for (i32 x = x0; x < x0 + w; x += tileW) testFloor(x);
        testFloor(x0 + w - 1);
    }
    if (x1 != x0) {
        const i32 edgeX = x1 < x0 ? x1 : x1 + w - 1;
        u8& side = x1 < x0 ? flags.left : flags.right;
        auto testWall = [&](i32 y) {
            if (Blocks(edgeX, y)) side = 1;
        };
        for (i32 y = y0; y < y0 + h; y += tileH) testWall(y);
        testWall(y0 + h - 1);
    }
}

enum class Breaking { NONE, MOVING_PASS, SLIDING_PASS };

// Whether the crushing hero leaves the cells below its box alone: on the ground in form 5, and in
// the moving pass also in form 17's sub-state 2.
bool SparesCellsBelow(Breaking breaking) {
    if (g_playerForm == 5 && g_formSubState == 0) return true;
    return breaking == Breaking::MOVING_PASS && g_playerForm == 17 && g_formSubState == 2;
}

// Runs the steps of a path up to the first one that sets a flag; returns its index, or -1.
i32 RunSteps(const MovePath& path, i32 w, i32 h, Breaking breaking, SideFlags& flags) {
    const bool crushing = breaking != Breaking::NONE && g_crushMode == 1;
    const bool spareBelow = crushing && SparesCellsBelow(breaking);
    for (i32 k = 0; k <= path.lastStep; ++k) {
        const MovePoint& p = path.points[k];
        const MovePoint& q = path.points[k + 1];
        // The crushing hero smashes the blocks around the point the step leads to first, so that
        // the step test already finds them gone.
        if (crushing) SmashBlocksAroundBox(q.x, q.y, w, h, !spareBelow);
        TestStep(i32(p.x), i32(p.y), i32(q.x), i32(q.y), w, h, flags);
        if (flags.Any()) return k;
    }
    return -1;
}

void SlidingPass(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY, Breaking breaking) {
    MovePath path;
    g_moveResultX = toX;
    g_moveResultY = toY;
    if (!BuildPath(fromX, fromY, toX, toY, path)) return;
    SideFlags flags;
    const i32 blocked = RunSteps(path, w, h, breaking, flags);
    if (blocked < 0) return;
    g_moveResultX = path.points[blocked].x;
    g_moveResultY = path.points[blocked].y;
    g_moveHitCeiling |= flags.ceiling;
    g_moveHitFloor |= flags.floor;
    g_moveHitLeft |= flags.left;
    g_moveHitRight |= flags.right;
}

void MovingPass(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY, bool hero) {
    g_moveHitCeiling = g_moveHitFloor = g_moveHitLeft = g_moveHitRight = 0;
    g_moveResultX = toX;
    g_moveResultY = toY;
    MovePath path;
    if (!BuildPath(fromX, fromY, toX, toY, path)) return;
    SideFlags flags;
    const i32 blocked = RunSteps(path, w, h, hero ? Breaking::MOVING_PASS : Breaking::NONE, flags);
    if (blocked < 0) return;
    g_moveHitCeiling = flags.ceiling;
    g_moveHitFloor = flags.floor;
    g_moveHitLeft = flags.left;
    g_moveHitRight = flags.right;
    const MovePoint reached = path.points[blocked];
    // A vertical block (also in a corner) leaves the horizontal motion; a wall leaves the vertical.
    const bool vertical = flags.ceiling || flags.floor;
    const f64 slideX = vertical ? toX : reached.x;
    const f64 slideY = vertical ? reached.y : toY;
    if (hero)
        SlidePlayerThroughTiles(reached.x, reached.y, w, h, slideX, slideY);
    else
        SlideBoxThroughTiles(reached.x, reached.y, w, h, slideX, slideY);
}

} // namespace

void MoveBoxThroughTiles(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY) {
    MovingPass(fromX, fromY, w, h, toX, toY, false);
}

void SlideBoxThroughTiles(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY) {
    SlidingPass(fromX, fromY, w, h, toX, toY, Breaking::NONE);
}

void MovePlayerThroughTiles(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY) {
    MovingPass(fromX, fromY, w, h, toX, toY, true);
}

void SlidePlayerThroughTiles(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY) {
    SlidingPass(fromX, fromY, w, h, toX, toY, Breaking::SLIDING_PASS);
}
