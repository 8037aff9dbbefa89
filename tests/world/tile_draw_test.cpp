// Drawing of the tile layer and the front layer, checked on the record of blits.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "sys/record.h"
#include "world/blit_record.h"
#include "sys/window.h"
#include "world/screen_shake.h"
#include "world/tile_area.h"
#include "world/tile_draw.h"
#include "world/tile_layer.h"

namespace {

using tile_area::Front;
using tile_area::Tile;

// Draws small tile areas built in code and compares the recorded blits with exact source and
// screen rectangles. The fixture provides a window, surfaces and known values for the camera,
// clock, switch and shake globals. Each case then builds its area, sets those globals, clears the
// record, draws one layer and reads the blits back. Tests of whole screens turn each blit back
// into its cell with CellOf, while tests of single codes compare complete blit lists through
// RunCellCases. The globals and the record are shared by all cases, so the record must be cleared
// before each draw, or blits of an earlier case would be counted again.
constexpr int C1 = PIC_CHIPSET_1, C2 = PIC_CHIPSET_2, H1 = PIC_CHARSET_1, S1 = PIC_SPRITES_1;

// Hides the global function of the same name inside this namespace, so the leading :: is needed to
// reach the one that takes the picture list.
std::vector<Blit> DrawnBlits() {
    return ::DrawnBlits({C1, C2, H1, S1});
}

class TileDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SysCreateWindow("tiles"));
        ASSERT_TRUE(InitDirectDraw());
        // The expected images reach x = 480 and y = 480 and are 32 pixels wide and high, so a
        // sheet needs the full 512 x 512.
        for (int id : {C1, C2, H1, S1}) g_pictures[id].surface = SysCreateSurface(512, 512);
        tile_area::Make(20, 15);
        g_cameraX = 319; // world (0, 0) at screen (0, 0)
        g_cameraY = 239;
        g_clockTicks = 0;
        g_switchState = 0;
        g_shakeOffsetY = 0;
        g_sysRecord.enabled = true;
        // Cleared last, so that the record starts empty for the test body.
        g_sysRecord.Clear();
    }
    // Goes back in the reverse order of SetUp: recording stops first, and the window goes only
    // after DirectDraw is released.
    void TearDown() override {
        g_sysRecord.enabled = false;
        ReleaseDirectDraw();
        SysDestroyWindow();
    }
};

// The cell a blit belongs to, undoing the clipping at the screen's left and top edges (less than
// one cell) and the camera and the shake.
struct DrawnCell {
    int column, row;
    int imageLeft, imageTop;
};

// Works only for blits whose unclipped image starts at a multiple of 32, because the remainder of
// left and top is taken as the clipped part; a scrolled belt would give a wrong cell. With the
// camera at x = 480, column 5 starts at screen x = -1 and arrives as x = 0, left = 33: 0 - 1 + 161
// = 160, which is column 5 with its image at 32.
DrawnCell CellOf(const Blit& b) {
    const int worldX = b.x - b.left % 32 + (int(g_cameraX) - 319);
    // The shake moves cells down on the screen only, so it is taken off again. For row 4 at camera
    // y = 384 and shake 10, the blit has y = 0 and top = 7: 0 - 7 + 145 - 10 = 128, and 128 / 32 =
    // 4.
    const int worldY = b.y - b.top % 32 + (int(g_cameraY) - 239) - g_shakeOffsetY;
    // A remainder of zero also makes the division below exact for negative positions, so cells
    // left of or above the area get their true negative numbers instead of being rounded towards
    // zero.
    EXPECT_EQ(worldX % 32, 0) << b;
    EXPECT_EQ(worldY % 32, 0) << b;
    return {worldX / 32, worldY / 32, b.left - b.left % 32, b.top - b.top % 32};
}

// Every visible cell of the 21 x 17 window is drawn, row by row from the top, left to right. The
// window's bottom row lies below the screen when the camera's row offset is below 16, its top row
// above it otherwise; its columns always reach both screen edges.
TEST_F(TileDrawing, DrawsThe21By17CellsAroundTheCameraRowByRow) {
    const struct {
        f64 cameraX, cameraY;
        i32 shake;
        int firstRow, lastRow; // visible rows; columns 5 .. 25 in every case
    } cases[] = {
        {480, 384, 0, 4, 19},     // camera cell (15, 12), offset 0: rows 4 (at y = -17) .. 19
        {480.9, 415.5, 0, 5, 20}, // offset 31: rows 5 (at y = -16) .. 20 (at y = 464)
        {480, 384, 10, 4, 19},    // shaken: every cell 10 px lower
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "camera (" << c.cameraX << ", " << c.cameraY << ") shake " << c.shake);
        // At 40 x 30 cells the area holds every visible row and column of the cases, up to column
        // 25 and row 20, so no cell from outside the area mixes in.
        tile_area::Make(40, 30);
        for (int col = 0; col < 40; ++col)
            for (int r = 0; r < 30; ++r) Tile(col, r) = 1;
        g_cameraX = c.cameraX;
        g_cameraY = c.cameraY;
        g_shakeOffsetY = c.shake;
        g_sysRecord.Clear();
        DrawTileLayer();
        const std::vector<Blit> blits = DrawnBlits();
        // Must stop the test on a mismatch, since the loops below index the blits without a check
        // of their own. Rows 4 to 19 give 21 * 16 = 336 blits.
        ASSERT_EQ(blits.size(), size_t(21 * (c.lastRow - c.firstRow + 1)));
        size_t i = 0;
        for (int r = c.firstRow; r <= c.lastRow; ++r) {
            for (int col = 5; col <= 25; ++col, ++i) {
                const DrawnCell cell = CellOf(blits[i]);
                EXPECT_EQ(blits[i].picture, C1);
                EXPECT_EQ(cell.column, col) << blits[i];
                EXPECT_EQ(cell.row, r) << blits[i];
                EXPECT_EQ(cell.imageLeft, 32); // the image of code 1
                EXPECT_EQ(cell.imageTop, 0);
            }
        }
    }
}

// Cells beyond the area (or beyond the 500 x 500 layers) show code 255 in the tile layer and
// nothing in the front layer.
TEST_F(TileDrawing, OutsideTheAreaShowsCode255BehindAndNothingInFront) {
    const struct {
        u32 width, height;
        f64 cameraX, cameraY;
        // Visible counts the cells that touch the screen, inside those of them that lie in both
        // the area and the layers. At camera x = 16255 the left edge is at 15936, which is column
        // 498, so only columns 498 and 499 are inside: 2 * 10 cells.
        size_t visible, inside;
    } cases[] = {
        {5, 4, 319, 239, 20 * 15, 5 * 4},       // an area narrower and lower than the screen
        {5, 4, 0, 0, 21 * 16, 5 * 4},           // negative cells up and left
        {600, 10, 16255, 239, 20 * 15, 2 * 10}, // columns from 500 on lie beyond the layers
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.height << " at (" << c.cameraX << ", " << c.cameraY << ")");
        tile_area::Make(c.width, c.height);
        // The area may be wider than the layers, as with 600 columns; without the second bound the
        // writes would run past the end of the arrays.
        for (int col = 0; col < int(c.width) && col < LAYER_COLUMNS; ++col) {
            for (int r = 0; r < int(c.height); ++r) {
                Tile(col, r) = 1;
                Front(col, r) = 2;
            }
        }
        g_cameraX = c.cameraX;
        g_cameraY = c.cameraY;

        g_sysRecord.Clear();
        DrawTileLayer();
        std::vector<Blit> blits = DrawnBlits();
        ASSERT_EQ(blits.size(), c.visible);
        size_t inside = 0;
        for (const Blit& b : blits) {
            const DrawnCell cell = CellOf(b);
            const bool isInside = cell.column >= 0 && cell.column < int(c.width) &&
                                  cell.column < LAYER_COLUMNS && cell.row >= 0 && cell.row < int(c.height);
            inside += isInside;
            EXPECT_EQ(b.picture, C1);
            // Codes index a sheet of 16 images per row: code 1 lies at (32, 0), and code 255 = 15
            // * 16 + 15 at (480, 480).
            EXPECT_EQ(cell.imageLeft, isInside ? 32 : 480) << b;
            EXPECT_EQ(cell.imageTop, isInside ? 0 : 480) << b;
        }
        EXPECT_EQ(inside, c.inside);

        g_sysRecord.Clear();
        DrawFrontLayer();
        blits = DrawnBlits();
        // The front layer gives exactly one blit for each inside cell, so a blit for an outside
        // cell would already break the count.
        ASSERT_EQ(blits.size(), c.inside);
        for (const Blit& b : blits) {
            const DrawnCell cell = CellOf(b);
            EXPECT_EQ(b.picture, C2);
            EXPECT_TRUE(cell.column >= 0 && cell.column < int(c.width) && cell.column < LAYER_COLUMNS) << b;
            EXPECT_TRUE(cell.row >= 0 && cell.row < int(c.height)) << b;
            EXPECT_EQ(cell.imageLeft, 64);
            EXPECT_EQ(cell.imageTop, 0);
        }
    }
}

// One cell at world (64, 64), drawn at screen (64, 64); every other cell is empty.
struct CellCase {
    const char* name;
    bool front;
    u8 code;
    f64 clock;
    u8 switchState;
    std::vector<Blit> blits;
};

// Rebuilds the area for each case, so only the cell at column 2, row 2 has a code. The clock and
// switch values of the last case stay set afterwards.
void RunCellCases(const std::vector<CellCase>& cases) {
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        tile_area::Make(20, 15);
        (c.front ? Front(2, 2) : Tile(2, 2)) = c.code;
        g_clockTicks = c.clock;
        g_switchState = c.switchState;
        g_sysRecord.Clear();
        if (c.front)
            DrawFrontLayer();
        else
            DrawTileLayer();
        EXPECT_EQ(DrawnBlits(), c.blits);
    }
}

// Code 28 stands in both layers' tests because it animates only in front: here it keeps its plain
// image, 28 = 1 * 16 + 12, at (384, 32).
TEST_F(TileDrawing, PlainCellsShowTheirChipSetImage) {
    RunCellCases({
        {"code 0 draws nothing", false, 0, 0, 0, {}},
        {"code 1", false, 1, 0, 0, {{C1, 32, 0, 32, 32, 64, 64}}},
        {"code 28 is not animated in the tile layer", false, 28, 0, 0, {{C1, 384, 32, 32, 32, 64, 64}}},
        {"code 255 inside the area", false, 255, 0, 0, {{C1, 480, 480, 32, 32, 64, 64}}},
        {"front code 0 draws nothing", true, 0, 0, 0, {}},
        {"front code 29", true, 29, 0, 0, {{C2, 416, 32, 32, 32, 64, 64}}},
        {"front code 170 is not a belt", true, 170, 0, 0, {{C2, 320, 320, 32, 32, 64, 64}}},
    });
}

// A belt is its middle image split in two at the scroll: a left belt starts reading at the scroll,
// a right belt at 32 minus the scroll. The slow belts' numbers fit 1.5 pixels per tick, as 27 *
// 1.5 = 40.5 gives 40 mod 32 = 8; the fast ones fit 2.25, as 17 * 2.25 = 38.25 gives 6. End cells
// draw the strip of the middle code first, then 16 pixels of their own image and a sprite frame
// over the outer half.
TEST_F(TileDrawing, BeltsScrollTheirStripAndTurnTheirEnds) {
    RunCellCases({
        {"171 at clock 0: the strip unshifted", false, 171, 0, 0, {{C1, 352, 320, 32, 32, 64, 64}}},
        {"170 at clock 0: end frame x = 32",
         false,
         170,
         0,
         0,
         {{C1, 352, 320, 32, 32, 64, 64}, {C1, 320, 320, 16, 32, 64, 64}, {S1, 32, 288, 16, 32, 64, 64}}},
        {"172 at clock 0: end frame x = 32 over the right half",
         false,
         172,
         0,
         0,
         {{C1, 352, 320, 32, 32, 64, 64}, {C1, 400, 320, 16, 32, 80, 64}, {S1, 32, 288, 16, 32, 80, 64}}},
        {"171 at clock 10: left belt scrolled by 15",
         false,
         171,
         10,
         0,
         {{C1, 367, 320, 17, 32, 64, 64}, {C1, 352, 320, 15, 32, 81, 64}}},
        {"171 at clock 100.5: scroll 150 mod 32 = 22",
         false,
         171,
         100.5,
         0,
         {{C1, 374, 320, 10, 32, 64, 64}, {C1, 352, 320, 22, 32, 74, 64}}},
        {"174 at clock 10: right belt scrolled by 15",
         false,
         174,
         10,
         0,
         {{C1, 465, 320, 15, 32, 64, 64}, {C1, 448, 320, 17, 32, 79, 64}}},
        {"173 at clock 10: end frame 2, x = 64",
         false,
         173,
         10,
         0,
         {{C1, 465, 320, 15, 32, 64, 64},
          {C1, 448, 320, 17, 32, 79, 64},
          {C1, 416, 320, 16, 32, 64, 64},
          {S1, 64, 288, 16, 32, 64, 64}}},
        {"175 at clock 27: scroll 8, end frame 5, x = 112",
         false,
         175,
         27,
         0,
         {{C1, 472, 320, 8, 32, 64, 64},
          {C1, 448, 320, 24, 32, 72, 64},
          {C1, 496, 320, 16, 32, 80, 64},
          {S1, 112, 288, 16, 32, 80, 64}}},
        {"212 at clock 0: fast right belt unshifted", false, 212, 0, 0, {{C1, 128, 416, 32, 32, 64, 64}}},
        {"209 at clock 10: fast left belt scrolled by 22",
         false,
         209,
         10,
         0,
         {{C1, 54, 416, 10, 32, 64, 64}, {C1, 32, 416, 22, 32, 74, 64}}},
        {"208 at clock 10: fast end frame 3, x = 16",
         false,
         208,
         10,
         0,
         {{C1, 54, 416, 10, 32, 64, 64},
          {C1, 32, 416, 22, 32, 74, 64},
          {C1, 0, 416, 16, 32, 64, 64},
          {S1, 16, 288, 16, 32, 64, 64}}},
        {"211 at clock 17: scroll 6, fast end frame 5, x = 112",
         false,
         211,
         17,
         0,
         {{C1, 154, 416, 6, 32, 64, 64},
          {C1, 128, 416, 26, 32, 70, 64},
          {C1, 96, 416, 16, 32, 64, 64},
          {S1, 112, 288, 16, 32, 64, 64}}},
        {"213 at clock 20: scroll 13, fast end frame 0, x = 96",
         false,
         213,
         20,
         0,
         {{C1, 147, 416, 13, 32, 64, 64},
          {C1, 128, 416, 19, 32, 77, 64},
          {C1, 176, 416, 16, 32, 80, 64},
          {S1, 96, 288, 16, 32, 80, 64}}},
    });
}

// The two codes are opposites: 176 is solid at switch 0 and 177 at switch 1. The frame changes
// every 10 ticks and starts again after six, so clock 59.9 still shows frame 5 and clock 60 frame
// 0.
TEST_F(TileDrawing, SwitchBlocksShowTheirStateForBothSwitchStates) {
    RunCellCases({
        {"176, switch 0: solid", false, 176, 0, 0, {{H1, 64, 384, 32, 32, 64, 64}}},
        {"177, switch 0: open", false, 177, 0, 0, {{H1, 96, 256, 32, 32, 64, 64}}},
        {"177, switch 0, clock 15: open frame 1", false, 177, 15, 0, {{H1, 96, 224, 32, 32, 64, 64}}},
        {"176, switch 0, clock 59.9: solid frame 5", false, 176, 59.9, 0, {{H1, 64, 416, 32, 32, 64, 64}}},
        {"176, switch 1, clock 25: open frame 2", false, 176, 25, 1, {{H1, 64, 192, 32, 32, 64, 64}}},
        {"177, switch 1, clock 25: solid frame 2", false, 177, 25, 1, {{H1, 96, 320, 32, 32, 64, 64}}},
        {"176, switch 1, clock 60: open frame 0", false, 176, 60, 1, {{H1, 64, 256, 32, 32, 64, 64}}},
    });
}

// Each code is solid for 168 ticks and open for 168, with the codes set 84 ticks apart. The closed
// image changes 120, 136 and 152 ticks into the solid phase. Code 179 turns solid at 84, so its
// first change comes at 84 + 120 = 204 and it opens at 84 + 168 = 252. Code 181 turns solid at
// 252, which is 84 ticks before the next period of 336, so its change falls at 36.
TEST_F(TileDrawing, TimedBlocksAnnounceTheirOpeningOverTheLast48Ticks) {
    const struct {
        u8 code;
        f64 clock;
        int row;
    } cases[] = {
        {178, 0, 320},   {178, 119.9, 320}, {178, 120, 352}, {178, 136, 384}, {178, 167, 416},
        {178, 168, 256}, {178, 335, 256},   {178, 503, 416}, {178, 504, 256}, {179, 0, 256},
        {179, 84, 320},  {179, 203.9, 320}, {179, 204, 352}, {179, 236, 416}, {179, 252, 256},
        {180, 167, 256}, {180, 168, 320},   {180, 288, 352}, {180, 320, 416}, {180, 336, 256},
        {181, 0, 320},   {181, 35, 320},    {181, 36, 352},  {181, 52, 384},  {181, 68, 416},
        {181, 84, 256},  {181, 252, 320},
    };
    std::vector<CellCase> cells;
    for (const auto& c : cases)
        cells.push_back({"", false, c.code, c.clock, 0, {{H1, 128, c.row, 32, 32, 64, 64}}});
    // Runs the cells one at a time so that a failure names its code and clock; cells and cases
    // share the same index.
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "code " << int(cases[i].code) << " at clock " << cases[i].clock);
        RunCellCases({cells[i]});
    }
    // The frame turns open in the same frame in which the block becomes passable.
    g_clockTicks = 167;
    // Links the picture to the collision rule: the table above has the last closed image at 167
    // and the open one at 168.
    EXPECT_EQ(IsPassableTile(178), 0);
    g_clockTicks = 168;
    EXPECT_EQ(IsPassableTile(178), 1);
}

// Shimmering blocks keep their own image and get a second blit from the sprite sheet over it.
// Codes 152 and 156 are the neighbours on both sides and must give a single blit.
TEST_F(TileDrawing, OnlyBlocks153To155Shimmer) {
    RunCellCases({
        {"152", false, 152, 0, 0, {{C1, 256, 288, 32, 32, 64, 64}}},
        {"153 at clock 0",
         false,
         153,
         0,
         0,
         {{C1, 288, 288, 32, 32, 64, 64}, {S1, 320, 480, 32, 32, 64, 64}}},
        {"154 at clock 15",
         false,
         154,
         15,
         0,
         {{C1, 320, 288, 32, 32, 64, 64}, {S1, 288, 480, 32, 32, 64, 64}}},
        {"155 at clock 25",
         false,
         155,
         25,
         0,
         {{C1, 352, 288, 32, 32, 64, 64}, {S1, 256, 480, 32, 32, 64, 64}}},
        {"155 at clock 45",
         false,
         155,
         45,
         0,
         {{C1, 352, 288, 32, 32, 64, 64}, {S1, 320, 480, 32, 32, 64, 64}}},
        {"153 at clock 55",
         false,
         153,
         55,
         0,
         {{C1, 288, 288, 32, 32, 64, 64}, {S1, 352, 480, 32, 32, 64, 64}}},
        {"156", false, 156, 0, 0, {{C1, 384, 288, 32, 32, 64, 64}}},
        {"159", false, 159, 0, 0, {{C1, 480, 288, 32, 32, 64, 64}}},
    });
}

// Four frames of 8 ticks, side by side from x = 64: clock 31.9 is still in frame 3, at 64 + 3 * 32
// = 160, and clock 32 is back at 64. Both codes share the timing and differ only in the image row.
TEST_F(TileDrawing, FrontLayerCodes28And44Animate) {
    RunCellCases({
        {"28 at clock 0", true, 28, 0, 0, {{H1, 64, 448, 32, 32, 64, 64}}},
        {"28 at clock 8", true, 28, 8, 0, {{H1, 96, 448, 32, 32, 64, 64}}},
        {"28 at clock 31.9", true, 28, 31.9, 0, {{H1, 160, 448, 32, 32, 64, 64}}},
        {"44 at clock 16", true, 44, 16, 0, {{H1, 128, 480, 32, 32, 64, 64}}},
        {"44 at clock 32", true, 44, 32, 0, {{H1, 64, 480, 32, 32, 64, 64}}},
    });
}

} // namespace
