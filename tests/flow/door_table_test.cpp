// The door table and FollowDoor.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "flow/door_table.h"
#include "flow/markers.h"
#include "flow/stage_session.h"
#include "flow_fixture.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "world/tile_layer.h"

namespace {

// Collects the stages, doors and keys of the whole table in sets, which drop repeats, so their
// sizes count distinct values.
TEST(DoorTable, HoldsEveryRowOfTheDesign) {
    EXPECT_EQ(std::size(DOOR_TABLE), 348u);
    std::set<int> stages, doors;
    std::set<std::tuple<int, int, int>> keys;
    for (const DoorRow& row : DOOR_TABLE) {
        stages.insert(row.stage);
        doors.insert(row.door);
        keys.insert({row.stage, row.area, row.door});
    }
    // 41 stages with doors and the nine listed below without make up the 50 stages.
    EXPECT_EQ(stages.size(), 41u);
    for (int none : {6, 13, 19, 23, 30, 37, 40, 47, 48}) EXPECT_EQ(stages.count(none), 0u) << none;
    // Compares the whole set, so a row with door 12, 13 or 14 fails here as surely as a missing
    // door number.
    EXPECT_EQ(doors, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}));
    // As many distinct keys as rows means no stage, area and door triple occurs twice, so a lookup
    // by these three can match one row at most.
    EXPECT_EQ(keys.size(), 348u); // the key is unique
}

TEST(DoorTable, RowsReadAsTheDesignGivesThem) {
    struct Case {
        u32 stage, area, door;
        int targetArea, x, y;
    };
    // The first case reads: stage 1, area 1, door 1 leads to area 2, tile (3, 347). The stage 14
    // case leads back into its own area 6.
    const Case cases[] = {
        {1, 1, 1, 2, 3, 347}, {1, 2, 1, 1, 293, 347},  {4, 1, 16, 8, 3, 12},   {4, 8, 15, 9, 4, 12},
        {14, 6, 1, 6, 9, 5},  {21, 22, 2, 1, 166, 12}, {36, 5, 6, 1, 42, 297}, {38, 2, 16, 17, 3, 12},
        {41, 19, 1, 2, 1, 2}, {45, 2, 4, 1, 275, 0},   {50, 6, 1, 7, 3, 12},
    };
    for (const Case& c : cases) {
        const DoorRow* row = FindDoorRow(c.stage, c.area, c.door);
        // Stops the test on a missing row, since the lines below read through the pointer.
        ASSERT_NE(row, nullptr) << c.stage << "/" << c.area << "/" << c.door;
        EXPECT_EQ(row->targetArea, c.targetArea) << c.stage << "/" << c.area << "/" << c.door;
        EXPECT_EQ(row->tileX, c.x) << c.stage << "/" << c.area << "/" << c.door;
        EXPECT_EQ(row->tileY, c.y) << c.stage << "/" << c.area << "/" << c.door;
    }
    // Three ways to have no row: door 16 exists in stage 38 but in area 2, stage 6 has no doors,
    // and no stage has a door 12.
    EXPECT_EQ(FindDoorRow(38, 3, 16), nullptr);
    EXPECT_EQ(FindDoorRow(6, 1, 1), nullptr);
    EXPECT_EQ(FindDoorRow(4, 1, 12), nullptr);
}

// The size must be known before FollowDoor runs, because the tests check the hero's feet, top plus
// height, against the bottom edge of the target tile.
void StandardHero() {
    g_playerWidth = 28;
    g_playerHeight = 45;
}

TEST(FollowDoor, EntersTheTargetAreaOnTheTargetTile) {
    const std::string folder = flow_fixture::MakeDataFolder("follow-door");
    flow_fixture::WriteOpenArea(folder, 1, 2);
    StandardHero();
    g_stage = 1;
    g_area = 1;
    g_doorNumber = 1;
    FollowDoor();
    EXPECT_EQ(g_stage, 1u);
    EXPECT_EQ(g_area, 2u);
    EXPECT_EQ(g_playerX, 96.0);                   // 3 x 32
    EXPECT_EQ(g_playerY + g_playerHeight, 11136); // 347 x 32 + 32
    EXPECT_EQ(g_mapWidth, 500u);
    EXPECT_EQ(g_doorNumber, 1u); // cleared by the frame when the entry wipe ends
    EXPECT_EQ(g_quitRequested, 0);
}

TEST(FollowDoor, DoorIntoItsOwnAreaReadsTheAreaAgain) {
    const std::string folder = flow_fixture::MakeDataFolder("follow-door-loop");
    // The first two numbers give the area's size, and no markers follow.
    flow_fixture::WriteText(flow_fixture::StagePath(folder, 20, 1), "40,40,\n\n\n");
    StandardHero();
    g_stage = 20;
    g_area = 1;
    g_doorNumber = 2;
    // A stale width, so that 40 below can only come from reading the file; the area number is 1
    // before and after and proves nothing.
    g_mapWidth = 7;
    g_markers[MARKER_DOOR_FIRST + 1] = Marker{1, 64, 64}; // gone once the file is read again
    FollowDoor();
    EXPECT_EQ(g_area, 1u);
    EXPECT_EQ(g_mapWidth, 40u);
    EXPECT_EQ(g_markers[MARKER_DOOR_FIRST + 1].present, 0);
    EXPECT_EQ(g_playerX, 96.0);
    EXPECT_EQ(g_playerY + g_playerHeight, 29 * 32 + 32);
}

TEST(FollowDoor, DoorWithoutARowLeadsNowhere) {
    flow_fixture::MakeDataFolder("follow-door-none");
    StandardHero();
    g_stage = 38;
    g_area = 3;
    g_doorNumber = 16;
    // Width and position get values that would change if the door were followed.
    g_mapWidth = 7;
    g_playerX = 500;
    FollowDoor();
    EXPECT_EQ(g_area, 3u);
    EXPECT_EQ(g_mapWidth, 7u); // no stage file was read
    EXPECT_EQ(g_playerX, 500.0);
    EXPECT_EQ(g_quitRequested, 0);
}

TEST(FollowDoor, TwoDoorsMayShareATarget) {
    const std::string folder = flow_fixture::MakeDataFolder("follow-door-shared");
    flow_fixture::WriteOpenArea(folder, 4, 1);
    StandardHero();
    for (u32 door : {1u, 2u}) {
        // Set anew on each pass, since FollowDoor leaves the hero in area 1 and the doors tested
        // are those of area 2.
        g_stage = 4;
        g_area = 2;
        g_doorNumber = door;
        FollowDoor();
        EXPECT_EQ(g_area, 1u) << door;
        EXPECT_EQ(g_playerX, 55.0 * 32) << door;
        EXPECT_EQ(g_playerY + g_playerHeight, 12 * 32 + 32) << door;
    }
}

} // namespace
