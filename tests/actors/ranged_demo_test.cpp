// The demo stages place every ranged creature: each code appears in stages 2 to 8, the walkers and
// standers on a floor, and none stands where a door, sign or the goal does.
#include <cstdio>
#include <set>
#include <string>

#include "actors/object_fixture.h"
#include "flow/markers.h"
#include "flow/stage_file.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "world/tile_layer.h"

namespace {

bool ReadArea(int stage, int area) {
    char name[64];
    std::snprintf(name, sizeof name, "StageData/MAP%02d_%02d.vrk", stage, area);
    const std::string path = harness::DemoDataFolder() + name;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    g_playerX = g_playerY = -100000; // far from everything: the reader creates no objects
    return ReadStageFile(path.c_str());
}

constexpr int FLYING[] = {38, 57, 64}; // the plasma bit and the princesses start in the air

TEST(RangedDemoStages, EveryRangedCreatureStandsInStagesTwoToEight) {
    const std::set<int> wanted = {34, 41, 188, 44, 38, 65, 66, 67,  185, 57,
                                  64, 45, 46,  47, 61, 62, 63, 180, 181, 182};
    std::set<int> found;
    for (int stage = 2; stage <= 8; ++stage) {
        for (int area = 1; area <= 20; ++area) {
            if (!ReadArea(stage, area)) continue;
            for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i) {
                const SpawnEntry& e = g_spawnTable[i];
                if (!wanted.count(e.code)) continue;
                found.insert(e.code);
                const int c = e.x / 32, r = e.y / 32;
                for (const Marker& m : g_markers) {
                    if (!m.present) continue;
                    EXPECT_FALSE(m.x / 32 == c && m.y / 32 == r) << stage << "-" << area;
                }
                bool flies = false;
                for (int f : FLYING) flies = flies || f == e.code;
                if (flies) continue;
                const int below = g_tileLayer[c * LAYER_ROWS + r + 1];
                EXPECT_FALSE(IsPassableTile(below) && !IsOneWayTile(below))
                    << "no floor under " << e.code << " in " << stage << "-" << area;
                EXPECT_TRUE(IsPassableTile(g_tileLayer[c * LAYER_ROWS + r]));
            }
        }
    }
    for (int code : wanted) EXPECT_TRUE(found.count(code)) << code;
}

} // namespace
