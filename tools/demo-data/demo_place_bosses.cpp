// Each boss stands on the floor a little way into the arena, facing the hero as he comes in from
// the left, so the fight begins as soon as he arrives. The first screen of the arena is where the
// giant jelly keeps itself and where the blue father devil sets its waypoints.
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
    {4, 160, 16},  // the purple father devil
    {10, 161, 12}, // the giant jelly
    {15, 162, 16}, // the red father devil
    {27, 164, 16}, // the blue father devil
};

// The G chip claims the floor around this column from the right end, which stays free for it.
constexpr int CHIP_FROM_RIGHT = 20;

} // namespace

bool PlaceDemoBoss(int stage, int width, int height, std::vector<int>& objects, std::vector<bool>& busy) {
    for (const DemoBoss& boss : BOSSES) {
        if (boss.stage != stage || boss.column >= width - CHIP_FROM_RIGHT - 2) continue;
        const int walk = height - 3; // the row above the floor
        objects[std::size_t(boss.column) * std::size_t(height) + std::size_t(walk)] = boss.code;
        for (int c = 0; c < width; ++c)
            if (c < width - CHIP_FROM_RIGHT - 1 || c > width - CHIP_FROM_RIGHT + 1)
                busy[std::size_t(c)] = true;
        return true;
    }
    return false;
}
