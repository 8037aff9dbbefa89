// A stage from start to finish through the real frame loop, 16 ms a pass: the entry wipe, the
// freezes, the clear, a death, a door and the ways out of the stage.
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_state.h"
#include "flow/checkpoints.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "flow_fixture.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/sound.h"
#include "view/sign_window.h"

namespace {

// 60 x the stored frame time of 16 ms.
constexpr double kTicksPerPass = 60.0 * double(0.016f);

class StageVisit : public testing::Test {
  protected:
    std::string folder;

    void SetUp() override {
        folder = flow_fixture::MakeDataFolder("stage-visit");
        // Areas of 40 x 20 tiles with the floor from row 13: the start tiles (3, 12) stand on it.
        for (int area : {1, 2}) flow_fixture::WriteFloorArea(folder, 2, area, 40, 20, 13);
        flow_fixture::WriteFloorArea(folder, 4, 1, 40, 20, 13);
        flow_fixture::WriteFloorArea(folder, 4, 8, 40, 20, 13);
        ASSERT_TRUE(harness::Boot(folder));
        ASSERT_EQ(harness::StepPasses(2), 2); // the loading frame, then the title
    }

    // The world map's stage select: stage s, then stage play.
    void Start(u32 stage) {
        g_sceneId = SCENE_WORLD_MAP;
        g_stage = stage;
        StartStage();
        ChangeScene(SCENE_STAGE);
    }

    // Starts stage s and runs the passes of its entry wipe from the world map.
    void StartAndEnter(u32 stage) {
        Start(stage);
        ASSERT_EQ(harness::StepPasses(126), 126);
        ASSERT_EQ(g_stageFrozen, 0);
    }
};

} // namespace

TEST_F(StageVisit, TheEntryWipeFromTheMapKeepsTheStageFrozenFor2000Milliseconds) {
    Start(2);
    // 125 passes are 2000 ms, not above.
    harness::StepPasses(125);
    EXPECT_EQ(g_wipeInActive, 1);
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_clockTicks, 0);
    harness::StepPasses(1);
    EXPECT_EQ(g_wipeInActive, 0);
    EXPECT_EQ(g_stageFrozen, 0);
    EXPECT_EQ(g_clockTicks, 0); // the wipe ended after this pass's logic step
    harness::StepPasses(1);
    EXPECT_DOUBLE_EQ(g_clockTicks, kTicksPerPass);
}

TEST_F(StageVisit, TheClockMetersAndStarFormAdvanceOnlyInLogicPasses) {
    StartAndEnter(2);
    g_playerForm = 25;
    g_staminaGauge = 30;
    const double clock = g_clockTicks;
    // A frame of 121 ms runs no logic; one of 120 ms does.
    harness::StepPasses(1, 121);
    EXPECT_EQ(g_clockTicks, clock);
    EXPECT_EQ(g_staminaGauge, 30);
    EXPECT_EQ(g_starTicks, 0);
    harness::StepPasses(1, 120);
    EXPECT_DOUBLE_EQ(g_clockTicks, clock + 60.0 * double(0.12f));
    EXPECT_DOUBLE_EQ(g_staminaGauge, 30 - 60.0 * double(0.12f));
    EXPECT_DOUBLE_EQ(g_starTicks, 60.0 * double(0.12f));
    // A release pause freezes them all for its 16 ticks: 17 passes.
    const double frozenClock = g_clockTicks;
    const double frozenStar = g_starTicks;
    const double frozenGauge = g_staminaGauge;
    g_releasePause = 1;
    g_stageFrozen = 1;
    harness::StepPasses(16);
    EXPECT_EQ(g_clockTicks, frozenClock);
    EXPECT_EQ(g_starTicks, frozenStar);
    EXPECT_EQ(g_staminaGauge, frozenGauge);
    EXPECT_EQ(g_stageFrozen, 1);
    // Pass 17 ends the pause and runs the logic again.
    harness::StepPasses(1);
    EXPECT_EQ(g_stageFrozen, 0);
    EXPECT_DOUBLE_EQ(g_clockTicks, frozenClock + kTicksPerPass);
    // And the signboard window stops them too.
    g_signWindowOpen = 1;
    const double signClock = g_clockTicks;
    harness::StepPasses(3);
    ASSERT_EQ(g_signWindowOpen, 1);
    EXPECT_EQ(g_clockTicks, signClock);
}

TEST_F(StageVisit, AClearLeadsThroughTheExitWipeToTheWorldMap) {
    StartAndEnter(2);
    g_lives = 5;
    g_checkpointStage = 2;
    g_stageCleared = 1; // the goal gate
    // 150 ticks: 157 passes (156 give 149.76); the exit wipe starts and draws in pass 157.
    harness::StepPasses(156);
    EXPECT_EQ(g_wipeOutActive, 0);
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_checkpointStage, 0u);
    harness::StepPasses(1);
    EXPECT_EQ(g_wipeOutActive, 1);
    EXPECT_EQ(g_wipeMs, 16);
    // Above 700 ms: the 44th call of the wipe.
    harness::StepPasses(42);
    EXPECT_EQ(g_sceneId, u32(SCENE_STAGE));
    harness::StepPasses(1);
    EXPECT_EQ(g_sceneId, u32(SCENE_WORLD_MAP));
    EXPECT_EQ(g_lives, 5);
    EXPECT_EQ(g_stageCleared, 0);
}

TEST_F(StageVisit, ADeathTakesALifeOnTheWayToTheWorldMapAndKeepsTheCheckpoint) {
    StartAndEnter(2);
    g_lives = 6;
    g_checkpointStage = 2;
    g_playerKilled = 1;
    g_stageFrozen = 1;
    harness::StepPasses(156);
    EXPECT_EQ(g_wipeOutActive, 0);
    harness::StepPasses(1);
    EXPECT_EQ(g_wipeOutActive, 1);
    EXPECT_EQ(g_playerDied, 1);
    harness::StepPasses(43);
    EXPECT_EQ(g_sceneId, u32(SCENE_WORLD_MAP));
    EXPECT_EQ(g_lives, 5);
    EXPECT_EQ(g_checkpointStage, 2u);
    g_lives = 9;
    ReadSaveFile((folder + "SaveData/save.vrk").c_str());
    EXPECT_EQ(g_lives, 5);
}

TEST_F(StageVisit, AGameOverReturnsToTheTitleAndForgetsTheCheckpoint) {
    StartAndEnter(2);
    g_lives = 0;
    g_checkpointStage = 2;
    g_playerFell = 1;
    g_stageFrozen = 1;
    // 380 ticks: 396 passes (395 give 379.2), then 44 of the exit wipe.
    harness::StepPasses(395);
    EXPECT_EQ(g_gameOver, 1);
    EXPECT_EQ(g_wipeOutActive, 0);
    harness::StepPasses(1);
    EXPECT_EQ(g_wipeOutActive, 1);
    harness::StepPasses(43);
    EXPECT_EQ(g_sceneId, u32(SCENE_TITLE));
    EXPECT_EQ(g_checkpointStage, 0u);
    EXPECT_EQ(g_gameOver, 0);
}

TEST_F(StageVisit, ADoorLeadsThroughBothWipesIntoItsArea) {
    StartAndEnter(4);
    g_keyCount = 2;
    g_doorNumber = 16; // the six-key door, just opened

    g_keyDoorOpened = 1;
    // 60 ticks: 63 passes (62 give 59.52) of shaking, then the exit wipe.
    harness::StepPasses(62);
    EXPECT_EQ(g_wipeOutActive, 0);
    harness::StepPasses(1);
    EXPECT_EQ(g_wipeOutActive, 1);
    harness::StepPasses(43);
    EXPECT_EQ(g_wipeOutActive, 0);
    // Stage 4 area 1 door 16 leads to area 8; the visit keeps its keys, the area starts afresh.
    EXPECT_EQ(g_area, 8u);
    EXPECT_EQ(g_wipeInActive, 1);
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_keyDoorOpened, 0);
    EXPECT_EQ(g_keyCount, 2u);
    EXPECT_EQ(g_sceneId, u32(SCENE_STAGE));
    // The door's entry wipe: above 650 ms, 41 passes.
    harness::StepPasses(40);
    EXPECT_EQ(g_stageFrozen, 1);
    harness::StepPasses(1);
    EXPECT_EQ(g_stageFrozen, 0);
    EXPECT_EQ(g_doorNumber, 0u);
}

TEST_F(StageVisit, ABossClearLeadsToItsStoryScene) {
    struct Case {
        u8* boss;
        u32 scene;
    };
    const Case cases[] = {{&g_fatherDefeated, SCENE_FATHER_DEFEATED}, {&g_lastBossDefeated, SCENE_ENDING}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        StartAndEnter(2);
        *c.boss = 1;
        g_stageCleared = 1;
        // The exit wipe starts in the first pass of the clear and ends in its 44th.
        harness::StepPasses(1);
        EXPECT_EQ(g_wipeOutActive, 1);
        harness::StepPasses(43);
        EXPECT_EQ(g_sceneId, c.scene);
    }
}

TEST_F(StageVisit, ADeathDuringAReleaseIsRunWithTheStageFrozen) {
    StartAndEnter(2);
    g_lives = 3;
    g_releasePause = 1;
    g_playerFell = 1;
    g_stageFrozen = 1;
    const double clock = g_clockTicks;
    for (int pass = 0; pass < 17 + 157 && !g_wipeOutActive; ++pass) {
        harness::StepPasses(1);
        ASSERT_EQ(g_stageFrozen, 1) << "pass " << pass + 1;
    }
    EXPECT_EQ(g_clockTicks, clock); // no logic pass ran for the dead hero
    EXPECT_EQ(g_wipeOutActive, 1);
    EXPECT_EQ(g_playerDied, 1);
}
