#include "world/tile_draw.h"

#include "flow/stage_flow.h"
#include "hero/player_move.h"
#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "world/tile_layer.h"

namespace {

constexpr i32 CHIP = 32;         // size of one image in the chip sets, 16 x 16 images per sheet
constexpr i32 VIEW_COLUMNS = 10; // cells drawn left and right of the camera's cell
constexpr i32 VIEW_ROWS = 8;     // cells drawn above and below it

void DrawImage(i32 x, i32 y, PictureId picture, i32 left, i32 top, i32 width, i32 height) {
    DrawSpriteWorld(x, y, &g_pictures[picture], left, top, left + width, top + height);
}

// The image of code v in a chip set, or a part of it from column `from`, `width` columns wide.
void DrawChip(i32 x, i32 y, PictureId picture, i32 v, i32 from = 0, i32 width = CHIP) {
    DrawImage(x, y, picture, v % 16 * CHIP + from, v / 16 * CHIP, width, CHIP);
}

// The frames of this pass, all chosen by the stage clock.
struct TileFrames {
    i32 slowScroll, fastScroll;     // conveyor strip scroll, 0 .. 31
    i32 slowEndFrame, fastEndFrame; // index of the end frame, 0 .. 5
    i32 switchFrame, shimmerFrame;  // 0 .. 5
    i32 timedPhase;                 // 0 .. 335, as the timed blocks' passability
    i32 frontFrame;                 // front layer animation, 0 .. 3
};

TileFrames FramesOfClock() {
    TileFrames f;
    f.slowScroll = TruncatedPhase(g_clockTicks * 1.5, 32);
    f.fastScroll = TruncatedPhase(g_clockTicks * 2.25, 32);
    f.slowEndFrame = TruncatedPhase(g_clockTicks, 30) / 5;
    f.fastEndFrame = TruncatedPhase(g_clockTicks, 18) / 3;
    f.switchFrame = TruncatedPhase(g_clockTicks, 60) / 10;
    f.shimmerFrame = f.switchFrame;
    f.timedPhase = TruncatedPhase(g_clockTicks, 336);
    f.frontFrame = TruncatedPhase(g_clockTicks, 32) / 8;
    return f;
}

bool IsConveyorCode(i32 v) {
    return (v >= 170 && v <= 175) || (v >= 208 && v <= 213);
}

// A belt: its strip scrolled with the belt, then on its two end codes the end cap and the turning
// end frame over the outer half of the cell.
void DrawConveyor(i32 x, i32 y, i32 v, const TileFrames& f) {
    static constexpr i32 LEFT_BELT_ENDS[6] = {32, 16, 0, 16, 32, 48};
    static constexpr i32 RIGHT_BELT_ENDS[6] = {96, 80, 64, 80, 96, 112};
    const bool fast = v >= 208;
    const i32 first = fast ? (v <= 210 ? 208 : 211) : (v <= 172 ? 170 : 173);
    const bool movesLeft = first == 170 || first == 208;
    const i32 middle = first + 1;
    const i32 s = fast ? f.fastScroll : f.slowScroll;
    if (movesLeft) {
        DrawChip(x, y, PIC_CHIPSET_1, middle, s, CHIP - s);
        if (s > 0) DrawChip(x + CHIP - s, y, PIC_CHIPSET_1, middle, 0, s);
    } else {
        if (s > 0) DrawChip(x, y, PIC_CHIPSET_1, middle, CHIP - s, s);
        DrawChip(x + s, y, PIC_CHIPSET_1, middle, 0, CHIP - s);
    }
    if (v == middle) return;
    const i32 frame = fast ? f.fastEndFrame : f.slowEndFrame;
    const i32 endX = movesLeft ? LEFT_BELT_ENDS[frame] : RIGHT_BELT_ENDS[frame];
    const i32 half = v == first ? 0 : CHIP / 2;
    DrawChip(x + half, y, PIC_CHIPSET_1, v, half, CHIP / 2);
    DrawImage(x + half, y, PIC_SPRITES_1, endX, 288, CHIP / 2, CHIP);
}

void DrawSwitchBlock(i32 x, i32 y, i32 v, const TileFrames& f) {
    static constexpr i32 OPEN_ROWS[6] = {256, 224, 192, 224, 256, 288};
    static constexpr i32 SOLID_ROWS[6] = {384, 352, 320, 352, 384, 416};
    const i32 row = IsPassableTile(v) ? OPEN_ROWS[f.switchFrame] : SOLID_ROWS[f.switchFrame];
    DrawImage(x, y, PIC_CHARSET_1, v == TILE_SWITCH_ON ? 64 : 96, row, CHIP, CHIP);
}

// Open, solid, and in the last 48 ticks before opening three frames of 16 ticks announcing it.
void DrawTimedBlock(i32 x, i32 y, i32 v, const TileFrames& f) {
    static constexpr i32 OPENING_PHASE[4] = {168, 252, 0, 84};
    i32 row = 256;
    if (!IsPassableTile(v)) {
        const i32 untilOpen = (OPENING_PHASE[v - TILE_TIMED_FIRST] - f.timedPhase + 336) % 336;
        row = untilOpen > 48 ? 320 : untilOpen > 32 ? 352 : untilOpen > 16 ? 384 : 416;
    }
    DrawImage(x, y, PIC_CHARSET_1, 128, row, CHIP, CHIP);
}

void DrawTileCell(i32 x, i32 y, i32 v, const TileFrames& f) {
    static constexpr i32 SHIMMER_COLUMNS[6] = {320, 288, 256, 288, 320, 352};
    if (v == TILE_EMPTY) return;
    if (IsConveyorCode(v)) {
        DrawConveyor(x, y, v, f);
    } else if (v == TILE_SWITCH_ON || v == TILE_SWITCH_OFF) {
        DrawSwitchBlock(x, y, v, f);
    } else if (v >= TILE_TIMED_FIRST && v <= TILE_TIMED_LAST) {
        DrawTimedBlock(x, y, v, f);
    } else {
        DrawChip(x, y, PIC_CHIPSET_1, v);
        if (v >= 153 && v <= 155)
            DrawImage(x, y, PIC_SPRITES_1, SHIMMER_COLUMNS[f.shimmerFrame], 480, CHIP, CHIP);
    }
}

void DrawFrontCell(i32 x, i32 y, i32 v, const TileFrames& f) {
    static constexpr i32 FRONT_ANIMATION_COLUMNS[4] = {64, 96, 128, 160};
    if (v == 0) return;
    if (v == 28 || v == 44) {
        DrawImage(x, y, PIC_CHARSET_1, FRONT_ANIMATION_COLUMNS[f.frontFrame], v == 28 ? 448 : 480, CHIP,
                  CHIP);
    } else {
        DrawChip(x, y, PIC_CHIPSET_2, v);
    }
}

// Visits the cells around the camera row by row from the top, left to right; `outside` is the code
// of a cell beyond the area (or beyond the layers).
template <typename DrawCell> void DrawLayerAroundCamera(const u8* layer, i32 outside, DrawCell drawCell) {
    const TileFrames frames = FramesOfClock();
    const i32 tileW = i32(g_tileWidth), tileH = i32(g_tileHeight);
    const i32 cameraColumn = i32(g_cameraX) / tileW;
    const i32 cameraRow = i32(g_cameraY) / tileH;
    const i32 usedColumns = g_mapWidth < u32(LAYER_COLUMNS) ? i32(g_mapWidth) : LAYER_COLUMNS;
    const i32 usedRows = g_mapHeight < u32(LAYER_ROWS) ? i32(g_mapHeight) : LAYER_ROWS;
    for (i32 r = cameraRow - VIEW_ROWS; r <= cameraRow + VIEW_ROWS; ++r) {
        const bool rowInside = r >= 0 && r < usedRows;
        for (i32 c = cameraColumn - VIEW_COLUMNS; c <= cameraColumn + VIEW_COLUMNS; ++c) {
            const bool inside = rowInside && c >= 0 && c < usedColumns;
            drawCell(c * tileW, r * tileH, inside ? layer[c * LAYER_ROWS + r] : outside, frames);
        }
    }
}

} // namespace

void DrawTileLayer() {
    DrawLayerAroundCamera(g_tileLayer, TILE_OUTSIDE, DrawTileCell);
}

void DrawFrontLayer() {
    DrawLayerAroundCamera(g_frontLayer, 0, DrawFrontCell);
}
