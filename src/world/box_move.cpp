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
// destination, then the destination itself. Points are worked out eight at a time as the steps reach
// them, so that a sweep blocked early does not pay for the rest while the divisions of a batch still
// run side by side.
struct MovePath {
    MovePoint points[MAX_STEPS + 2];
    f64 fromX = 0, fromY = 0, toX = 0, toY = 0;
    i32 n = 0;
    i32 lastStep = 0; // steps 0 .. lastStep run, step k from points[k] to points[k + 1]
    i32 known = 0;    // points 0 .. known are worked out

    // Point k + 1, after every point before it.
    const MovePoint& Next(i32 k) {
        if (k + 1 > known) {
            const i32 until = known + 8 < lastStep ? known + 8 : lastStep;
            for (i32 j = known + 1; j <= until; ++j)
                points[j] = {(toX - fromX) * j / n + fromX, (toY - fromY) * j / n + fromY};
            known = until;
            if (known == lastStep) points[++known] = {toX, toY};
        }
        return points[k + 1];
    }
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
    path.points[0] = {fromX, fromY};
    path.fromX = fromX;
    path.fromY = fromY;
    path.toX = toX;
    path.toY = toY;
    path.n = n;
    path.lastStep = n < MAX_STEPS ? n : MAX_STEPS;
    path.known = 0;
    return true;
}

// What the samples of one edge found.
struct EdgeFind {
    bool blocks = false, oneWay = false;
};

// The cells that one edge's samples fell in last and what they held. A cell's answer cannot change
// during a sweep that breaks nothing, and most steps of a sweep sample the same cells as the step
// before, so those look at no cell. Kept only for the game's cells of 32 pixels and for edges right
// of and below the area's origin, where a sample's cell is its coordinates shifted by 5.
struct EdgeMemo {
    i32 key[3] = {-1, -1, -1};
    EdgeFind find;
};

// The edge's find, from the memo when its three coordinates lie in the cells it remembers.
template <typename Sample> EdgeFind Remembered(EdgeMemo* memo, i32 a, i32 b, i32 c, Sample sample) {
    if (!memo || a < 0 || b < 0 || c < 0) return sample();
    if (memo->key[0] == a >> 5 && memo->key[1] == b >> 5 && memo->key[2] == c >> 5) return memo->find;
    memo->key[0] = a >> 5;
    memo->key[1] = b >> 5;
    memo->key[2] = c >> 5;
    memo->find = sample();
    return memo->find;
}

// Row y at x0, x0 + 32, ... below x0 + w, then at the far corner x0 + w - 1.
EdgeFind SampleRow(i32 x0, i32 w, i32 y, i32 tileW) {
    EdgeFind f;
    auto sample = [&](i32 x) {
        const i32 code = GetTileAtPixel(x, y);
        f.blocks |= IsPassableTile(code) == 0;
        f.oneWay |= IsOneWayTile(code) != 0;
    };
    for (i32 x = x0; x < x0 + w; x += tileW) sample(x);
    sample(x0 + w - 1);
    return f;
}

// Column x at y0, y0 + 32, ... below y0 + h, then at the far corner y0 + h - 1.
EdgeFind SampleColumn(i32 x, i32 y0, i32 h, i32 tileH) {
    EdgeFind f;
    auto sample = [&](i32 y) { f.blocks |= IsPassableTile(GetTileAtPixel(x, y)) == 0; };
    for (i32 y = y0; y < y0 + h; y += tileH) sample(y);
    sample(y0 + h - 1);
    return f;
}

// Tests the leading edges of a step from (x0, y0) to (x1, y1): the new row along the old columns
// and the new column along the old rows, each edge sampled once per cell and at its far corner.
// Both edges are found whichever way the step goes and the direction only picks the flags: the
// steps of a slanted move turn between the axes in no pattern a branch could guess.
// A path that keeps one axis never moves along it: `rows` and `columns` say which edges can meet
// anything at all.
void TestStep(i32 x0, i32 y0, i32 x1, i32 y1, i32 w, i32 h, SideFlags& flags, bool rows, bool columns,
              EdgeMemo* rowMemo, EdgeMemo* columnMemo) {
    const i32 tileW = i32(g_tileWidth), tileH = i32(g_tileHeight);
    if (rows) {
        const bool up = y1 < y0;
        const bool down = y1 > y0;
        // Moving up the top edge meets row y1, moving down the bottom edge meets row y1 + h - 1.
        const i32 edgeY = up ? y1 : y1 + h - 1;
        const EdgeFind row =
            Remembered(rowMemo, x0, x0 + w - 1, edgeY, [&] { return SampleRow(x0, w, edgeY, tileW); });
        // A one-way floor holds a box whose bottom was at the cell row's top edge or one pixel below.
        const i32 bottomInRow = tileH == 32 ? (y0 + h) % 32 : (y0 + h) % tileH;
        const bool onOneWayEdge = bottomInRow == 0 || bottomInRow == 1;
        flags.ceiling |= u8(up && row.blocks);
        flags.floor |= u8(down && (row.blocks || (onOneWayEdge && row.oneWay)));
    }
    if (!columns) return;
    const i32 edgeX = x1 < x0 ? x1 : x1 + w - 1;
    const EdgeFind column =
        Remembered(columnMemo, edgeX, y0, y0 + h - 1, [&] { return SampleColumn(edgeX, y0, h, tileH); });
    flags.left |= u8(x1 < x0 && column.blocks);
    flags.right |= u8(x1 > x0 && column.blocks);
}

enum class Breaking { NONE, MOVING_PASS, SLIDING_PASS };

// Whether the crushing hero leaves the cells below its box alone: on the ground in form 5, and in
// the moving pass also in form 17's sub-state 2.
bool SparesCellsBelow(Breaking breaking) {
    if (g_playerForm == 5 && g_formSubState == 0) return true;
    return breaking == Breaking::MOVING_PASS && g_playerForm == 17 && g_formSubState == 2;
}

// Runs the steps of a path up to the first one that sets a flag; returns its index, or -1.
i32 RunSteps(MovePath& path, i32 w, i32 h, Breaking breaking, SideFlags& flags) {
    const bool crushing = breaking != Breaking::NONE && g_crushMode == 1;
    const bool spareBelow = crushing && SparesCellsBelow(breaking);
    // The crushing hero changes cells as he goes: nothing is remembered then.
    const bool remember = !crushing && g_tileWidth == 32 && g_tileHeight == 32;
    EdgeMemo rowMemo, columnMemo;
    // Every point of a path with the same start and end y has that y, and likewise for x.
    const bool rows = path.toY != path.fromY, columns = path.toX != path.fromX;
    for (i32 k = 0; k <= path.lastStep; ++k) {
        const MovePoint& p = path.points[k];
        const MovePoint& q = path.Next(k);
        // The crushing hero smashes the blocks around the point the step leads to first, so that
        // the step test already finds them gone.
        if (crushing) SmashBlocksAroundBox(q.x, q.y, w, h, !spareBelow);
        TestStep(i32(p.x), i32(p.y), i32(q.x), i32(q.y), w, h, flags, rows, columns,
                 remember ? &rowMemo : nullptr, remember ? &columnMemo : nullptr);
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
