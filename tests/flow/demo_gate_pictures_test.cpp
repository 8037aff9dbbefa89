// The placeholder sheet shows the goal gate, its lights and the front layer's animated tiles as
// shapes on the see-through colour where the game draws them from, and every frame of an animation
// differs from the others so the lights chase and the water and grass move.
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"

namespace {

using Piece = harness::PicturePiece;

constexpr const char* SHEET = "CharSet/0000000001.bmp";

const Piece PIECES[] = {
    {"goal gate", SHEET, 216, 416, 296, 496},
    {"lintel lights, first step", SHEET, 224, 320, 288, 344},
    {"lintel lights, second step", SHEET, 224, 344, 288, 368},
    {"lintel lights, third step", SHEET, 224, 368, 288, 392},
    {"lintel lights, last step", SHEET, 224, 392, 288, 416},
    {"post lamp, lit", SHEET, 224, 496, 232, 512},
    {"post lamp, fading", SHEET, 232, 496, 240, 512},
    {"post lamp, out", SHEET, 240, 496, 248, 512},
    {"post lamp, warming", SHEET, 248, 496, 256, 512},
    {"front water, first frame", SHEET, 64, 448, 96, 480},
    {"front water, second frame", SHEET, 96, 448, 128, 480},
    {"front water, last frame", SHEET, 160, 448, 192, 480},
    {"front grass, first frame", SHEET, 64, 480, 96, 512},
    {"front grass, third frame", SHEET, 128, 480, 160, 512},
    {"front grass, last frame", SHEET, 160, 480, 192, 512},
};

TEST(DemoGatePictures, EachFrameIsAShapeOnTheSeeThroughColourAndNoTwoAreAlike) {
    harness::ExpectShapesApart(std::begin(PIECES), std::end(PIECES), 5);
}

} // namespace
