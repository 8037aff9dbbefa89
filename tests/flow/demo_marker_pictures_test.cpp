// The placeholder sheets show the markers of an area, the signboard window's pieces and the effects
// as pictures a player can tell apart: each piece is a shape standing on the see-through colour (not
// a blank frame, not an unpainted cell), and no two of a set look the same.
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"
#include "support/harness.h"
#include "sys/bitmap.h"
#include "sys/surface.h"

namespace {

using Piece = harness::PicturePiece;
using harness::ExpectShapesApart;

const Piece PIECES[] = {
    {"signboard", "effect/00000001.bmp", 0, 384, 64, 448},
    {"six-key door, locked", "effect/00000001.bmp", 192, 384, 256, 448},
    {"last door", "effect/00000001.bmp", 256, 384, 320, 448},
    {"door", "effect/00000001.bmp", 320, 384, 384, 448},
    {"meter plate", "effect/00000001.bmp", 0, 320, 256, 384},
    {"page arrow", "System/system.bmp", 224, 224, 256, 256},
};

TEST(DemoMarkerPictures, EachPieceIsAShapeOnTheSeeThroughColourAndNoTwoAreAlike) {
    ExpectShapesApart(std::begin(PIECES), std::end(PIECES), 10);
}

// One frame of each effect, where the game draws it from.
const Piece EFFECTS[] = {
    {"explosion, first frame", "effect/effect1.bmp", 0, 0, 32, 32},
    {"explosion, last frame", "effect/effect1.bmp", 96, 0, 128, 32},
    {"blue explosion", "effect/effect1.bmp", 128, 0, 160, 32},
    {"defeat smoke", "effect/effect1.bmp", 0, 32, 32, 64},
    {"hit star", "effect/effect1.bmp", 128, 32, 160, 64},
    {"spark", "effect/effect1.bmp", 0, 96, 32, 128},
    {"muzzle flash", "effect/effect1.bmp", 64, 96, 96, 128},
    {"second hit", "effect/effect1.bmp", 128, 96, 160, 128},
    {"shot pop", "effect/effect1.bmp", 0, 128, 32, 160},
    {"flash", "effect/effect1.bmp", 128, 160, 160, 192},
    {"puff", "effect/effect1.bmp", 0, 192, 32, 224},
    {"bubble", "effect/effect1.bmp", 128, 192, 160, 224},
    {"dust", "effect/effect1.bmp", 0, 224, 32, 256},
    {"laser spark", "effect/effect1.bmp", 128, 224, 160, 256},
    {"one life more", "effect/effect2.bmp", 0, 0, 32, 24},
    {"three lives more", "effect/effect2.bmp", 32, 0, 64, 24},
    {"healing burst", "effect/effect2.bmp", 160, 0, 224, 64},
    {"healing sparkle", "effect/effect2.bmp", 224, 0, 256, 32},
    {"jet", "effect/effect2.bmp", 96, 64, 160, 80},
    {"release burst", "effect/effect2.bmp", 96, 80, 160, 144},
    {"block fragment", "effect/effect2.bmp", 0, 96, 16, 112},
    {"plasma", "effect/effect2.bmp", 160, 64, 224, 80},
    {"wide blast", "effect/effect2.bmp", 96, 144, 224, 176},
    {"dash lines", "effect/effect2.bmp", 96, 176, 176, 224},
    {"ice sparkle", "effect/effect2.bmp", 0, 224, 32, 256},
    {"G chip", "effect/effect2.bmp", 128, 224, 160, 256},
    {"lower ring's flame", "effect/00000001.bmp", 0, 128, 32, 176},
    {"lower ring's ball", "effect/00000001.bmp", 128, 144, 160, 176},
    {"rising fireball", "effect/00000001.bmp", 320, 192, 352, 232},
    {"upper ring's flame", "effect/00000001.bmp", 0, 80, 32, 128},
    {"eye's spark", "CharSet/0000000031.bmp", 352, 416, 384, 448},
    {"eye's spark, turned", "CharSet/0000000031.bmp", 448, 448, 480, 480},
};

TEST(DemoEffectPictures, EachEffectFrameIsAShapeOnTheSeeThroughColourAndNoTwoAreAlike) {
    ExpectShapesApart(std::begin(EFFECTS), std::end(EFFECTS), 2);
}

// The ring flames' frames are 48 px tall and the flames stand in their lower part; the top rows must
// be see-through, or every burning flame wears a strip of the sheet above it.
TEST(DemoEffectPictures, TheRingFlamesFramesAreSeeThroughAboveTheFlames) {
    SysSurface* sheet = SysLoadBitmap(harness::DemoDataFolder() + "effect/00000001.bmp");
    ASSERT_NE(sheet, nullptr);
    int painted = 0;
    for (int y = 80; y < 88; ++y)
        for (int x = 0; x < 112; ++x) painted += SysSurfaceRow(sheet, y)[x] != SysRgb565(0, 0, 143);
    SysFreeSurface(sheet);
    EXPECT_EQ(painted, 0);
}

} // namespace
