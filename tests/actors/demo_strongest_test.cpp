// The placeholder stages show the hologram sphere, both Persian knights, the star kid, the kid
// tank with its boss-bound copy and the golden armour, standing on the floor away from the doors.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "flow/markers.h"
#include "flow/stage_file.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

constexpr int STRONG_CODES[] = {58, 59, 60, 68, 69, 70, 186};

bool IsStrong(int code) {
    for (int c : STRONG_CODES)
        if (c == code) return true;
    return false;
}

TEST(DemoStrongest, EveryClassStandsOnAFloorAwayFromTheDoorsFromStageTwoOn) {
    std::map<int, int> count;
    for (int stage = 1; stage <= 50; ++stage)
        for (int area = 1; area <= 30; ++area) {
            char name[64];
            std::snprintf(name, sizeof name, "StageData/MAP%02d_%02d.vrk", stage, area);
            const std::string path = harness::DemoDataFolder() + name;
            if (std::FILE* f = std::fopen(path.c_str(), "rb"))
                std::fclose(f);
            else
                continue;
            g_playerX = g_playerY = -100000; // far from everything: no object is created
            ASSERT_TRUE(ReadStageFile(path.c_str())) << name;
            for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i) {
                const SpawnEntry& e = g_spawnTable[i];
                if (!IsStrong(e.code)) continue;
                ++count[e.code];
                EXPECT_GT(stage, 1) << name; // the first stage keeps its course
                EXPECT_NE(stage, 37) << name;
                // The cell below is solid floor, the cell itself and the one above are open.
                EXPECT_EQ(IsPassableTile(GetTileAtPixel(e.x + 16, e.y + 48)), 0) << name << " " << e.code;
                EXPECT_EQ(IsPassableTile(GetTileAtPixel(e.x + 16, e.y + 16)), 1) << name << " " << e.code;
                EXPECT_EQ(IsPassableTile(GetTileAtPixel(e.x + 16, e.y - 16)), 1) << name << " " << e.code;
                for (const Marker& m : g_markers) {
                    if (!m.present) continue;
                    EXPECT_GT(std::abs(m.x - e.x), 2 * 32) << name << " " << e.code; // at any height
                }
            }
        }
    for (int code : STRONG_CODES) EXPECT_GE(count[code], code == 186 ? 2 : 8) << "code " << code;
}

} // namespace
