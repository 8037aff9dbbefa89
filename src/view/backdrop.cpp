/*
 * Paints the layer behind the map for the kind in g_backdropKind. DrawBackdrop turns half the
 * camera position into a View counted in cells, then looks for the kind in the banded table, the
 * tiered table and last a switch; a kind found in none of them draws nothing. Each kind is painted
 * back to front, the fill first, then any horizon strip or columns, then the features, because
 * later sprites cover earlier ones. The twinkling and drifting done here follow g_clockTicks, so
 * no state is carried from frame to frame.
 */
#include "view/backdrop.h"

#include "flow/stage_flow.h"
#include "hero/player_move.h"
#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "view/final_backdrop.h"
#include "world/tile_layer.h"

// 0 matches no table entry and no case, so nothing is drawn until a kind is set.
u32 g_backdropKind = 0;

namespace {

// A source rectangle in a picture, in pixels, with right and bottom exclusive: {0, 0, 32, 32} is
// 32 pixels square.
struct Piece {
    i32 left, top, right, bottom;
};

// The view as the layer sees it, in signed cells: the layer may reach left of and above the map.
struct View {
    i32 tw, th;   // cell size
    i32 w, h;     // map size in cells
    i32 hz;       // horizon row
    i32 col, row; // view cell
    i32 lastRow;  // last row of the view window
};

// windowRows is the number of rows ForViewWindow visits: it starts at row - 4 and ends at lastRow
// inclusive, so 17 rows at view row 10 run from 6 to 22.
View MakeView(i32 windowRows) {
    View v{};
    v.tw = i32(g_tileWidth);
    v.th = i32(g_tileHeight);
    v.w = i32(g_mapWidth);
    v.h = i32(g_mapHeight);
    v.hz = v.h / 2;
    // The divisions below need a cell size other than zero.
    if (v.tw <= 0 || v.th <= 0) return v;
    // Halving the camera makes the layer scroll at half its speed: a camera x of 640 with 32-pixel
    // cells gives column 10.
    v.col = i32(g_cameraX / 2) / v.tw;
    v.row = i32(g_cameraY / 2) / v.th;
    v.lastRow = v.row + windowRows - 5;
    return v;
}

void DrawCell(const View& v, i32 col, i32 row, PictureSlot* pic, const Piece& p) {
    DrawSpriteParallax(col * v.tw, row * v.th, pic, p.left, p.top, p.right, p.bottom);
}

// Runs f(col, row) over the view window, rows top to bottom, columns left to right.
template <typename F> void ForViewWindow(const View& v, F f) {
    for (i32 row = v.row - 4; row <= v.lastRow; ++row)
        for (i32 col = v.col - 5; col <= v.col + 15; ++col) f(col, row);
}

// The sky column X of the first panorama, in bands that end five rows below the horizon.
void FillBands(const View& v, i32 x) {
    PictureSlot* pic = &g_pictures[PIC_PANORAMA_1];
    ForViewWindow(v, [&](i32 col, i32 row) {
        // With a map 30 rows high the horizon row is 15: rows up to 16 take the piece at 0, row 17
        // the one at 32, row 18 the one at 64, rows 19 and 20 the one at 96. Lower rows are left
        // unpainted; the strip drawn next starts at row 17 and reaches past them.
        i32 top;
        if (row < v.hz + 2)
            top = 0;
        else if (row == v.hz + 2)
            top = 32;
        else if (row == v.hz + 3)
            top = 64;
        else if (row <= v.hz + 5)
            top = 96;
        else
            return;
        DrawCell(v, col, row, pic, {x, top, x + 32, top + 32});
    });
}

void FillUniform(const View& v, PictureId id, const Piece& p) {
    PictureSlot* pic = &g_pictures[id];
    ForViewWindow(v, [&](i32 col, i32 row) { DrawCell(v, col, row, pic, p); });
}

// Tests one side only: the strip is skipped while the view is far above the horizon. With the
// horizon at row 40 it is drawn from view row 13 on, well before its top at row 42 comes into
// view.
bool StripInView(const View& v) {
    return v.row + 13 > v.hz - 15;
}

// The horizon strip: n pieces repeating along the horizon, starting at piece b of the picture.
void DrawStrip(const View& v, PictureId id, i32 n, i32 b, i32 top, i32 bottom) {
    if (!StripInView(v)) return;
    PictureSlot* pic = &g_pictures[id];
    // 64 pixels below the middle of the map: 30 rows of 32 pixels give 544, the top of row 17,
    // where FillBands changes to its second band.
    const i32 y = (v.h * v.th + 128) / 2;
    for (i32 col = v.col - 5; col <= v.col + 15; ++col) {
        // Adding 100 keeps the remainder from going negative for columns left of the map, down to
        // column -100. With n = 4 and b = 4, column -5 gives 95 % 4 + 4 = 7, so the piece starts
        // at 224 for 32-pixel cells.
        const i32 left = ((col + 100) % n + b) * v.tw;
        DrawSpriteParallax(col * v.tw, y, pic, left, top, left + v.tw, bottom);
    }
}

// One feature of a block: still (one frame) or twinkling (four frames by the clock).
struct Feature {
    // dc and dr count cells from the block's origin and may be negative, reaching into the
    // neighbouring block; ox and oy are pixels added on top. phase shifts the clock so that the
    // features of a set do not all twinkle together.
    i32 dc, dr, ox, oy;
    Piece frames[4];
    i32 phase;
};
// Points at the features without owning them, so the array must outlive the call to DrawFeatures.
struct FeatureSet {
    PictureId pic;
    const Feature* features;
    i32 count;
    bool twinkles;
};

constexpr Piece Star(i32 x, i32 y) {
    return {x, y, x + 16, y + 16};
}
constexpr Piece Large(i32 x, i32 y) {
    return {x, y, x + 32, y + 32};
}

// Frame 4 of a star is its frame 2 again.
constexpr Feature STAR_SET[] = {
    {3, 2, 6, 3, {Star(448, 128), Star(464, 128), Star(448, 144), Star(464, 128)}, 0},
    {8, -3, 2, 5, {Star(448, 160), Star(464, 160), Star(448, 176), Star(464, 160)}, 70},
    {4, 7, 1, 7, {Star(448, 192), Star(464, 192), Star(448, 208), Star(464, 192)}, 30},
    {10, 2, 0, 4, {Star(480, 128), Star(496, 128), Star(480, 144), Star(496, 128)}, 96},
    {-1, 5, 0, 2, {Star(480, 160), Star(496, 160), Star(480, 176), Star(496, 160)}, 54},
    {17, -2, 5, 8, {Star(480, 192), Star(496, 192), Star(480, 208), Star(496, 192)}, 80},
    {13, 7, 2, 5, {Star(448, 160), Star(464, 160), Star(448, 176), Star(464, 160)}, 12},
};
constexpr Feature LARGE_TWINKLE_SET[] = {
    {3, 2, 6, 3, {Large(96, 352), Large(96, 288), Large(0, 352), Large(0, 288)}, 0},
    {8, -3, 2, 5, {Large(128, 352), Large(128, 288), Large(32, 352), Large(32, 288)}, 70},
    {4, 11, 1, 7, {Large(160, 352), Large(160, 288), Large(64, 352), Large(64, 288)}, 30},
    {10, 2, 6, 3, {Large(96, 384), Large(96, 320), Large(0, 384), Large(0, 320)}, 54},
    {-1, 5, 2, 5, {Large(128, 384), Large(128, 320), Large(32, 384), Large(32, 320)}, 12},
    {17, -2, 1, 7, {Large(160, 384), Large(160, 320), Large(64, 384), Large(64, 320)}, 96},
};
// Just the first frame is filled in here and the other three are empty rectangles, so such a set
// must be used with twinkles false.
constexpr Feature SKY_SET_A[] = {
    {3, 2, 0, 0, {{256, 0, 384, 64}}, 0},
    {15, 8, 0, 0, {{256, 128, 352, 184}}, 0},
    {8, 12, 0, 0, {{256, 128, 352, 184}}, 0},
};
constexpr Feature SKY_SET_B[] = {
    {3, 2, 0, 0, {{384, 0, 512, 64}}, 0},
    {15, 8, 0, 0, {{352, 128, 448, 184}}, 0},
    {8, 12, 0, 0, {{352, 128, 448, 184}}, 0},
};
constexpr Feature SCATTER_SET[] = {
    {2, 9, 0, 0, {{384, 320, 456, 360}}, 0},   {8, 4, 0, 0, {{384, 360, 464, 400}}, 0},
    {15, 6, 0, 0, {{448, 448, 496, 504}}, 0},  {5, -2, 0, 0, {{448, 400, 504, 440}}, 0},
    {12, -8, 0, 0, {{384, 448, 448, 504}}, 0}, {18, -4, 0, 0, {{384, 400, 432, 440}}, 0},
};

// Taking the array by reference lets its length become the count, so a feature added to a table is
// drawn with no second number to update.
template <size_t N> constexpr FeatureSet Set(PictureId pic, const Feature (&f)[N], bool twinkles) {
    return {pic, f, i32(N), twinkles};
}

// Chooses the block rows and columns DrawFeatures covers: STAR_BLOCKS reaches further up and right
// than SKY_BLOCKS, and OPEN_STAR_BLOCKS also starts lower and has no limit at the horizon.
enum Blocks { SKY_BLOCKS, STAR_BLOCKS, OPEN_STAR_BLOCKS };

// The frame of a twinkling feature: a 110-tick cycle of 86, 8, 8 and 8 ticks.
i32 TwinkleFrame(i32 phase) {
    const i32 t = TruncatedPhase(g_clockTicks + phase, 110);
    if (t < 86) return 0;
    if (t < 94) return 1;
    if (t < 102) return 2;
    return 3;
}

// The features of a set, repeated in blocks of 20 x 15 cells; only those near the view are drawn.
void DrawFeatures(const View& v, Blocks blocks, i32 rowLow, const FeatureSet& set) {
    i32 r0, rMin, cMax;
    bool horizonLimit = true;
    switch (blocks) {
    case SKY_BLOCKS:
        // For a map 30 rows high this is 7, and the next block row, -8, is below rMin, so one row
        // of blocks is drawn. STAR_BLOCKS has the same start but goes on to -8 and stops before
        // -23.
        r0 = (v.h - 15) / 2;
        rMin = 0;
        // At half speed the layer passes about half the map's width, so blocks start no further
        // right than that.
        cMax = v.w / 2;
        break;
    case STAR_BLOCKS:
        r0 = (v.h - 15) / 2;
        rMin = -20;
        cMax = (v.w + 30) / 2;
        break;
    default:
        r0 = v.h / 2;
        rMin = -20;
        cMax = (v.w + 30) / 2;
        horizonLimit = false;
        break;
    }
    // Row 17 for a map 30 rows high, the row where the horizon strip begins; features that start
    // there or lower are left out.
    const i32 horizonRow = (v.h + 5) / 2;
    PictureSlot* pic = &g_pictures[set.pic];
    for (i32 r = r0; r >= rMin; r -= 15) {
        for (i32 c = 0; c < cMax; c += 20) {
            for (i32 i = 0; i < set.count; ++i) {
                const Feature& f = set.features[i];
                const i32 col = c + f.dc, row = r + f.dr;
                // The margin on the left is wide because a feature is placed by its left edge and
                // can be up to 128 pixels wide: one that starts off the screen may still show.
                if (col <= v.col - 10 || col >= v.col + 17) continue;
                if (row <= rowLow || row >= v.row + 16) continue;
                if (horizonLimit && row >= horizonRow) continue;
                const Piece& p = f.frames[set.twinkles ? TwinkleFrame(f.phase) : 0];
                DrawSpriteParallax(col * v.tw + f.ox, row * v.th + f.oy, pic, p.left, p.top, p.right,
                                   p.bottom);
            }
        }
    }
}

// A banded kind with its horizon strip and features.
struct BandedKind {
    u32 kind;
    // skyX is the left edge of the sky column passed to FillBands; n, b, top and bottom go to
    // DrawStrip unchanged.
    i32 skyX;
    PictureId stripPic;
    i32 n, b, top, bottom;
    Blocks blocks;
    FeatureSet set;
};
// Kind 5, for example, fills with the sky column at 96, then repeats pieces 4 to 7 of the first
// panorama, cut from rows 128 to 319, along the horizon. A kind may appear once: the search stops
// at the first match.
const BandedKind BANDED_KINDS[] = {
    {1, 0, PIC_PANORAMA_2, 12, 0, 16, 192, SKY_BLOCKS, Set(PIC_PANORAMA_1, SKY_SET_A, false)},
    {2, 224, PIC_PANORAMA_2, 12, 0, 208, 384, STAR_BLOCKS, Set(PIC_PANORAMA_1, STAR_SET, true)},
    {3, 0, PIC_PANORAMA_1, 4, 0, 128, 320, SKY_BLOCKS, Set(PIC_PANORAMA_1, SKY_SET_A, false)},
    {4, 224, PIC_PANORAMA_1, 4, 0, 320, 512, STAR_BLOCKS, Set(PIC_PANORAMA_1, STAR_SET, true)},
    {5, 96, PIC_PANORAMA_1, 4, 4, 128, 320, SKY_BLOCKS, Set(PIC_PANORAMA_1, SKY_SET_B, false)},
    {6, 224, PIC_PANORAMA_1, 4, 4, 128, 320, STAR_BLOCKS, Set(PIC_PANORAMA_1, STAR_SET, true)},
    {7, 64, PIC_PANORAMA_2, 12, 0, 16, 192, SKY_BLOCKS, Set(PIC_PANORAMA_1, SKY_SET_B, false)},
    {11, 224, PIC_PANORAMA_1, 4, 4, 320, 512, STAR_BLOCKS, Set(PIC_PANORAMA_1, STAR_SET, true)},
    {12, 192, PIC_PANORAMA_1, 4, 4, 128, 320, STAR_BLOCKS, Set(PIC_PANORAMA_1, STAR_SET, true)},
};

// Tiered kinds: three row pieces of the third panorama, striped every 20 columns.
struct TieredKind {
    u32 kind;
    // base is the left edge of the fill column, y0 the top of the first of three 32-pixel tiers:
    // kind 19 uses the tiers at 96, 128 and 160.
    i32 base, y0;
};
constexpr TieredKind TIERED_KINDS[] = {{15, 0, 0},  {16, 32, 0}, {17, 64, 0},
                                       {18, 96, 0}, {19, 0, 96}, {21, 0, 192}};

void DrawTiered(const View& v, const TieredKind& t) {
    PictureSlot* pic = &g_pictures[PIC_PANORAMA_3];
    // With the horizon at row 15, rows up to 20 show the first tier, row 21 the second and the
    // rows below it the third.
    auto top = [&](i32 row) {
        if (row <= v.hz + 5) return t.y0;
        if (row == v.hz + 6) return t.y0 + 32;
        return t.y0 + 64;
    };
    ForViewWindow(v, [&](i32 col, i32 row) {
        DrawCell(v, col, row, pic, {t.base, top(row), t.base + 32, top(row) + 32});
    });
    // Has to follow the fill, since it paints over it. The piece for remainder 8 is just 16 pixels
    // wide, so the fill stays visible beside it in a 32-pixel cell. Left of the map the remainder
    // is zero or negative, so no stripes appear there.
    ForViewWindow(v, [&](i32 col, i32 row) {
        const i32 m = col % 20;
        if (m == 7)
            DrawCell(v, col, row, pic, {160, top(row), 192, top(row) + 32});
        else if (m == 8)
            DrawCell(v, col, row, pic, {192, top(row), 208, top(row) + 32});
    });
    // Built on each call because the rectangles depend on y0; the set only points at this array,
    // which lives until DrawFeatures has returned.
    const Feature pieces[] = {{2, 8, 0, 0, {{128, t.y0, 160, t.y0 + 96}}, 0},
                              {12, 8, 0, 0, {{128, t.y0, 160, t.y0 + 96}}, 0}};
    DrawFeatures(v, SKY_BLOCKS, v.row - 8, {PIC_PANORAMA_3, pieces, 2, false});
}

void DrawKind23Strip(const View& v) {
    if (!StripInView(v)) return;
    PictureSlot* pic = &g_pictures[PIC_PANORAMA_3];
    // Starts three columns further left than the strip below, as these pieces are 64 pixels wide
    // and shifted by 8. They go first: the strip begins 32 pixels lower and overlaps their lower
    // half.
    for (i32 col = v.col - 8; col <= v.col + 15; ++col)
        if (col % 8 == 0) DrawSpriteParallax(col * v.tw + 8, (v.h * v.th + 64) / 2, pic, 288, 0, 352, 64);
    for (i32 col = v.col - 5; col <= v.col + 15; ++col) {
        // Columns 3, 7, 11 and so on take the other piece; left of column 0 the remainder is not
        // positive, so the piece at 224 is used.
        const i32 left = col % 4 == 3 ? 256 : 224;
        DrawSpriteParallax(col * v.tw, (v.h * v.th + 128) / 2, pic, left, 0, left + 32, 192);
    }
}

// Kind 24: columns every few cells, some of them capped by alternating pieces.
void DrawKind24Columns(const View& v) {
    PictureSlot* pic = &g_pictures[PIC_PANORAMA_3];
    ForViewWindow(v, [&](i32 col, i32 row) {
        const i32 m = col % 40;
        const i32 d = row - v.hz;
        // Thin columns: one repeated piece down to three rows below the horizon, then two closing
        // pieces, and nothing under them.
        if (m == 6 || m == 13 || m == 24 || m == 30 || m == 39) {
            if (d <= 3)
                DrawCell(v, col, row, pic, {160, 0, 192, 32});
            else if (d == 4)
                DrawCell(v, col, row, pic, {160, 32, 192, 64});
            else if (d == 5)
                DrawCell(v, col, row, pic, {160, 64, 192, 96});
            return;
        }
        // Thick columns are two cells wide: 19 and 33 are the left halves, 20 and 34 the right
        // halves.
        i32 x;
        if (m == 19 || m == 33)
            x = 352;
        else if (m == 20 || m == 34)
            x = 384;
        else
            return;
        if (d <= 5) {
            // Counted up from the row where the column's lower part starts, so the pattern meets
            // it the same way for any horizon: five rows below the horizon gives 1 and the piece
            // at 32, four rows gives 2 and the piece at 0. The count is at least 1 here, so the
            // remainder is not negative.
            const i32 top = (v.hz + 6 - row) % 2 == 0 ? 0 : 32;
            DrawCell(v, col, row, pic, {x, top, x + 32, top + 32});
        } else if (d == 6) {
            DrawCell(v, col, row, pic, {x, 64, x + 32, 96});
        } else {
            // Repeats down to the bottom of the view window, unlike the thin columns.
            DrawCell(v, col, row, pic, {x, 96, x + 32, 128});
        }
    });
}

struct Particle {
    i32 y, phase;
};
// The phases are spread over the 1600-tick cycle so that the particles cross one after another.
constexpr Particle KIND_25_PARTICLES[16] = {
    {217, 54},  {20, 144}, {382, 251},  {168, 355},  {414, 444},  {108, 553}, {313, 646},  {265, 759},
    {465, 850}, {54, 945}, {355, 1051}, {202, 1158}, {430, 1263}, {89, 1348}, {299, 1453}, {144, 1555},
};

// Kind 25: particles running leftwards across the screen, ignoring the camera and the shake.
void DrawKind25Particles() {
    PictureSlot* pic = &g_pictures[PIC_SPRITES_1];
    for (const Particle& p : KIND_25_PARTICLES) {
        // Runs from 2062 down to -16 within a cycle, so the jump back happens with the 16-pixel
        // sprite off the 640-pixel screen. It is in view for about the last 505 ticks, roughly a
        // third of the cycle.
        const i32 x = i32(1.3 * (1599 - TruncatedPhase(g_clockTicks + p.phase, 1600))) - 16;
        DrawSprite(x, p.y, pic, 488, 424, 504, 440);
    }
}

constexpr Piece DARK_CELL = {224, 0, 256, 32};

} // namespace

void DrawBackdrop() {
    const u32 kind = g_backdropKind;
    // MakeView alone would get past a zero size, but the loops after it would still run and stack
    // cells on the same spot.
    if (g_tileWidth == 0 || g_tileHeight == 0) return;
    // Kinds 20 and 22 fill down to 15 rows below the view row, the others that use this window
    // down to 12.
    const View v = MakeView(kind == 20 || kind == 22 ? 20 : 17);
    // A kind found in either table returns at once, so a case for it in the switch would not be
    // reached.
    for (const BandedKind& k : BANDED_KINDS) {
        if (k.kind != kind) continue;
        FillBands(v, k.skyX);
        DrawStrip(v, k.stripPic, k.n, k.b, k.top, k.bottom);
        DrawFeatures(v, k.blocks, v.row - 6, k.set);
        return;
    }
    for (const TieredKind& t : TIERED_KINDS) {
        if (t.kind != kind) continue;
        DrawTiered(v, t);
        return;
    }
    switch (kind) {
    case 13:
    case 14: {
        // Both kinds share one layout and differ in the picture; the strip uses pieces 8 to 11 of
        // it.
        const PictureId pic = kind == 13 ? PIC_PANORAMA_1 : PIC_PANORAMA_3;
        FillUniform(v, pic, {256, 320, 288, 352});
        DrawStrip(v, pic, 4, 8, 320, 512);
        DrawFeatures(v, SKY_BLOCKS, v.row - 6, Set(pic, SCATTER_SET, false));
        break;
    }
    case 20:
        FillUniform(v, PIC_PANORAMA_1, DARK_CELL);
        // No strip is drawn for this kind, and the open blocks let stars appear below the horizon
        // row too. For a map 30 rows high the blocks start at rows 15, 0 and -15.
        DrawFeatures(v, OPEN_STAR_BLOCKS, v.row - 6, Set(PIC_PANORAMA_1, STAR_SET, true));
        break;
    case 22:
        FillUniform(v, PIC_PANORAMA_1, DARK_CELL);
        DrawFeatures(v, OPEN_STAR_BLOCKS, v.row - 6, Set(PIC_PANORAMA_3, LARGE_TWINKLE_SET, true));
        break;
    case 23:
        FillBands(v, 224);
        DrawKind23Strip(v);
        DrawFeatures(v, STAR_BLOCKS, v.row - 6, Set(PIC_PANORAMA_1, STAR_SET, true));
        break;
    case 24:
        FillUniform(v, PIC_MASK, DARK_CELL);
        DrawKind24Columns(v);
        break;
    case 25:
        FillUniform(v, PIC_MASK, DARK_CELL);
        DrawKind25Particles();
        break;
    case 26: FillUniform(v, PIC_PANORAMA_1, {160, 0, 192, 32}); break;
    case 27: DrawFinalBattleBackdrop(); break;
    default: break; // nothing: the black back buffer shows
    }
}
