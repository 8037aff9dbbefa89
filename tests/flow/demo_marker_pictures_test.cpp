// The placeholder sprite sheet shows the markers of an area as pictures a player can tell apart:
// the signboard, the door, the last door and the locked six-key door each stand on the sheet's
// see-through colour, and no two look the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"
#include "sys/bitmap.h"
#include "sys/surface.h"

namespace {

struct MarkerPicture {
    const char* what;
    int left, top; // 64 x 64, where the markers are drawn from
};
const MarkerPicture MARKER_PICTURES[] = {
    {"signboard", 0, 384},
    {"six-key door, locked", 192, 384},
    {"last door", 256, 384},
    {"door", 320, 384},
};

std::vector<uint16_t> Pixels(SysSurface* s, int left, int top) {
    std::vector<uint16_t> out;
    for (int y = top; y < top + 64; ++y)
        for (int x = left; x < left + 64; ++x) out.push_back(SysSurfaceRow(s, y)[x]);
    return out;
}

TEST(DemoMarkerPictures, EachMarkerIsAShapeOnTheSeeThroughColourAndNoTwoAreAlike) {
    SysSurface* sheet = SysLoadBitmap(harness::DemoDataFolder() + "effect/00000001.bmp");
    ASSERT_NE(sheet, nullptr);
    ASSERT_GE(sheet->width, 384);
    ASSERT_GE(sheet->height, 448);
    const uint16_t key = SysRgb565(0, 0, 143);
    std::vector<std::vector<uint16_t>> seen;
    for (const MarkerPicture& m : MARKER_PICTURES) {
        const std::vector<uint16_t> pixels = Pixels(sheet, m.left, m.top);
        int clear = 0;
        for (uint16_t p : pixels) clear += p == key;
        // A shape with room around it: neither a filled frame nor an empty cell.
        EXPECT_GT(clear, 64 * 64 / 5) << m.what;
        EXPECT_LT(clear, 64 * 64 * 9 / 10) << m.what;
        for (const std::vector<uint16_t>& other : seen) EXPECT_NE(pixels, other) << m.what;
        seen.push_back(pixels);
    }
    SysFreeSurface(sheet);
}

} // namespace
