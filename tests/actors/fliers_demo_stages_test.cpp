// The placeholder stages place every class of the hoppers, lizard men, vampire kids, air force kids
// and occult antennas: the walkers on a floor, none inside a block or at a door.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "flow/markers.h"
#include "flow/stage_file.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "world/map_objects.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

// Opening the file first lets the loop below try every stage and area number: a map that does not
// exist gives false, as does one the reader rejects, and both are skipped.
bool ReadArea(int stage, int area) {
    char name[64];
    std::snprintf(name, sizeof name, "StageData/MAP%02d_%02d.vrk", stage, area);
    const std::string path = harness::DemoDataFolder() + name;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
    } else {
        return false;
    }
    g_playerX = g_playerY = -100000; // far from everything: the reader creates no objects
    return ReadStageFile(path.c_str());
}

// The layer is stored column by column, so a step of one in the index is one row down. Nothing
// checks the range: callers pass cells inside the layer.
u8 Tile(int c, int r) {
    return g_tileLayer[c * LAYER_ROWS + r];
}

TEST(FliersDemoStages, EveryClassIsPlacedClearOfBlocksAndDoors) {
    // The value tells whether the class needs a floor under its cell; a code missing here is
    // ignored by the scan.
    const std::map<i32, bool> walkers = {
        {OBJ_SPRING_HOPPER, true},
        {OBJ_LIZARD_MAN, true},
        {OBJ_VAMPIRE_KID, false},
        {OBJ_VAMPIRE_KID_VERTICAL, false},
        {OBJ_SPRING_HOPPER_HIGH_JUMP, true},
        {OBJ_VAMPIRE_KID_DROPPER, false},
        {OBJ_OCCULT_ANTENNA, false},
        {OBJ_OCCULT_ANTENNA_CASTER, false},
        {OBJ_VAMPIRE_KID_DIVER, false},
        {OBJ_AIR_FORCE_KID_V1, false},
        {OBJ_AIR_FORCE_KID_V2, false},
        {OBJ_AIR_FORCE_KID_V3, false},
        {OBJ_AIR_FORCE_KID_V4, false},
        {OBJ_AIR_FORCE_KID_V5, false},
        {OBJ_AIR_FORCE_KID_CHARGER_V1, false},
        {OBJ_AIR_FORCE_KID_CHARGER_V2, false},
        {OBJ_SUMMONED_SPRING_HOPPER, true},
        {OBJ_SUMMONED_LIZARD_MAN, true},
        {OBJ_SUMMONED_OCCULT_ANTENNA, false},
    };
    std::map<i32, int> found;
    for (int stage = 1; stage <= 50; ++stage) {
        for (int area = 1; area <= 22; ++area) {
            if (!ReadArea(stage, area)) continue;
            for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i) {
                const SpawnEntry& e = g_spawnTable[i];
                const auto w = walkers.find(e.code);
                if (w == walkers.end()) continue;
                ++found[e.code];
                SCOPED_TRACE(testing::Message()
                             << "stage " << stage << " area " << area << " code " << e.code);
                // Spawn positions are in pixels and cells are 32 wide, so (96, 64) is column 3,
                // row 2.
                const int c = e.x / 32, r = e.y / 32;
                // One-way tiles pass here as well, since a body may overlap them; higher tile
                // numbers count as blocks.
                EXPECT_LE(Tile(c, r), TILE_ONE_WAY_LAST) << "inside a block";
                EXPECT_LE(Tile(c, r - 1), TILE_ONE_WAY_LAST) << "its head in a block";
                if (w->second) {
                    // One-way tiles also serve as floor, as does any tile numbered above them.
                    EXPECT_GE(Tile(c, r + 1), TILE_ONE_WAY_FIRST) << "no floor under it";
                }
                for (const Marker& m : g_markers) {
                    // Too near means the same row and at most two columns to either side.
                    const bool near = m.present && std::abs(m.x / 32 - c) <= 2 && m.y / 32 == r;
                    EXPECT_FALSE(near) << "at a door or sign";
                }
            }
        }
    }
    // Indexing the map creates a zero for a code that was not met, so a missing class fails here
    // by its code.
    for (const auto& [code, walker] : walkers) EXPECT_GT(found[code], 0) << "code " << code << " is nowhere";
}

} // namespace
