// The occult tower's pieces are pictures a player can tell apart: each a shape on the see-through
// colour, no two alike.
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"

namespace {

using Piece = harness::PicturePiece;

const char* const TOWER = "CharSet/0000000025.bmp";
const char* const LIT = "CharSet/0000000026.bmp";

const Piece PIECES[] = {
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

} // namespace
