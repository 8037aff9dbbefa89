// The tower stands in columns 11 to 18 of a tall area and is climbed on one-way floors left of it,
// three rows apart from the floor up to the core's height; its seven parts stand at the windows
// and the crown as the tower is drawn. The castle has the six ledges the sisters enter, written
// with the ledge tile that the castle switch turns to ice, and a few one-way steps up to them.
#include "demo_place_tower_sisters.h"

#include <cstddef>

#include "bosses/brain_girls.h"
#include "world/map_objects.h"

namespace {

constexpr int TILE_RUNG = 64; // one-way floor
constexpr int TOWER_STAGE = 22, CASTLE_STAGE = 34;
constexpr int TOWER_HEIGHT = 55; // the climb reaches from the base's row 53 to the crown's row 4
constexpr int CASTLE_WIDTH = 40; // the ledges reach column 39
// The G chip claims the floor around the first free column searched leftwards from width - 20;
// these columns are left free for it.
constexpr int CHIP_FIRST = 19, CHIP_LAST = 21;

struct Step {
    int row, firstColumn, lastColumn;
};
// The castle's one-way steps: beside ledge 2, and under ledge 4.
const Step CASTLE_STEPS[] = {{11, 14, 17}, {10, 24, 28}};

void KeepFloorForTheChip(int width, std::vector<bool>& busy) {
    for (int c = 0; c < width; ++c)
        if (c < CHIP_FIRST || c > CHIP_LAST) busy[std::size_t(c)] = true;
}

} // namespace

bool PlaceDemoTowerOrSisters(int stage, int width, int height, std::vector<int>& tiles,
                             std::vector<int>& objects, std::vector<bool>& busy) {
    const auto cell = [height](int c, int r) {
        return std::size_t(c) * std::size_t(height) + std::size_t(r);
    };
    const int floor = height - 2;
    if (stage == TOWER_STAGE) {
        if (height < TOWER_HEIGHT || width < CHIP_LAST + 2) return false;
        for (int r = floor - 3; r >= 5; r -= 3)
            for (int c = 1; c <= 12; ++c) tiles[cell(c, r)] = TILE_RUNG;
        objects[cell(6, floor - 1)] = OBJ_OCCULT_TOWER;
        for (int p = 1; p <= 6; ++p)
            objects[cell(14, (6 - p) * 7 + 11 + 3)] = OBJ_OCCULT_TOWER_PART_V1 + p - 1;
        objects[cell(14, 5)] = OBJ_OCCULT_TOWER_PART_V7;
        KeepFloorForTheChip(width, busy);
        return true;
    }
    if (stage == CASTLE_STAGE) {
        if (width < CASTLE_WIDTH || floor < 13) return false;
        for (const IceCells& ice : CASTLE_ICE_CELLS)
            for (int c = ice.firstColumn; c <= ice.lastColumn; ++c)
                tiles[cell(c, ice.row)] = TILE_CASTLE_LEDGE;
        for (const Step& s : CASTLE_STEPS)
            for (int c = s.firstColumn; c <= s.lastColumn; ++c) tiles[cell(c, s.row)] = TILE_RUNG;
        objects[cell(8, floor - 1)] = OBJ_BRAIN_GIRLS;
        KeepFloorForTheChip(width, busy);
        return true;
    }
    return false;
}
