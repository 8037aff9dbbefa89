// The placeholder sheets show the markers of an area and the signboard window's pieces as pictures
// a player can tell apart: the signboard, the door, the last door, the locked six-key door, the
// meter plate and the page arrow each stand on the see-through colour, and no two look the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"
#include "sys/bitmap.h"
#include "sys/surface.h"

namespace {

struct Piece {
    const char* what;
    const char* sheet;
    int left, top, right, bottom; // where the game draws it from
};
const Piece PIECES[] = {
    {"signboard", "effect/00000001.bmp", 0, 384, 64, 448},
    {"six-key door, locked", "effect/00000001.bmp", 192, 384, 256, 448},
    {"last door", "effect/00000001.bmp", 256, 384, 320, 448},
    {"door", "effect/00000001.bmp", 320, 384, 384, 448},
    {"meter plate", "effect/00000001.bmp", 0, 320, 256, 384},
    {"page arrow", "System/system.bmp", 224, 224, 256, 256},
};

std::vector<uint16_t> Pixels(SysSurface* s, const Piece& p) {
    std::vector<uint16_t> out;
    for (int y = p.top; y < p.bottom; ++y)
        for (int x = p.left; x < p.right; ++x) out.push_back(SysSurfaceRow(s, y)[x]);
    return out;
}

TEST(DemoMarkerPictures, EachPieceIsAShapeOnTheSeeThroughColourAndNoTwoAreAlike) {
    const uint16_t key = SysRgb565(0, 0, 143);
    std::vector<std::vector<uint16_t>> seen;
    for (const Piece& p : PIECES) {
        SysSurface* sheet = SysLoadBitmap(harness::DemoDataFolder() + p.sheet);
        ASSERT_NE(sheet, nullptr) << p.sheet;
        ASSERT_GE(sheet->width, p.right) << p.sheet;
        ASSERT_GE(sheet->height, p.bottom) << p.sheet;
        const std::vector<uint16_t> pixels = Pixels(sheet, p);
        SysFreeSurface(sheet);
        const int area = (p.right - p.left) * (p.bottom - p.top);
        int clear = 0;
        for (uint16_t v : pixels) clear += v == key;
        // A shape with room around it: neither a blank frame nor an empty cell.
        EXPECT_GT(clear, area / 5) << p.what;
        EXPECT_LT(clear, area * 9 / 10) << p.what;
        for (const std::vector<uint16_t>& other : seen) EXPECT_NE(pixels, other) << p.what;
        seen.push_back(pixels);
    }
}

} // namespace
