// The placeholder stages show every brawling and tricky creature early in the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "flow/stage_file.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

constexpr int OBJ_PIKO_CEILING = 37;

// The codes of the stage's areas, read as the game reads them; every ceiling Piko must hang under
// a solid cell.
std::set<int> CodesOfStage(int stage) {
    std::set<int> codes;
    for (int area = 1; area <= 30; ++area) {
        char name[64];
        std::snprintf(name, sizeof name, "StageData/MAP%02d_%02d.vrk", stage, area);
        const std::string path = harness::DemoDataFolder() + name;
        if (std::FILE* f = std::fopen(path.c_str(), "rb"))
            std::fclose(f);
        else
            continue;
        g_playerX = g_playerY = -100000; // far from everything: no object is created
        if (!ReadStageFile(path.c_str())) continue;
        for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i) {
            const SpawnEntry& e = g_spawnTable[i];
            if (e.code == 0) continue;
            codes.insert(e.code);
            if (e.code != OBJ_PIKO_CEILING) continue;
            EXPECT_EQ(IsPassableTile(GetTileAtPixel(e.x, e.y - 1)), 0)
                << "stage " << stage << " area " << area;
        }
    }
    return codes;
}

TEST(DemoBrawlers, StagesTwoToNineShowEveryClassAndTheCopies) {
    std::set<int> seen;
    for (int stage = 2; stage <= 9; ++stage) {
        const std::set<int> codes = CodesOfStage(stage);
        seen.insert(codes.begin(), codes.end());
    }
    for (int code : {26, 27, 28, 29, 30, 31, 32, 36, 37, 179, 183, 184})
        EXPECT_TRUE(seen.count(code)) << code;
    EXPECT_FALSE(CodesOfStage(37).count(27)); // the camera-route stage keeps its own creatures
}

} // namespace
