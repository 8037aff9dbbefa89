// The placeholder sheets show the plasma bit, Piko, the yankee monkey's leap, the occult antenna and
// the two flowers in every pose the game draws them: each frame a figure on the see-through colour
// (not an unpainted cell), and no two poses alike.
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"

namespace {

using Piece = harness::PicturePiece;

constexpr const char* C5 = "CharSet/0000000005.bmp";
constexpr const char* C11 = "CharSet/0000000011.bmp";
constexpr const char* C13 = "CharSet/0000000013.bmp";

const Piece FRAMES[] = {
    {"plasma bit standing, facing left", C5, 320, 0, 368, 48},
    {"plasma bit standing, facing right", C5, 368, 0, 416, 48},
    {"plasma bit walking", C5, 320, 48, 368, 96},
    {"plasma bit rising", C5, 368, 144, 416, 192},
    {"plasma bit attacking on the ground", C5, 320, 288, 368, 336},
    {"piko standing, facing left", C5, 0, 0, 48, 40},
    {"piko standing, facing right", C5, 160, 0, 208, 40},
    {"piko stepping", C5, 0, 40, 48, 80},
    {"piko rising", C5, 48, 0, 96, 40},
    {"piko headless", C5, 0, 120, 48, 160},
    {"piko on the ceiling", C5, 0, 256, 48, 296},
    {"piko winding up to throw", C5, 96, 0, 160, 40},
    {"piko's throw, head gone, facing right", C5, 256, 80, 320, 120},
    {"piko's throw on the ceiling", C5, 96, 296, 160, 336},
    {"yankee monkey leaping left", C11, 0, 0, 64, 64},
    {"yankee monkey leaping right", C11, 64, 0, 128, 64},
    {"yankee monkey leaping, other phase", C11, 128, 0, 192, 64},
    {"yankee monkey falling from the leap", C11, 192, 448, 256, 512},
    {"occult antenna standing, facing left", C11, 256, 0, 320, 64},
    {"occult antenna standing, facing right", C11, 320, 0, 384, 64},
    {"occult antenna walking", C11, 256, 128, 320, 192},
    {"occult antenna falling", C11, 256, 256, 320, 320},
    {"occult antenna hurt", C11, 320, 384, 384, 448},
    {"torch flower stepping", C13, 320, 0, 384, 32},
    {"torch flower floating", C13, 320, 112, 384, 152},
    {"torch flower spraying", C13, 320, 312, 384, 352},
    {"torch flower spraying in the air", C13, 320, 352, 384, 400},
    {"snow flower stepping", C13, 384, 80, 448, 112},
    {"snow flower falling", C13, 384, 192, 448, 232},
    {"snow flower attacking in the air", C13, 384, 440, 448, 488},
};

TEST(DemoFormsPictures, EachPoseIsAFigureOnTheSeeThroughColourAndNoTwoAreAlike) {
    harness::ExpectShapesApart(std::begin(FRAMES), std::end(FRAMES), 5);
}

} // namespace
