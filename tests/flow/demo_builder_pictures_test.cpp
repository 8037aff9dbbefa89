// The placeholder sheets show the muscle builder in every pose the game draws it in, both facings,
// and the circling shooter flying and knocked back: each frame a figure on the see-through colour,
// no two alike.
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"

namespace {

using Piece = harness::PicturePiece;

constexpr const char* FIRST = "CharSet/0000000006.bmp";
constexpr const char* SECOND = "CharSet/0000000007.bmp";

const Piece FRAMES[] = {
    {"standing, left", FIRST, 128, 0, 224, 112},
    {"standing, right", FIRST, 224, 0, 320, 112},
    {"walking, left", FIRST, 128, 112, 224, 224},
    {"walking, other step, right", FIRST, 224, 224, 320, 336},
    {"jumping up, left", FIRST, 320, 0, 416, 112},
    {"top of the jump, right", FIRST, 128, 336, 256, 448},
    {"falling, left", FIRST, 256, 336, 384, 448},
    {"ground pound, rising", FIRST, 320, 112, 416, 224},
    {"ground pound, landed", FIRST, 416, 112, 512, 224},
    {"ground pound, bouncing up", FIRST, 320, 224, 448, 336},
    {"thrown back, left", SECOND, 0, 0, 128, 112},
    {"thrown back, right", SECOND, 128, 0, 256, 112},
    {"wind-up, right", SECOND, 128, 112, 256, 224},
    {"charging, left", SECOND, 0, 224, 128, 336},
    {"charging, other step, right", SECOND, 128, 336, 256, 448},
    {"flexing, left", SECOND, 256, 0, 352, 112},
    {"crunching, right", SECOND, 352, 112, 448, 224},
    {"circling shooter, left", FIRST, 0, 0, 32, 48},
    {"circling shooter, right", FIRST, 32, 48, 64, 96},
    {"circling shooter, glowing", FIRST, 64, 144, 96, 192},
    {"circling shooter, knocked", FIRST, 32, 96, 64, 144},
};

TEST(DemoBuilderPictures, EveryPoseIsAFigureOnTheSeeThroughColourAndNoTwoAreAlike) {
    harness::ExpectShapesApart(std::begin(FRAMES), std::end(FRAMES), 5);
}

} // namespace
