// The occult tower's pieces are pictures a player can tell apart: each a shape on the see-through
// colour, no two alike; and its segments and core stand on one another as one unbroken tower.
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"
#include "support/harness.h"
#include "sys/bitmap.h"
#include "sys/surface.h"

namespace {

using Piece = harness::PicturePiece;

const char* const TOWER = "CharSet/0000000025.bmp";
const char* const LIT = "CharSet/0000000026.bmp";

const Piece PIECES[] = {
    {"core", TOWER, 0, 0, 128, 224},
    {"segment", TOWER, 192, 0, 448, 224},
    {"window open", TOWER, 0, 224, 160, 320},
    {"tower eye", TOWER, 128, 0, 192, 64},
    {"orb", TOWER, 128, 64, 160, 96},
    {"orb, next frame", TOWER, 160, 64, 192, 96},
    {"part quarter", TOWER, 128, 128, 160, 160},
    {"window half shut", TOWER, 160, 224, 320, 320},
    {"window shut", TOWER, 320, 224, 480, 320},
    {"window lit", TOWER, 0, 320, 160, 416},
    {"falling water", TOWER, 0, 416, 160, 512},
    {"energy strip", TOWER, 160, 320, 288, 352},
    {"energy strip, last", TOWER, 288, 416, 416, 448},
    {"lit core", LIT, 0, 0, 128, 224},
    {"lit segment", LIT, 128, 0, 384, 224},
};

TEST(DemoTowerPictures, EachFrameIsAShapeOnTheSeeThroughColourAndNoTwoAreAlike) {
    harness::ExpectShapesApart(std::begin(PIECES), std::end(PIECES), 5);
}

// The segments are drawn 224 px apart with the foot (a segment's top 96 rows) under the lowest and
// the core 64 px in on top of the highest: the rows that meet are painted right across the
// tower's middle, so no sky shows between them.
TEST(DemoTowerPictures, SegmentsFootAndCoreMeetWithoutAGap) {
    struct Seam {
        const char* what;
        const char* sheet;
        int left, right, row;
    };
    const Seam SEAMS[] = {
        {"segment, top row", TOWER, 192 + 64, 192 + 192, 0},
        {"segment, bottom row", TOWER, 192 + 64, 192 + 192, 223},
        {"core, bottom row", TOWER, 16, 112, 223},
        {"lit segment, top row", LIT, 128 + 64, 128 + 192, 0},
        {"lit segment, bottom row", LIT, 128 + 64, 128 + 192, 223},
        {"lit core, bottom row", LIT, 16, 112, 223},
    };
    const uint16_t key = SysRgb565(0, 0, 143);
    for (const Seam& s : SEAMS) {
        SysSurface* sheet = SysLoadBitmap(harness::DemoDataFolder() + s.sheet);
        ASSERT_NE(sheet, nullptr) << s.sheet;
        int clear = 0;
        for (int x = s.left; x < s.right; ++x) clear += SysSurfaceRow(sheet, s.row)[x] == key;
        SysFreeSurface(sheet);
        EXPECT_EQ(clear, 0) << s.what;
    }
}

} // namespace
