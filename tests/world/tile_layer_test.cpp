// Tile codes and the tile queries.
#include <gtest/gtest.h>

#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "world/tile_area.h"
#include "world/tile_layer.h"

namespace {

using tile_area::Tile;

struct PixelCase {
    int x, y;
    int code;
};

// Three corners and one inner cell get codes of their own, so swapped columns and rows or a slip
// of one cell would show. Pixel (167, 127) is cell (167 / 32, 127 / 32) = (5, 3), code 103; its
// right neighbour at (192, 96) is never set here and must read 0.
TEST(GetTileAtPixel, AnswersTheCellOrOutsideInA20By15Area) {
    tile_area::Make(20, 15);
    Tile(0, 0) = 100;
    Tile(19, 0) = 101;
    Tile(0, 14) = 102;
    Tile(5, 3) = 103;
    const PixelCase cases[] = {
        {0, 0, 100},
        {31, 31, 100},
        {-1, 10, 255}, // negative x is outside, not cell (0, 0)
        {10, -1, 255},
        {-160, 0, 255},
        {-32, -32, 255}, // -5 x 32 and below
        {639, 0, 101},
        {640, 0, 255}, // one past the last column
        {0, 479, 102},
        {0, 480, 255}, // one past the last row
        {5 * 32 + 7, 3 * 32 + 31, 103},
        {6 * 32, 3 * 32, 0},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(GetTileAtPixel(c.x, c.y), c.code) << "pixel (" << c.x << ", " << c.y << ")";
    }
}

// A map size beyond the 500 x 500 layers never reads outside them: such cells answer as outside.
TEST(GetTileAtPixel, NeverReadsBeyondTheLayersWhateverTheMapSize) {
    // The area is larger than the layers both ways, so columns and rows from 500 up pass the map
    // size and only the layer limit can turn them away.
    tile_area::Make(600, 1000);
    Tile(499, 499) = 120;
    Tile(1, 0) = 121; // where row 500 of column 0 would land if rows ran on into the next column
    EXPECT_EQ(GetTileAtPixel(499 * 32, 499 * 32), 120);
    EXPECT_EQ(GetTileAtPixel(0, 500 * 32), 255);
    EXPECT_EQ(GetTileAtPixel(500 * 32, 0), 255);
    EXPECT_EQ(GetTileAtPixel(2147483647, 2147483647), 255);

    g_mapWidth = 0xFFFFFFFFu; // a product with the tile size would wrap in unsigned arithmetic
    g_mapHeight = 0xFFFFFFFFu;
    EXPECT_EQ(GetTileAtPixel(499 * 32, 499 * 32), 120);
    // Column 600 is below the huge width, yet beyond the layers, so it must still answer 255.
    EXPECT_EQ(GetTileAtPixel(600 * 32, 10), 255);
}

// Sets the map size by hand instead of through tile_area::Make, so nothing in this test assigns
// the tile size it checks.
TEST(GetTileAtPixel, TileSizeStartsAt32) {
    EXPECT_EQ(g_tileWidth, 32u);
    EXPECT_EQ(g_tileHeight, 32u);
    g_mapWidth = 1;
    g_mapHeight = 1;
    g_tileLayer[0] = 7;
    EXPECT_EQ(GetTileAtPixel(31, 31), 7);
    EXPECT_EQ(GetTileAtPixel(32, 0), 255);
}

TEST(TileClasses, PassableUpTo95AndOutsideEveryOtherPlainCodeBlocks) {
    for (int code = 0; code <= 95; ++code) EXPECT_EQ(IsPassableTile(code), 1) << code;
    for (int code = 96; code <= 254; ++code) {
        // The answer for these six codes depends on g_switchState or g_clockTicks; the
        // SwitchBlocks and TimedBlocks tests cover them.
        if (code >= 176 && code <= 181) continue; // switch and timed blocks open and close
        EXPECT_EQ(IsPassableTile(code), 0) << code;
    }
    // 255 is also what GetTileAtPixel answers outside the area, so a pixel out there counts as
    // passable.
    EXPECT_EQ(IsPassableTile(255), 1);
}

TEST(TileClasses, OneWayFloorsAre64To95AndPassable) {
    const struct {
        int code;
        u8 oneWay;
    } cases[] = {{0, 0}, {63, 0}, {64, 1}, {80, 1}, {95, 1}, {96, 0}, {255, 0}};
    for (const auto& c : cases) EXPECT_EQ(IsOneWayTile(c.code), c.oneWay) << c.code;
    for (int code = 64; code <= 95; ++code) EXPECT_EQ(IsPassableTile(code), 1) << code;
}

TEST(TileClasses, BreakableBlocksAndSpikes) {
    const struct {
        int code;
        u8 breakable, spike;
    } cases[] = {{152, 0, 0}, {153, 1, 0}, {159, 1, 0}, {160, 0, 0}, {239, 0, 0},
                 {240, 0, 1}, {247, 0, 1}, {248, 0, 0}, {255, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsBreakableTile(c.code), c.breakable) << c.code;
        EXPECT_EQ(IsSpikeTile(c.code), c.spike) << c.code;
    }
}

// Negative speeds belong to the codes whose arrows DrawChip points left, and 208 to 213 run half
// as fast again as 170 to 175: 135 against 90.
TEST(TileClasses, ConveyorSpeeds) {
    const struct {
        int code, speed;
    } cases[] = {{169, 0},   {170, -90}, {171, -90}, {172, -90},  {173, 90},   {174, 90},
                 {175, 90},  {176, 0},   {207, 0},   {208, -135}, {209, -135}, {210, -135},
                 {211, 135}, {212, 135}, {213, 135}, {214, 0},    {0, 0},      {255, 0}};
    for (const auto& c : cases) EXPECT_EQ(GetConveyorSpeed(c.code), c.speed) << c.code;
}

TEST(TileClasses, IceFactors) {
    const int ice[] = {83, 88, 93, 192, 200, 207, 222, 223};
    const int notIce[] = {0, 82, 94, 191, 208, 221, 224, 255};
    for (int code : ice) {
        // The exact comparison holds only if the function returns the double 0.38 itself; 0.38f
        // widened to double differs.
        EXPECT_EQ(GetIceAccelFactor(code), 0.38) << code;
        EXPECT_EQ(GetIceBrakeFactor(code), 0.12) << code;
    }
    for (int code : notIce) {
        EXPECT_EQ(GetIceAccelFactor(code), 1.0) << code;
        EXPECT_EQ(GetIceBrakeFactor(code), 1.0) << code;
    }
}

TEST(SwitchBlocks, OneIsOpenExactlyWhileTheOtherIsClosed) {
    const struct {
        u8 state;
        u8 on, off; // passable 176, 177
    } cases[] = {{0, 0, 1}, {1, 1, 0}};
    for (const auto& c : cases) {
        g_switchState = c.state;
        // 176 is compared only as zero or nonzero, 177 as exactly 0 or 1.
        EXPECT_EQ(IsPassableTile(TILE_SWITCH_ON) != 0, c.on != 0) << int(c.state);
        EXPECT_EQ(IsPassableTile(TILE_SWITCH_OFF), c.off) << int(c.state);
    }
}

// Code 178 opens at tick 168, 179 at 252, 180 at 336, which is 0 of the next cycle, and 181 at 84.
// Each stays open for 168 ticks, so two of the four are open at a time. Pairs such as 83.9 and
// 84.0 hold each change to within a tenth of a tick.
TEST(TimedBlocks, OpenForHalfOf336TicksAQuarterApart) {
    const struct {
        f64 clock;
        u8 open[4]; // 178, 179, 180, 181
    } cases[] = {
        {0.0, {0, 1, 1, 0}},   {83.9, {0, 1, 1, 0}},   {84.0, {0, 0, 1, 1}},  {167.9, {0, 0, 1, 1}},
        {168.0, {1, 0, 0, 1}}, {251.9, {1, 0, 0, 1}},  {252.0, {1, 1, 0, 0}}, {335.9, {1, 1, 0, 0}},
        {336.0, {0, 1, 1, 0}}, {3444.0, {0, 0, 1, 1}}, // ten cycles and 84 ticks
    };
    for (const auto& c : cases) {
        g_clockTicks = c.clock;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(IsPassableTile(178 + i), c.open[i]) << "code " << 178 + i << " at " << c.clock;
        }
    }
}

} // namespace
