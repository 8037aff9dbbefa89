/*
 * Paints the last battle's scenery in layers, later draws covering earlier ones: a grid of band
 * pieces, one centre picture, then the depth objects from index 8 down to 0. The objects come from
 * the shared g_depth arrays, which are read here and not changed. Each sprite's point is scaled
 * toward the middle of the screen, and a depth table then chooses the picture that fits that
 * distance.
 */
#include "view/final_backdrop.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss_state.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "world/tile_layer.h"

namespace {

constexpr int BAND_COUNT = 30;
constexpr int BAND_PIECES = 20;
constexpr int BODY = 8;
constexpr f64 RING_RADIUS = 135;

// One row of a depth table: the picture for depths from `from` up to the next row's.
struct DepthRow {
    // Rows must stand in ascending order of this value, because RowFor stops at the first later
    // row that lies deeper than the object.
    f64 from;
    i32 picture;
    i32 left, top, right, bottom;
    // Subtracted from the projected point to give the top left corner at which the picture is
    // drawn.
    i32 dx, dy;
};

// clang-format off
constexpr DepthRow BODY_ROWS[] = {
    {0,  PIC_CHARSET_32, 0, 0, 352, 352,     170, 176},
    {10, PIC_CHARSET_33, 0, 0, 320, 320,     156, 159},
    {20, PIC_CHARSET_34, 0, 0, 288, 288,     138, 142},
    {30, PIC_CHARSET_34, 256, 256, 512, 512, 129, 132},
    {40, PIC_CHARSET_33, 288, 288, 512, 512, 112, 114},
    {50, PIC_CHARSET_32, 336, 336, 512, 512, 86, 88},
    {60, PIC_CHARSET_32, 176, 368, 336, 512, 77, 70},
    {70, PIC_CHARSET_32, 64, 400, 176, 512,  52, 52},
    {80, PIC_CHARSET_32, 416, 0, 496, 80,    43, 43},
    {85, PIC_CHARSET_32, 432, 80, 496, 144,  28, 35},
    {90, PIC_CHARSET_32, 432, 144, 480, 192, 25, 26},
    {95, PIC_CHARSET_32, 448, 192, 480, 224, 9, 17},
};
constexpr DepthRow RING_EVEN_ROWS[] = {
    {0,  PIC_CHARSET_33, 128, 346, 192, 414, 32, 54},
    {14, PIC_CHARSET_33, 64, 346, 112, 404,  24, 44},
    {28, PIC_CHARSET_33, 0, 342, 48, 390,    30, 36},
    {43, PIC_SPRITES_1, 0, 88, 32, 128,      16, 30},
    {57, PIC_SPRITES_1, 64, 100, 88, 128,    12, 21},
    {71, PIC_SPRITES_1, 88, 110, 104, 128,   8, 12},
    {86, PIC_SPRITES_1, 104, 120, 112, 128,  4, 5},
};
constexpr DepthRow RING_ODD_ROWS[] = {
    {0,  PIC_CHARSET_33, 128, 430, 192, 498, 32, 54},
    {14, PIC_CHARSET_33, 64, 418, 112, 476,  24, 44},
    {28, PIC_CHARSET_33, 0, 402, 48, 450,    30, 36},
    {43, PIC_SPRITES_1, 0, 136, 32, 176,     16, 30},
    {57, PIC_SPRITES_1, 64, 148, 88, 176,    12, 21},
    {71, PIC_SPRITES_1, 88, 158, 104, 176,   8, 12},
    {86, PIC_SPRITES_1, 104, 168, 112, 176,  4, 5},
};
// clang-format on

template <int N> const DepthRow& RowFor(const DepthRow (&rows)[N], f64 depth) {
    // Ends on the last row whose start is not above depth: in BODY_ROWS depth 37 gives the row
    // from 30. Testing i + 1 < N first keeps the read inside the table, so depth 99 stays on the
    // last row.
    int i = 0;
    while (i + 1 < N && depth >= rows[i + 1].from) ++i;
    return rows[i];
}

void DrawBands() {
    const i32 phase = i32(g_finalBattlePhase); // compared as signed
    PictureSlot* pic = &g_pictures[PIC_CHARSET_32];
    for (i32 i = 0; i < BAND_COUNT; ++i) {
        const i32 s = FinalBandLevel(i, phase);
        for (i32 j = 0; j < BAND_PIECES; ++j)
            DrawSpriteShaken(j * i32(g_tileWidth), i * i32(g_tileHeight) / 2, pic, 352, 16 * s, 384,
                             16 * s + 16);
    }
}

void DrawCentreSprite() {
    const u32 n = g_finalBattleSprite;
    // Values 1..4 choose a 32 pixel cell, so 3 takes 64..96; with 0 or a larger value no centre
    // sprite is drawn.
    if (n < 1 || n > 4) return;
    DrawSpriteShaken(304, 224, &g_pictures[PIC_EFFECT_1], i32(32 * (n - 1)), 160, i32(32 * n), 192);
}

} // namespace

i32 FinalBandLevel(i32 band, i32 phase) {
    if (phase <= 0) return 0;
    // Distance from the nearer screen edge, which makes top and bottom mirror each other. At phase
    // 3 bands 0 and 29 get level 3, bands 1 and 28 level 2, bands 2 and 27 level 1. The cap of 11
    // leaves bands 11..18 at 0.
    const i32 edge = std::min(band, BAND_COUNT - 1 - band);
    return std::max(0, std::min(phase, 11) - edge);
}

void DrawDepthSprite(f64 x, f64 y, f64 depth, i32 kind) {
    // The limit of 99 keeps the scale at 0.01 or more.
    depth = std::clamp(depth, 0.0, 99.0);
    const f64 f = (100 - depth) / 100;
    // For a body at (520, 240) and depth 50 the scale is 0.5, the point becomes (420, 240), and
    // the row's offsets 86 and 88 put the picture at (334, 152).
    const f64 px = (x - 320) * f + 320, py = (y - 240) * f + 240;
    const DepthRow& r = kind == DEPTH_SPRITE_BODY        ? RowFor(BODY_ROWS, depth)
                        : kind == DEPTH_SPRITE_RING_EVEN ? RowFor(RING_EVEN_ROWS, depth)
                                                         : RowFor(RING_ODD_ROWS, depth);
    DrawSpriteWorld(i32(px) - r.dx, i32(py) - r.dy, &g_pictures[r.picture], r.left, r.top, r.right, r.bottom);
}

void DrawFinalBattleBackdrop() {
    DrawBands();
    DrawCentreSprite();
    for (int i = BODY; i >= 0; --i) {
        if (g_depthActive[i] != 1) continue;
        if (i == BODY) {
            DrawDepthSprite(g_depthX[i], g_depthY[i], g_depthZ[i], DEPTH_SPRITE_BODY);
            continue;
        }
        const i32 kind = i % 2 == 0 ? DEPTH_SPRITE_RING_EVEN : DEPTH_SPRITE_RING_ODD;
        for (int j = 0; j < 8; ++j) {
            // Eight sprites about 45 degrees apart, in radians; g_depthSpeed is used here as the
            // ring's current angle. As each point is projected on its own, the ring shrinks with
            // depth too.
            const f64 a = j * 0.7854 + g_depthSpeed[i];
            const i32 sx = i32(g_depthX[i] + RING_RADIUS * std::cos(a));
            const i32 sy = i32(g_depthY[i] + RING_RADIUS * std::sin(a));
            DrawDepthSprite(sx, sy, g_depthZ[i], kind);
        }
    }
}
