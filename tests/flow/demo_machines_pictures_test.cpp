// The stage machinery on the first character sheet shows as figures a player can tell apart: each
// frame the game draws is a shape on the see-through colour (not an unpainted cell), and no two of
// them look the same.
#include <gtest/gtest.h>

#include <iterator>

#include "support/demo_pictures_check.h"

namespace {

using Piece = harness::PicturePiece;

// Shared by all rows of the table below, so moving the machinery to another sheet means changing
// this one path.
constexpr const char* SHEET = "CharSet/0000000001.bmp";

// After the name and sheet, the four numbers are the left, top, right and bottom edges in sheet
// pixels. Right and bottom are exclusive: the bumper ends at x 96, where the spring bumper begins,
// and "dart up" (8, 384, 24, 416) is 16 wide and 32 tall. Rectangles may overlap: the rising lift
// is the lowest 24 rows, 104 to 128, of the steered lift's own rectangle.
const Piece MACHINES[] = {
    {"dropping platform, about to fall", SHEET, 0, 32, 64, 55},
    {"sinking platform", SHEET, 0, 64, 64, 96},
    {"lifting platform", SHEET, 0, 96, 64, 120},
    {"lifting platform, flicker", SHEET, 0, 128, 64, 152},
    {"platform drifting right", SHEET, 0, 160, 64, 184},
    {"platform drifting left", SHEET, 0, 224, 64, 248},
    {"drifting platform, falling", SHEET, 0, 288, 64, 312},
    {"crusher's chain", SHEET, 0, 320, 64, 352},
    {"bumper", SHEET, 64, 0, 96, 32},
    {"spring bumper", SHEET, 96, 0, 128, 32},
    {"bumper's flash", SHEET, 64, 32, 96, 64},
    {"red switch, lamp bright", SHEET, 64, 64, 96, 96},
    {"red switch, lamp dim", SHEET, 64, 160, 96, 192},
    {"blue switch", SHEET, 96, 64, 128, 96},
    {"red switch tile, open", SHEET, 64, 192, 96, 224},
    {"blue switch tile, open", SHEET, 96, 192, 128, 224},
    {"timed tile, open", SHEET, 128, 256, 160, 288},
    {"dart up", SHEET, 8, 384, 24, 416},
    {"dart right", SHEET, 0, 424, 32, 440},
    {"dart down", SHEET, 8, 448, 24, 480},
    {"dart left", SHEET, 0, 488, 32, 504},
    {"returning dart, lit", SHEET, 32, 424, 64, 440},
    {"turret facing left, aimed up", SHEET, 224, 0, 256, 48},
    {"turret facing left, level, loaded", SHEET, 256, 48, 288, 96},
    {"turret facing right, aimed down", SHEET, 288, 96, 320, 144},
    {"aimed cannon", SHEET, 160, 384, 192, 416},
    {"aimed cannon, fire up", SHEET, 160, 416, 192, 448},
    {"laser emitter", SHEET, 128, 64, 160, 96},
    {"laser emitter, third colour", SHEET, 128, 128, 160, 160},
    {"devil kids' gate", SHEET, 160, 0, 208, 48},
    {"devil kids' gate, turned", SHEET, 160, 48, 208, 96},
    {"gate releasing left", SHEET, 160, 240, 208, 288},
    {"gate releasing right", SHEET, 160, 288, 208, 336},
    {"steered lift", SHEET, 352, 0, 448, 128},
    {"rising lift", SHEET, 352, 104, 448, 128},
    {"spear down", SHEET, 240, 232, 256, 312},
    {"spear right", SHEET, 264, 176, 344, 192},
    {"spear up", SHEET, 224, 192, 240, 272},
    {"spear left", SHEET, 224, 160, 304, 176},
};

// The frames are tested as one set because they share a sheet: a rectangle pointing at another
// machine's cell would show up as two frames alike.
TEST(DemoMachinePictures, EachMachineFrameIsAShapeOnTheSeeThroughColourAndNoTwoAreAlike) {
    // The bounds come from the array itself, so a row added to the table is tested without any
    // change here.
    harness::ExpectShapesApart(std::begin(MACHINES), std::end(MACHINES), 5);
}

} // namespace
