// Stage 1 of the placeholder data as a player sees it: the display over the stage, the start
// banner, and the pause page with its quit prompt on a cleared stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/frame_dispatch.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "support/harness.h"
#include "support/scenario_steps.h"
#include "sys/keyboard.h"
#include "sys/record.h"
#include "view/pause_control.h"
#include "view/sign_window.h"
#include "view/view_fixture.h"

namespace {

using scenario::Playing;
using scenario::StepUntil;

// Boots and enters stage 1 as the world map does.
void EnterStageOne(u32 highestStage) {
    ASSERT_TRUE(harness::Boot(harness::DemoFolderWithOwnSave("stage-view")));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    g_highestStage = highestStage;
    g_stage = 1;
    StartStage();
    ChangeScene(SCENE_STAGE);
}

bool FooterDrawn() {
    g_sysRecord.Clear();
    g_sysRecord.enabled = true;
    harness::StepPasses(1);
    g_sysRecord.enabled = false;
    return std::any_of(g_sysRecord.blits.begin(), g_sysRecord.blits.end(), [](const SysBlitRecord& b) {
        return b.drawn && b.src == g_pictures[PIC_TITLE_2].surface && b.x == 420 && b.y == 442;
    });
}

TEST(StageView, StageOnePlayingAndPaused) {
    EnterStageOne(0);
    // Space during the entry wipe does nothing: the stage is frozen.
    ASSERT_TRUE(StepUntil([] { return g_wipeMs > 300; }));
    harness::TapKey(VK_SPACE_KEY);
    EXPECT_EQ(g_infoPanelState, 0u);
    EXPECT_EQ(g_paused, 0);
    // The start banner shows whole between 1450 and 1500 ms.
    ASSERT_TRUE(StepUntil([] { return g_wipeMs > 1450; }));
    harness::StepPasses(1); // drawn before the wipe's time moves on
    SaveScreenshot("stage1-start-banner.png");

    // The welcome text greets a new player; Space closes the window and does not open the page.
    ASSERT_TRUE(StepUntil([] { return g_signWindowOpen && g_signWindowState == 1; }));
    harness::TapKey(VK_SPACE_KEY);
    EXPECT_EQ(g_signWindowState, 2u);
    ASSERT_TRUE(StepUntil(Playing));
    harness::StepPasses(5);
    EXPECT_EQ(g_infoPanelState, 0u);
    harness::StepPasses(30);
    SaveScreenshot("stage1-playing.png");
    // The bare hero: the left meter shows only empty cells, the right one the full soul power.
    EXPECT_EQ(harness::Pixel(40, 40), SysRgb565(50, 45, 60));
    EXPECT_NE(harness::Pixel(140, 40), SysRgb565(50, 45, 60));

    g_sysRecord.Clear();
    g_sysRecord.enabled = true;
    harness::TapKey(VK_SPACE_KEY);
    g_sysRecord.enabled = false;
    EXPECT_EQ(g_infoPanelState, 1u);
    EXPECT_EQ(g_paused, 1);
    EXPECT_NE(std::find(g_sysRecord.sounds.begin(), g_sysRecord.sounds.end(), g_sounds[SND_PAGE_A]),
              g_sysRecord.sounds.end());
    ASSERT_TRUE(StepUntil([] { return g_infoPanelState == 2u; }, 40));
    const f64 clock = g_clockTicks;
    harness::StepPasses(10);
    EXPECT_EQ(g_clockTicks, clock); // the stage stands still behind the page
    SaveScreenshot("stage1-paused.png");
    EXPECT_FALSE(FooterDrawn()); // never cleared: no quit prompt
    harness::TapKey('C');
    harness::StepPasses(2);
    EXPECT_EQ(g_sceneId, SCENE_STAGE);

    harness::TapKey(VK_SPACE_KEY);
    EXPECT_EQ(g_infoPanelState, 3u);
    ASSERT_TRUE(StepUntil([] { return g_infoPanelState == 0u; }, 40));
    EXPECT_EQ(g_paused, 0);
    harness::StepPasses(2);
    EXPECT_GT(g_clockTicks, clock);
}

TEST(StageView, ReleaseButtonOnTheClearedStagesPageReturnsToTheWorldMap) {
    EnterStageOne(1);
    ASSERT_TRUE(StepUntil(Playing));
    harness::TapKey(VK_SPACE_KEY);
    ASSERT_TRUE(StepUntil([] { return g_infoPanelState == 2u; }, 40));
    // The quit prompt blinks, 20 ticks on and 20 off.
    bool on = false, off = false;
    for (int i = 0; i < 60; ++i) (FooterDrawn() ? on : off) = true;
    EXPECT_TRUE(on);
    EXPECT_TRUE(off);
    SaveScreenshot("stage1-paused-cleared.png");
    harness::TapKey('C');
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }, 10));
    EXPECT_EQ(g_infoPanelState, 0u);
    EXPECT_EQ(g_paused, 0);
}

} // namespace
