// The end of the game on the placeholder data: the hero comes into the last boss's arena, the intro
// plays over the long entry wipe, the depth assault runs, the last hit on a real eye starts the
// defeat show, the stage clears into the ending, confirm turns the ending's pages, and the credits
// roll to the still picture, where confirm ends the program. For a scripted fight the hits left are
// set to one, so that the depth assault comes first, and the open real eye is hit directly.
#include <gtest/gtest.h>

#include "bosses/boss_state.h"
#include "bosses/fear_core.h"
#include "bosses/heart_of_fear.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/save_file.h"
#include "flow/stage_events_fixture.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "platform/sound.h"
#include "support/scenario_steps.h"
#include "scenes/credits_scene.h"
#include "scenes/ending_scene.h"
#include "scenes/story_scenes.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "view/backdrop.h"
#include "view/view_fixture.h"
#include "world/spawn_table.h"

namespace {

using scenario::EnterDoor;
using scenario::Playing;
using scenario::StepUntil;

HeartOfFear* Controller() {
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && e.object)
            if (auto* h = dynamic_cast<HeartOfFear*>(e.object)) return h;
    return nullptr;
}

FearCore* OpenRealEye() {
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && e.object && !e.defeated)
            if (auto* c = dynamic_cast<FearCore*>(e.object))
                if (c->variant == 1 && c->coreState == CORE_OPEN) return c;
    return nullptr;
}

// Keeps the hero from harm for a pass (the scripted fight tests the boss, not the dodging).
void GuardedPass() {
    g_invulnerable = 1;
    g_invulnerableTicks = 0;
    harness::StepPasses(1);
}

TEST(EndingPlaythrough, TheLastBossFallsTheEndingIsToldAndTheCreditsEndTheGame) {
    const std::string folder = harness::DemoFolderWithOwnSave("ending-playthrough");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));

    // What the world map does when stage 42 is chosen.
    g_highestStage = 41;
    g_playerForm = 0;
    for (u8& f : g_formSeen) f = 0;
    g_stage = 42;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_TRUE(StepUntil(Playing));
    harness::StepPasses(2);
    ASSERT_TRUE(EnterDoor(MARKER_DOOR_FIRST + 14));

    // The intro: the face has come down by 6800 ms of the wipe and its eye blinks later.
    ASSERT_TRUE(StepUntil([] { return g_area == 2u && g_wipeInActive && g_wipeMs > 7000; }));
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->introDrop, 280);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_BOSS3));
    SaveScreenshot("ending-1-intro.png");
    ASSERT_TRUE(StepUntil(Playing, 1000));

    // One hit left: the depth assault is the first special and starts once nothing runs.
    g_fearCoreHitsLeft = 1;
    for (int pass = 0;
         pass < 5000 && !(Controller()->special == FEAR_SPECIAL_DEPTH && Controller()->specialTicks > 600);
         ++pass)
        GuardedPass();
    ASSERT_EQ(Controller()->special, FEAR_SPECIAL_DEPTH);
    EXPECT_EQ(g_backdropKind, 27u);
    EXPECT_GE(g_finalBattlePhase, 8u);
    int rings = 0;
    for (int i = 0; i < 8; ++i) rings += g_depthActive[i] == 1;
    EXPECT_GT(rings, 0);
    SaveScreenshot("ending-2-depth-assault.png");

    // The last hit on the next open real eye.
    for (int pass = 0; pass < 20000 && !g_bossDefeated; ++pass) {
        if (FearCore* eye = OpenRealEye()) {
            EXPECT_EQ(eye->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
        }
        GuardedPass();
    }
    ASSERT_EQ(g_bossDefeated, 1);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    ASSERT_TRUE(StepUntil([] { return Controller() && Controller()->showTicks > 500; }, 1000));
    EXPECT_GT(Controller()->blastCount, 10);
    SaveScreenshot("ending-3-defeat-show.png");

    // The show clears the stage after 1300 ticks; the exit wipe leads into the ending.
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_ENDING; }, 2000));
    EXPECT_EQ(g_highestStage, 42u);
    EXPECT_EQ(g_stage, 42u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(g_formSeen[i], 1) << i;

    // The ending: its pages turned with Enter as they come.
    int pages = 0;
    for (int pass = 0; pass < 20000 && g_sceneId == SCENE_ENDING; ++pass) {
        const bool waiting = g_storyPage < u32(ENDING_STEP_COUNT) &&
                             g_endingScript.steps[g_storyPage].kind == STORY_WAIT && g_sceneTicks > 30;
        if (!waiting) {
            harness::StepPasses(1);
            continue;
        }
        if (g_storyPage == 13) SaveScreenshot("ending-4-story.png");
        const u32 page = g_storyPage;
        harness::TapKey(VK_RETURN_KEY);
        harness::StepPasses(2); // up again before the next press
        pages += g_storyPage == page + 1;
    }
    EXPECT_EQ(pages, 16);
    ASSERT_EQ(g_sceneId, SCENE_CREDITS);

    // The credits roll over the stage backdrops, then the still picture; confirm quits only
    // after tick 6500.
    ASSERT_TRUE(StepUntil([] { return g_sceneTicks2 > 1600; }, 3000));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_ENDING2));
    EXPECT_EQ(g_backdropKind, 1u);
    SaveScreenshot("ending-5-credits.png");
    ASSERT_TRUE(StepUntil([] { return g_sceneTicks2 > 6400; }, 6000));
    EXPECT_EQ(g_storySlide, CREDITS_ROLL_END);
    SaveScreenshot("ending-6-still-picture.png");
    harness::TapKey(VK_RETURN_KEY);
    harness::StepPasses(2);
    EXPECT_FALSE(harness::LoopEnded());
    EXPECT_EQ(g_sceneId, SCENE_CREDITS);
    ASSERT_TRUE(StepUntil([] { return g_sceneTicks2 > 6500; }, 200));
    harness::TapKey(VK_RETURN_KEY);
    harness::StepPasses(3);
    EXPECT_TRUE(harness::LoopEnded());
}

} // namespace
