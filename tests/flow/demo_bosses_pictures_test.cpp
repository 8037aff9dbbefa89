// The placeholder sheets show the devil papa, the giant jelly and the brain girls as figures in
// every pose the game draws them in: each frame a shape on the see-through colour, no two alike.
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"

namespace {

using Piece = harness::PicturePiece;

// Each row gives a label, a sheet and the left, top, right and bottom edges of a frame in pixels.
// Frames are 96 x 96 except the swoop, which is 64 high (384 to 448). Each colour has its own
// sheet, and the two standing frames share one, 288 pixels apart.
const Piece PAPA[] = {
    {"purple papa standing, left", "CharSet/0000000020.bmp", 0, 0, 96, 96},
    {"purple papa standing, right", "CharSet/0000000020.bmp", 288, 0, 384, 96},
    {"purple papa throwing", "CharSet/0000000020.bmp", 0, 96, 96, 192},
    {"purple papa skidding", "CharSet/0000000020.bmp", 96, 96, 192, 192},
    {"purple papa reeling", "CharSet/0000000020.bmp", 192, 192, 288, 288},
    {"purple papa fading", "CharSet/0000000020.bmp", 384, 0, 480, 96},
    {"red papa jumping", "CharSet/0000000021.bmp", 96, 288, 192, 384},
    {"red papa rising in flight", "CharSet/0000000021.bmp", 288, 384, 384, 480},
    {"blue papa swooping", "CharSet/0000000022.bmp", 192, 384, 288, 448},
    {"blue papa cackling", "CharSet/0000000022.bmp", 384, 288, 480, 384},
};

// The two standing frames use the same rectangle on different sheets, 24 for right and 23 for
// left, so a wrong sheet number would pick the other facing. Rising and the top of the jump are
// 176 high, the others 160.
const Piece JELLY[] = {
    {"jelly standing, right", "CharSet/0000000024.bmp", 0, 192, 192, 352},
    {"jelly standing, left", "CharSet/0000000023.bmp", 0, 192, 192, 352},
    {"jelly squatting", "CharSet/0000000024.bmp", 192, 192, 384, 352},
    {"jelly rising", "CharSet/0000000024.bmp", 0, 0, 192, 176},
    {"jelly at the top", "CharSet/0000000023.bmp", 192, 0, 384, 176},
    {"jelly beaten", "CharSet/0000000024.bmp", 0, 352, 192, 512},
    {"jelly melting", "CharSet/0000000023.bmp", 192, 352, 384, 512},
};

// All three sisters share one sheet. Their 48 x 80 frames lie in rows 80 apart: fire at 0 and 240,
// wind at 80 and 320, snow at 160 and 400. The riding frames are 64 high and the cushion is 64 x
// 32, so they do not follow those rows.
const Piece SISTERS[] = {
    {"fire sister standing, left", "CharSet/0000000027.bmp", 0, 0, 48, 80},
    {"fire sister standing, right", "CharSet/0000000027.bmp", 48, 0, 96, 80},
    {"wind sister hurt", "CharSet/0000000027.bmp", 96, 80, 144, 160},
    {"snow sister aiming", "CharSet/0000000027.bmp", 240, 160, 288, 240},
    {"fire sister shooting", "CharSet/0000000027.bmp", 48, 240, 96, 320},
    {"wind sister casting", "CharSet/0000000027.bmp", 96, 320, 144, 400},
    {"snow sister casting, arms wide", "CharSet/0000000027.bmp", 192, 400, 240, 480},
    {"a sister fallen", "CharSet/0000000027.bmp", 288, 400, 336, 480},
    {"wind sister riding", "CharSet/0000000027.bmp", 288, 128, 336, 192},
    {"wind sister riding, waving", "CharSet/0000000027.bmp", 336, 192, 384, 256},
    {"cushion, left", "CharSet/0000000027.bmp", 384, 0, 448, 32},
};

// Each list is passed in a call of its own, so frames are compared within one character and not
// between characters. The ends come from the arrays, so an added row is checked without changing a
// count.
TEST(DemoBossesPictures, EveryPoseIsAFigureOnTheSeeThroughColourAndNoTwoAreAlike) {
    harness::ExpectShapesApart(std::begin(PAPA), std::end(PAPA), 5);
    harness::ExpectShapesApart(std::begin(JELLY), std::end(JELLY), 5);
    harness::ExpectShapesApart(std::begin(SISTERS), std::end(SISTERS), 5);
}

} // namespace
