// An air force squadron in a placeholder stage, through the real frame loop: the hero walks right,
// the leader's cell comes into view, and its companions take run-time entries of their own in
// formation ahead of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "actors/air_force_kids.h"
#include "flow/frame_dispatch.h"
#include "flow/stage_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "view/sign_window.h"
#include "world/spawn_table.h"

namespace {

// The first stage whose starting area holds a five-kid squadron, or 0.
u32 StageWithASquadron() {
    for (u32 stage = 2; stage <= 50; ++stage) {
        char name[64];
        std::snprintf(name, sizeof name, "StageData/MAP%02u_%02u.vrk", stage, g_stageStarts[stage - 1].area);
        g_playerX = g_playerY = -100000; // far from everything: the reader creates no objects
        if (!ReadStageFile((harness::DemoDataFolder() + name).c_str())) continue;
        for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i)
            if (g_spawnTable[i].code == OBJ_AIR_FORCE_KID_V5) return stage;
    }
    return 0;
}

TEST(FliersInStage, ASquadronLeaderBringsItsFourCompanionsWhenItComesIntoView) {
    const u32 stage = StageWithASquadron();
    ASSERT_NE(stage, 0u) << "no stage starts in an area with a squadron";
    ASSERT_TRUE(harness::Boot(harness::DemoFolderWithOwnSave("fliers-in-stage")));
    ASSERT_EQ(harness::StepPasses(2), 2);
    g_stage = stage;
    StartStage();
    ChangeScene(SCENE_STAGE);
    harness::PressKey(VK_RIGHT_KEY);
    const AirForceKid* leader = nullptr;
    int leaderSlot = -1;
    for (int pass = 0; pass < 3000 && !leader; ++pass) {
        if (g_signWindowOpen) harness::TapKey('Z');
        g_invulnerable = 1, g_invulnerableTicks = 0; // the walk is about the squadron, not his health
        ASSERT_EQ(harness::StepPasses(1), 1);
        ASSERT_EQ(g_sceneId, u32(SCENE_STAGE));
        for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i)
            if (g_spawnTable[i].code == OBJ_AIR_FORCE_KID_V5 && LiveActor(i)) {
                leader = static_cast<const AirForceKid*>(LiveActor(i));
                leaderSlot = i;
            }
    }
    harness::ReleaseKey(VK_RIGHT_KEY);
    ASSERT_NE(leader, nullptr) << "the squadron never came into view";
    EXPECT_EQ(leader->variant, 5);
    // Its companions fly ahead of it in the entries after the run-time cursor's start, in order.
    const i32 lx = i32(leader->prevX), ly = g_spawnTable[leaderSlot].y + 2;
    const int dx[4] = {128, 64, 64, 128}, dy[4] = {-128, -64, 64, 128};
    const i32 ahead = leader->facing ? -1 : 1;
    int found = 0;
    for (int k = 0; k < 4; ++k)
        for (int i = STAGE_SPAWN_ENTRIES; i < SPAWN_TABLE_SIZE; ++i) {
            const SpawnEntry& e = g_spawnTable[i];
            if (e.active && e.code == OBJ_AIR_FORCE_KID_V1 &&
                e.x == g_spawnTable[leaderSlot].x + ahead * dx[k] && e.y == ly + dy[k]) {
                ++found;
                break;
            }
        }
    EXPECT_EQ(found, 4) << "leader at " << lx << ", " << ly;
}

} // namespace
