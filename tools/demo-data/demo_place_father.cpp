// The father fights on the first screen of his room, as the other bosses do on theirs: his armour
// keeps within 640 px, his spear marks lie from x 48 to 592 and his spears fall from the top of the
// area, so the room is one screen high and closed by a wall in its 20th column.
#include "demo_place_father.h"

#include <cstddef>

namespace {

constexpr int FATHER_STAGE = 41;
constexpr int FATHER_AREA = 21;
constexpr int OBJ_NUBO_PAPA = 154;
constexpr int FATHER_COLUMN = 13; // his armour's cell; the hero comes in at column 3
constexpr int TILE_WALL = 97;
constexpr int ARENA_COLUMNS = 20;
constexpr int CHIP_COLUMN = ARENA_COLUMNS - 3; // left free for the G chip

} // namespace

bool PlaceDemoFather(int stage, int area, int width, int height, std::vector<int>& tiles,
                     std::vector<int>& objects, std::vector<bool>& busy) {
    if (stage != FATHER_STAGE || area != FATHER_AREA || width < ARENA_COLUMNS + CHIP_COLUMN + 1) return false;
    const auto cell = [height](int c, int r) {
        return std::size_t(c) * std::size_t(height) + std::size_t(r);
    };
    const int floor = height - 2;
    for (int r = 0; r < floor; ++r) tiles[cell(ARENA_COLUMNS - 1, r)] = TILE_WALL;
    objects[cell(FATHER_COLUMN, floor - 1)] = OBJ_NUBO_PAPA;
    for (int c = 0; c < width; ++c)
        if (c < CHIP_COLUMN - 1 || c > CHIP_COLUMN + 1) busy[std::size_t(c)] = true;
    return true;
}
