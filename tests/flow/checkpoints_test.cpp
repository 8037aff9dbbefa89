// Checkpoint rules, the route of stage 41, and where the checkpoint is forgotten.
#include <gtest/gtest.h>

#include "flow/checkpoints.h"
#include "flow/stage_events.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"

namespace {

// One logic pass's checkpoint step in stage s, area a, with the hero's centre at x.
void PassCheckpoint(u32 stage, u32 area, f64 centreX) {
    g_stage = stage;
    g_passStage = stage;
    g_area = area;
    g_playerCenterX = centreX;
    UpdateCheckpoint();
}

} // namespace

TEST(CheckpointTable, HasARuleForEveryStage) {
    ASSERT_EQ(CHECKPOINT_RULE_COUNT, 50);
    const CheckpointRule& s1 = g_checkpointRules[0];
    EXPECT_EQ(s1.kind, CHECKPOINT_AREA_COLUMN);
    EXPECT_EQ(s1.area, 1u);
    EXPECT_EQ(s1.value, 130);
    EXPECT_EQ(g_checkpointRules[12].kind, CHECKPOINT_EVENT_FLAG);
    EXPECT_EQ(g_checkpointRules[12].value, 13);
    EXPECT_EQ(g_checkpointRules[19].kind, CHECKPOINT_NEVER);
    EXPECT_EQ(g_checkpointRules[35].kind, CHECKPOINT_AREA);
    EXPECT_EQ(g_checkpointRules[35].area, 5u);
    EXPECT_EQ(g_checkpointRules[44].value, 260);
    // The last rows: a row left out would shift them and leave an empty row at the end.
    EXPECT_EQ(g_checkpointRules[47].kind, CHECKPOINT_EVENT_FLAG);
    EXPECT_EQ(g_checkpointRules[47].value, 2);
    EXPECT_EQ(g_checkpointRules[48].kind, CHECKPOINT_AREA);
    EXPECT_EQ(g_checkpointRules[48].area, 2u);
    EXPECT_EQ(g_checkpointRules[49].kind, CHECKPOINT_NEVER);
}

TEST(UpdateCheckpoint, TakesTheCheckpointByEachKindOfRule) {
    struct Case {
        u32 stage, area;
        f64 centreX;
        int eventFlag; // set to 1 before the pass; -1 none
        u32 expected;
    };
    const Case cases[] = {
        // The column is the centre over 32, strictly above the threshold: 4160 / 32 = 130.
        {1, 1, 4160, -1, 0},
        {1, 1, 4161, -1, 1},
        {1, 2, 9000, -1, 0},
        {3, 2, 9000, -1, 0},
        {3, 1, 145 * 32 + 0.5, -1, 3},
        {4, 8, 0, -1, 4},
        {4, 7, 0, -1, 0},
        {45, 1, 260 * 32 + 1, -1, 45},
        {13, 5, 0, -1, 0},
        {13, 5, 0, 13, 13},
        {13, 1, 0, 12, 0},
        {37, 3, 0, 4, 37},
        {48, 1, 0, 2, 48},
        {48, 1, 0, 1, 0},
        {20, 1, 99999, -1, 0},
        {38, 2, 0, -1, 0},
        {42, 2, 0, -1, 0},
        {50, 1, 99999, -1, 0},
        {51, 1, 99999, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " area " << c.area << " x " << c.centreX);
        g_checkpointStage = 0;
        for (u8& flag : g_eventFlags) flag = 0;
        if (c.eventFlag >= 0) g_eventFlags[c.eventFlag] = 1;
        PassCheckpoint(c.stage, c.area, c.centreX);
        EXPECT_EQ(g_checkpointStage, c.expected);
    }
}

TEST(UpdateCheckpoint, ForgetsTheCheckpointOfAnotherStageInItsFirstPass) {
    g_checkpointStage = 12;
    PassCheckpoint(11, 1, 100);
    EXPECT_EQ(g_checkpointStage, 0u);
    // The stage's own checkpoint stays.
    g_checkpointStage = 11;
    PassCheckpoint(11, 1, 100);
    EXPECT_EQ(g_checkpointStage, 11u);
    // Stages without a checkpoint still forget another's.
    g_checkpointStage = 5;
    PassCheckpoint(20, 1, 100);
    EXPECT_EQ(g_checkpointStage, 0u);
}

TEST(UpdateCheckpoint, FollowsTheRouteOfStage41OneStepAtATime) {
    struct Step {
        u32 area;
        u32 route;
        u32 checkpoint;
    };
    const Step steps[] = {
        {6, 0, 0},  // area 6 before area 4: nothing
        {10, 0, 0}, // nor area 10
        {4, 1, 0},  {4, 1, 0}, {10, 1, 0}, {6, 2, 0}, {4, 2, 0}, {10, 3, 0}, {6, 3, 0}, {20, 3, 41},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.area);
        PassCheckpoint(41, s.area, 0);
        EXPECT_EQ(g_routeState, s.route);
        EXPECT_EQ(g_checkpointStage, s.checkpoint);
    }
    // The route is kept while stage 41 is left and entered again, and dropped in any other stage.
    PassCheckpoint(41, 1, 0);
    EXPECT_EQ(g_routeState, 3u);
    PassCheckpoint(40, 1, 0);
    EXPECT_EQ(g_routeState, 0u);
    // Area 20 sets the checkpoint whatever the route.
    g_checkpointStage = 0;
    PassCheckpoint(41, 20, 0);
    EXPECT_EQ(g_checkpointStage, 41u);
    EXPECT_EQ(g_routeState, 0u);
}

TEST(UpdateCheckpoint, KeepsTheRulesOfTheStageBeingPlayedWhenAClearAdvancesTheStage) {
    // Stage 5, area 1, column 130: stage 5's rule (above 141) does not hold, stage 6's (above 125)
    // would. The goal in this pass advanced g_stage to 6.
    g_checkpointStage = 0;
    g_stage = 5;
    g_area = 1;
    g_playerCenterX = 130 * 32;
    UpdateStageTimers();
    g_stage = 6;
    g_stageCleared = 1;
    UpdateCheckpoint();
    EXPECT_EQ(g_checkpointStage, 0u);

    // Stage 40 cleared in area 4: stage 41's route does not advance.
    g_stage = 40;
    g_area = 4;
    g_routeState = 0;
    UpdateStageTimers();
    g_stage = 41;
    UpdateCheckpoint();
    EXPECT_EQ(g_routeState, 0u);
}
