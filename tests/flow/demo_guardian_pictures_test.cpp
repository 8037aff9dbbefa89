// The guardian's placeholder frames show the spear knight in each pose the game draws, both
// facings, its spears, the charge flash and the bursts at the spear's point: each a shape standing
// on the see-through colour, no two alike.
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"

namespace {

using Piece = harness::PicturePiece;

const Piece FRAMES[] = {
    {"standing, left", "CharSet/0000000012.bmp", 0, 0, 64, 72},
    {"standing, right", "CharSet/0000000012.bmp", 64, 0, 128, 72},
    {"walking, left", "CharSet/0000000012.bmp", 0, 72, 64, 144},
    {"walking, right", "CharSet/0000000012.bmp", 64, 144, 128, 216},
    {"rising", "CharSet/0000000012.bmp", 0, 216, 64, 288},
    {"falling", "CharSet/0000000012.bmp", 64, 360, 128, 432},
    {"hurt", "CharSet/0000000012.bmp", 0, 432, 64, 504},
    {"spear drawn back, body", "CharSet/0000000012.bmp", 128, 72, 192, 144},
    {"lunging, left", "CharSet/0000000012.bmp", 128, 216, 192, 288},
    {"lunging, right", "CharSet/0000000012.bmp", 192, 216, 256, 288},
    {"upward strike", "CharSet/0000000012.bmp", 256, 72, 320, 144},
    {"upright spear", "CharSet/0000000012.bmp", 472, 128, 488, 256},
    {"falling spear", "CharSet/0000000012.bmp", 464, 0, 504, 128},
    {"spear drawn back", "CharSet/0000000012.bmp", 320, 256, 416, 352},
    {"stretched spear, left", "CharSet/0000000012.bmp", 256, 352, 384, 384},
    {"stretched spear, right", "CharSet/0000000012.bmp", 384, 352, 512, 384},
    {"flashing, standing", "CharSet/0000000014.bmp", 64, 0, 128, 72},
    {"flashing, lunging", "CharSet/0000000014.bmp", 128, 216, 192, 288},
    {"upward spear", "CharSet/0000000013.bmp", 0, 0, 64, 112},
    {"thrust burst, left", "CharSet/0000000013.bmp", 128, 192, 224, 256},
    {"thrust burst, right", "CharSet/0000000013.bmp", 224, 256, 320, 320},
    {"upward burst", "CharSet/0000000013.bmp", 192, 96, 256, 192},
};

TEST(DemoGuardianPictures, EachPoseIsAShapeOnTheSeeThroughColourAndNoTwoAreAlike) {
    harness::ExpectShapesApart(std::begin(FRAMES), std::end(FRAMES), 5);
}

} // namespace
