// The second sprite sheet shows its cursor, tornados, smoke, charge ball, warps, light pillar and
// tower signal as shapes a player can tell apart, in the frames the game draws them from.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "support/demo_pictures_check.h"
#include "support/harness.h"
#include "sys/bitmap.h"
#include "sys/surface.h"

namespace {

using Piece = harness::PicturePiece;

constexpr const char* SHEET = "effect/00000002.bmp";

const Piece FRAMES[] = {
    {"aim cursor, narrow", SHEET, 128, 0, 160, 32},
    {"aim cursor, wide", SHEET, 192, 0, 224, 32},
    {"little tornado going left", SHEET, 128, 32, 160, 64},
    {"little tornado going right", SHEET, 224, 32, 256, 64},
    {"gun smoke", SHEET, 256, 32, 288, 64},
    {"smallest charge ball", SHEET, 168, 72, 184, 88},
    {"second warp, first frame", SHEET, 48, 64, 96, 112},
    {"third warp, second frame", SHEET, 96, 112, 144, 160},
    {"first warp, third frame", SHEET, 0, 160, 48, 208},
    {"first warp's beam", SHEET, 0, 208, 48, 312},
    {"second warp's beam", SHEET, 48, 208, 96, 312},
    {"third warp's beam", SHEET, 96, 208, 144, 312},
    {"big tornado going left", SHEET, 160, 128, 192, 192},
    {"big tornado going right", SHEET, 192, 128, 224, 192},
    {"light pillar", SHEET, 160, 192, 224, 352},
    {"light pillar, second frame", SHEET, 224, 192, 288, 352},
    {"pillar's foot", SHEET, 176, 368, 272, 384},
    {"pillar's foot, second frame", SHEET, 176, 400, 272, 416},
    {"tower signal, smallest", SHEET, 0, 320, 64, 416},
    {"tower signal, widest", SHEET, 64, 416, 128, 512},
};

TEST(DemoSprites2Pictures, EachFrameIsAShapeOnTheSeeThroughColourAndNoTwoAreAlike) {
    harness::ExpectShapesApart(std::begin(FRAMES), std::end(FRAMES), 5);
}

// A warp ends (or, reversed, starts) on its beam: the beam is lit in the colours of the warp's own
// opening portal above it, so the three warps each read as one effect.
TEST(DemoSprites2Pictures, EachWarpsBeamSharesItsPortalsColours) {
    const uint16_t key = SysRgb565(0, 0, 143);
    SysSurface* sheet = SysLoadBitmap(harness::DemoDataFolder() + SHEET);
    ASSERT_NE(sheet, nullptr);
    const auto colours = [&](int left, int top, int bottom) {
        std::set<uint16_t> seen;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < left + 48; ++x) seen.insert(SysSurfaceRow(sheet, y)[x]);
        seen.erase(key);
        return seen;
    };
    for (int left : {0, 48, 96}) {
        const std::set<uint16_t> portal = colours(left, 160, 208), beam = colours(left, 208, 312);
        int shared = 0;
        for (uint16_t c : beam) shared += portal.count(c) > 0;
        EXPECT_GE(shared, 2) << "the warp at x " << left;
    }
    SysFreeSurface(sheet);
}

} // namespace
