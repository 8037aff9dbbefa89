// The placeholder stages show every piece of machinery early in the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "flow/stage_file.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "world/actor_factory.h"
#include "world/spawn_table.h"

namespace {

// The codes of the areas of a stage, read as the game reads them.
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
        for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i)
            if (g_spawnTable[i].code != 0) codes.insert(g_spawnTable[i].code);
    }
    return codes;
}

TEST(DemoMachinery, StagesTwoToNineShowEveryMachineAndTheRisingLiftItsArea) {
    std::set<int> seen;
    for (int stage = 2; stage <= 9; ++stage) {
        const std::set<int> codes = CodesOfStage(stage);
        seen.insert(codes.begin(), codes.end());
    }
    const int machines[] = {1,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,
                            18,  20,  42,  55,  56,  101, 102, 103, 105, 106, 111, 114, 119,
                            120, 121, 122, 123, 124, 125, 126, 127, 128, 130, 134, 138, 139};
    for (int code : machines) {
        EXPECT_TRUE(seen.count(code)) << "code " << code;
        const ActorFactoryRow* row = FindActorRow(code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_NE(row->make, nullptr) << "code " << code << " has no class";
    }
    EXPECT_TRUE(CodesOfStage(26).count(19));
    EXPECT_FALSE(CodesOfStage(1).count(14)); // the first stage stays free of traps
}

} // namespace
