// The placeholder stage files against the game's tables: every door, start and sign has its area,
// its tile and its marker, and every stage has a goal gate or a boss.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "flow/door_table.h"
#include "flow/markers.h"
#include "flow/stage_file.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "view/sign_window.h"
#include "world/pickup_list.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

std::string AreaPath(int stage, int area) {
    char name[64];
    std::snprintf(name, sizeof name, "StageData/MAP%02d_%02d.vrk", stage, area);
    return harness::DemoDataFolder() + name;
}

// Reads an area of the demo data; false when it has no file.
bool ReadArea(int stage, int area) {
    const std::string path = AreaPath(stage, area);
    if (std::FILE* f = std::fopen(path.c_str(), "rb"))
        std::fclose(f);
    else
        return false;
    g_playerX = g_playerY = -100000; // far from everything: the reader creates no objects
    return ReadStageFile(path.c_str());
}

u8 Tile(int c, int r) {
    return g_tileLayer[c * LAYER_ROWS + r];
}

// The hero can stand on tile (x, y): it lies in the area, he fits there, and a floor (one-way or
// solid) is under it.
::testing::AssertionResult StandsOn(int x, int y) {
    if (x < 0 || y < 0 || x >= int(g_mapWidth) || y + 1 >= int(g_mapHeight))
        return ::testing::AssertionFailure()
               << "(" << x << ", " << y << ") outside " << g_mapWidth << " x " << g_mapHeight;
    if (Tile(x, y) > TILE_ONE_WAY_LAST || (y > 0 && Tile(x, y - 1) > TILE_ONE_WAY_LAST))
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is inside a block";
    if (Tile(x, y + 1) < TILE_ONE_WAY_FIRST || Tile(x, y + 1) == TILE_OUTSIDE)
        return ::testing::AssertionFailure() << "no floor under (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

TEST(DemoStages, EveryDoorLeadsToATileOfAnAreaThatHasItsFile) {
    std::map<std::pair<int, int>, bool> read;
    for (const DoorRow& row : DOOR_TABLE) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << int(row.stage) << " area " << int(row.area) << " door " << int(row.door));
        ASSERT_TRUE(ReadArea(row.stage, row.area)) << "no file for the door's own area";
        const int marker = row.door == 16 ? MARKER_KEY_DOOR : row.door + 15;
        EXPECT_EQ(g_markers[marker].present, 1) << "the door has no marker";
        ASSERT_TRUE(ReadArea(row.stage, row.targetArea)) << "no file for target area " << int(row.targetArea);
        EXPECT_TRUE(StandsOn(row.tileX, row.tileY));
    }
}

TEST(DemoStages, EveryStartStandsOnAFloor) {
    for (u32 stage = 1; stage <= 50; ++stage) {
        const StageStart& s = g_stageStarts[stage - 1];
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        ASSERT_TRUE(ReadArea(int(stage), int(s.area)));
        EXPECT_TRUE(StandsOn(int(s.tileX), int(s.tileY)));
        ASSERT_TRUE(ReadArea(int(stage), int(s.checkpointArea)));
        EXPECT_TRUE(StandsOn(int(s.checkpointTileX), int(s.checkpointTileY)));
    }
    // Stage 41 also starts where its route got to.
    for (const StageTile& r : g_routeStarts) {
        ASSERT_TRUE(ReadArea(41, int(r.area)));
        EXPECT_TRUE(StandsOn(int(r.tileX), int(r.tileY))) << "area " << r.area;
    }
}

// The stages whose last area is a boss's arena, and the boss's map code.
struct BossArena {
    int stage, area, code;
};
const BossArena BOSS_ARENAS[] = {{4, 9, 160},  {10, 5, 161},  {15, 7, 162},
                                 {27, 4, 164}, {41, 21, 154}, {42, 2, 155}};

const BossArena* ArenaOf(int stage) {
    for (const BossArena& a : BOSS_ARENAS)
        if (a.stage == stage) return &a;
    return nullptr;
}

TEST(DemoStages, EveryStageEndsAtOneGoalGateOrItsBoss) {
    for (int stage = 1; stage <= 50; ++stage) {
        int goals = 0;
        for (int area = 1; area <= 22; ++area)
            if (ReadArea(stage, area) && g_markers[MARKER_GOAL].present) ++goals;
        const BossArena* arena = ArenaOf(stage);
        EXPECT_EQ(goals, arena || stage == 22 || stage == 34 ? 0 : 1)
            << "stage " << stage; // 22, 34: tower, sisters
        if (!arena) continue;
        ASSERT_TRUE(ReadArea(stage, arena->area));
        // The first screen, walled off on the right, holds the boss alone.
        for (int r = 0; r + 2 < int(g_mapHeight); ++r) EXPECT_GT(Tile(19, r), TILE_ONE_WAY_LAST) << r;
        int bosses = 0, others = 0;
        for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i) {
            const SpawnEntry& e = g_spawnTable[i];
            if (e.code == arena->code) ++bosses;
            if (e.code != 0 && e.code != arena->code && e.x < 19 * 32) ++others;
        }
        EXPECT_EQ(bosses, 1) << "stage " << stage;
        EXPECT_EQ(others, 0) << "stage " << stage << ": the arena holds the boss alone";
    }
}

TEST(DemoStages, WhatWouldStandBeyondAnArenaWallStandsInTheAreaBeforeTheArena) {
    for (const BossArena& arena : BOSS_ARENAS) {
        if (arena.stage == 42) continue; // the last boss's arena is a stage of its own
        ASSERT_TRUE(ReadArea(arena.stage, arena.area));
        int beyond = 0;
        for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i)
            if (g_spawnTable[i].code != 0 && g_spawnTable[i].x >= 19 * 32) ++beyond;
        EXPECT_EQ(beyond, 0) << "stage " << arena.stage << ": nothing stands out of the hero's reach";
    }
    // Stage 4's arena share, the aimed cannon, the bumpers, the switch block and a devil kid, stands
    // in area 8, whose last door leads into the arena, between its walls.
    ASSERT_TRUE(ReadArea(4, 8));
    std::map<int, int> columns;
    for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i)
        if (g_spawnTable[i].code != 0) columns[g_spawnTable[i].code] = g_spawnTable[i].x / 32;
    for (int code : {20, 11, 10, 12, 21}) {
        ASSERT_TRUE(columns.count(code)) << "code " << code;
        EXPECT_GT(columns[code], 0) << code;
        EXPECT_LT(columns[code], int(g_mapWidth) - 1) << code;
    }
    EXPECT_EQ(Tile(columns[10] + 1, int(g_mapHeight) - 3 - 3), 176); // a switch tile beside the block
    // No wall stands across the floor on the way there.
    for (int c = 1; c <= columns[12]; ++c) EXPECT_TRUE(IsPassableTile(Tile(c, int(g_mapHeight) - 3))) << c;
}

TEST(DemoStages, EverySignOfTheSignTableStandsInItsArea) {
    for (const SignText& sign : g_signTexts) {
        if (sign.stage == 1 && sign.area == 1 && sign.sign == 13) continue; // the welcome needs no sign
        ASSERT_TRUE(ReadArea(int(sign.stage), int(sign.area))) << sign.stage << "/" << sign.area;
        EXPECT_EQ(g_markers[sign.sign].present, 1) << sign.stage << "/" << sign.area << "/" << sign.sign;
    }
}

TEST(DemoStages, KeyDoorAreasHoldTheSixKeys) {
    for (const DoorRow& row : DOOR_TABLE) {
        if (row.door != 16) continue;
        ASSERT_TRUE(ReadArea(row.stage, row.area));
        std::set<int> keys;
        for (const PickupEntry& e : g_pickupList)
            if (e.code >= 198 && e.code <= 203) keys.insert(e.code);
        EXPECT_EQ(keys.size(), 6u) << "stage " << int(row.stage) << " area " << int(row.area);
    }
}

// The first area a player sees shows both animated front-layer tiles, the grass and the water.
TEST(DemoStages, TheFirstAreaShowsTheFrontLayersGrassAndWater) {
    ASSERT_TRUE(ReadArea(1, 1));
    std::set<int> front;
    for (int c = 0; c < int(g_mapWidth); ++c)
        for (int r = 0; r < int(g_mapHeight); ++r) front.insert(g_frontLayer[c * LAYER_ROWS + r]);
    EXPECT_EQ(front.count(44), 1u) << "no grass";
    EXPECT_EQ(front.count(28), 1u) << "no water";
}

} // namespace
