// A boss fights on one screen: the arena is the first 20 columns of its area, closed by a wall that
// the hero cannot pass, so the boss stays near the camera. The boss stands on the floor a little
// way in, facing the hero as he comes in from the left. What the other placers would give the arena
// stands in the area before it instead, where the hero can reach it. The giant jelly keeps itself to
// the first 640 pixels anyway, and the blue father devil sets its waypoints above them.
#include "demo_place_bosses.h"

#include <cstddef>

namespace {

struct DemoBoss {
    int stage;
    int code;
    int column; // of its spawn cell; the cell's bottom is the floor
};

// The bosses of worlds 1, 2, 3 and 5.
const DemoBoss BOSSES[] = {
    {4, 160, 14},  // the purple father devil
    {10, 161, 12}, // the giant jelly
    {15, 162, 14}, // the red father devil
    {27, 164, 14}, // the blue father devil
    {41, 154, 13}, // the possessed emperor in the father's room
};

constexpr int TILE_WALL = 97;
constexpr int ARENA_COLUMNS = 20; // the wall stands in the last of them
// The G chip claims the floor around the first free column searched leftwards from
// width - 20; these three columns by the wall are left free for it.
constexpr int CHIP_COLUMN = ARENA_COLUMNS - 3;

} // namespace

bool HasDemoBoss(int stage) {
    for (const DemoBoss& boss : BOSSES)
        if (boss.stage == stage) return true;
    return false;
}

bool PlaceDemoBoss(int stage, int width, int height, std::vector<int>& tiles, std::vector<int>& objects,
                   std::vector<bool>& busy) {
    if (width < ARENA_COLUMNS + CHIP_COLUMN + 1) return false;
    for (const DemoBoss& boss : BOSSES) {
        if (boss.stage != stage) continue;
        const auto cell = [height](int c, int r) {
            return std::size_t(c) * std::size_t(height) + std::size_t(r);
        };
        const int floor = height - 2;
        for (int r = 0; r < floor; ++r) tiles[cell(ARENA_COLUMNS - 1, r)] = TILE_WALL;
        objects[cell(boss.column, floor - 1)] = boss.code;
        for (int c = 0; c < ARENA_COLUMNS; ++c)
            if (c < CHIP_COLUMN - 1 || c > CHIP_COLUMN + 1) busy[std::size_t(c)] = true;
        return true;
    }
    return false;
}
