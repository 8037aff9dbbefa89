// A walk through stage 1 on the placeholder data: from the start, through the doors, to the goal
// gate, back to the world map with the progress saved.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "flow/door_table.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "support/scenario_steps.h"
#include "sys/keyboard.h"
#include "view/sign_window.h"

namespace {

using scenario::Playing;
using scenario::PutHero;
using scenario::StepUntil;

// Stands the hero in front of a marker (walking comes later) and presses up.
void UseMarker(int index) {
    // Two logic passes first, so the last press of up is over (a press right after a release counts
    // as held).
    harness::StepPasses(2);
    const Marker& m = g_markers[index];
    PutHero(m.x + 16, m.y + 32);
    harness::PressKey(VK_UP_KEY);
    harness::StepPasses(1);
    harness::ReleaseKey(VK_UP_KEY);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(StageWalk, StageOneFromItsStartThroughTheDoorsToTheGoal) {
    const std::string folder = harness::DemoFolderWithOwnSave("stage-walk");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    ASSERT_EQ(g_highestStage, 0u); // a fresh save

    // What the world map does when stage 1 is chosen.
    g_stage = 1;
    StartStage();
    ChangeScene(SCENE_STAGE);
    EXPECT_EQ(g_area, 1u);

    // The welcome text opens as the entry wipe ends; a key closes it.
    ASSERT_TRUE(StepUntil([] { return g_signWindowOpen && g_signWindowState == 1; }));
    EXPECT_EQ(g_signIndex, 13);
    harness::TapKey('Z');
    ASSERT_TRUE(StepUntil(Playing));

    std::set<u32> visited{g_area};
    for (int step = 0; step < 10 && !g_markers[MARKER_GOAL].present; ++step) {
        // The first door that leads somewhere new, else the first door.
        int door = -1;
        for (int i = MARKER_DOOR_FIRST; i <= MARKER_KEY_DOOR; ++i) {
            if (!g_markers[i].present) continue;
            const DoorRow* row = FindDoorRow(g_stage, g_area, i == MARKER_KEY_DOOR ? 16 : u32(i - 15));
            if (!row) continue;
            if (door < 0 || !visited.count(row->targetArea)) door = i;
            if (!visited.count(row->targetArea)) break;
        }
        ASSERT_GE(door, 0) << "area " << g_area << " has neither a door nor the goal";
        const u32 from = g_area;
        UseMarker(door);
        EXPECT_EQ(g_doorNumber, u32(door - 15));
        ASSERT_TRUE(StepUntil([&] { return g_area != from; }))
            << "the door of area " << from << " led nowhere";
        ASSERT_TRUE(StepUntil(Playing)) << "the door of area " << from << " did not finish";
        EXPECT_EQ(g_doorNumber, 0u);
        visited.insert(g_area);
    }
    ASSERT_TRUE(g_markers[MARKER_GOAL].present);
    EXPECT_EQ(g_area, 2u);

    UseMarker(MARKER_GOAL);
    EXPECT_EQ(g_stageCleared, 1);
    EXPECT_EQ(g_highestStage, 1u);
    EXPECT_EQ(g_stage, 2u); // the map moves on to the next stage
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }));

    const std::string save = ReadAll(folder + "SaveData/save.vrk");
    const size_t comma = save.find(',');
    ASSERT_NE(comma, std::string::npos) << "no save file";
    ASSERT_EQ(save.size(), comma + 100);
    EXPECT_EQ(save[comma + 1], '1'); // the highest cleared stage
    EXPECT_EQ(save[comma + 6], '2'); // the stage the map stands on
}

} // namespace
