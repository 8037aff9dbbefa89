// The final battle is fought on one screen: the rings, eyes and specials of the last boss place
// everything in screen coordinates 0..639 x 0..479, so the area is exactly one screen wide and high
// and the camera never moves. The hero comes in by the door of area 1 at cell (3, 12), on the floor.
#include "demo_place_final.h"

#include <cstddef>

namespace {

constexpr int FINAL_STAGE = 42;
constexpr int FINAL_AREA = 2;
constexpr int COLUMNS = 20, ROWS = 15;

// Tile codes, as the demo chip sets draw them.
constexpr int TILE_GROUND = 96;
constexpr int TILE_GROUND_FILL = 112;
constexpr int TILE_WALL = 97;
constexpr int TILE_LEDGE = 65; // one-way floor

constexpr int OBJ_HEART_OF_FEAR = 155;
constexpr int OBJ_G_CHIP = 192;

struct Ledge {
    int row, first, last; // columns first..last
};
// Two low ledges at the sides and a high one in the middle: the eyes open from y 88 to 400.
const Ledge LEDGES[] = {{9, 3, 6}, {9, 13, 16}, {6, 8, 11}};

} // namespace

void PlaceDemoFinalArena(int stage, int area, int& width, int& height, std::vector<int>& tiles,
                         std::vector<int>& front, std::vector<int>& objects) {
    if (stage != FINAL_STAGE || area != FINAL_AREA) return;
    width = COLUMNS;
    height = ROWS;
    const std::size_t cells = std::size_t(COLUMNS) * ROWS;
    tiles.assign(cells, 0);
    front.assign(cells, 0);
    objects.assign(cells, 0);
    const auto cell = [](int c, int r) { return std::size_t(c) * ROWS + std::size_t(r); };
    const int floor = ROWS - 2;
    for (int c = 0; c < COLUMNS; ++c) {
        tiles[cell(c, floor)] = TILE_GROUND;
        for (int r = floor + 1; r < ROWS; ++r) tiles[cell(c, r)] = TILE_GROUND_FILL;
    }
    for (int r = 0; r < floor; ++r) {
        tiles[cell(0, r)] = TILE_WALL;
        tiles[cell(COLUMNS - 1, r)] = TILE_WALL;
    }
    for (const Ledge& l : LEDGES)
        for (int c = l.first; c <= l.last; ++c) tiles[cell(c, l.row)] = TILE_LEDGE;
    // The controller is invisible and never touched; it only has to be in view to be made.
    objects[cell(10, 2)] = OBJ_HEART_OF_FEAR;
    objects[cell(COLUMNS - 3, floor - 1)] = OBJ_G_CHIP;
}
