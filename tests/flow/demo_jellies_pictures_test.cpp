// The tenth creature sheet shows the octo jelly, the yankee monkey and the hologram sphere's base
// and hurt shell in every pose the game draws from it: each frame a figure on the see-through
// colour, and no two frames alike (so the poses and both facings can be told apart).
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"

namespace {

using Piece = harness::PicturePiece;
constexpr const char* SHEET = "CharSet/0000000010.bmp";

// One frame per pose, in both facings where the game has both.
const Piece FRAMES[] = {
    {"jelly standing, facing left", SHEET, 0, 48, 48, 96},
    {"jelly walking, facing right", SHEET, 48, 0, 96, 48},
    {"jelly at the top of a jump", SHEET, 0, 96, 48, 144},
    {"jelly rising", SHEET, 0, 144, 48, 192},
    {"jelly hurt, facing right", SHEET, 48, 192, 96, 240},
    {"jelly squatting, facing left", SHEET, 0, 240, 48, 288},
    {"jelly holding on the left wall", SHEET, 96, 48, 128, 96},
    {"jelly reaching up the right wall", SHEET, 128, 0, 160, 48},
    {"jelly ready to leap off the right wall", SHEET, 128, 144, 160, 192},
    {"jelly climbing down the left wall", SHEET, 96, 192, 128, 240},
    {"jelly shooting on the right wall, climbing down", SHEET, 128, 336, 160, 384},
    {"monkey standing, facing left", SHEET, 160, 0, 224, 48},
    {"monkey walking, facing right", SHEET, 224, 48, 288, 96},
    {"monkey rising", SHEET, 160, 144, 224, 192},
    {"monkey at the top of a jump, facing right", SHEET, 224, 192, 288, 240},
    {"monkey falling", SHEET, 160, 240, 224, 288},
    {"monkey hurt", SHEET, 160, 288, 224, 336},
    {"monkey crouching to wind up", SHEET, 160, 336, 224, 384},
    {"monkey crouching, flashing, facing right", SHEET, 224, 432, 288, 480},
    {"monkey curled in the air", SHEET, 160, 384, 224, 432},
    {"monkey curled in the air, flashing, facing right", SHEET, 352, 0, 416, 48},
    {"sphere's base standing", SHEET, 288, 192, 336, 224},
    {"sphere's base stepping, facing right", SHEET, 336, 224, 384, 256},
    {"sphere's base on its jet", SHEET, 288, 288, 336, 320},
    {"sphere's hurt shell, facing right", SHEET, 336, 392, 384, 432},
};

TEST(DemoJelliesPictures, EveryPoseIsAFigureOnTheSeeThroughColourAndNoTwoAreAlike) {
    harness::ExpectShapesApart(std::begin(FRAMES), std::end(FRAMES), 5);
}

} // namespace
