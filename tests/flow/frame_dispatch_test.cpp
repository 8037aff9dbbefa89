// The frame dispatcher: the loading frame, start-up, the stage-play frame and the global keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/frame_dispatch.h"
#include "flow/game_lifecycle.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "platform/app_shell.h"
#include "platform/buttons.h"
#include "scenes/title_scene.h"
#include "support/harness.h"
#include "sys/record.h"
#include "view/pause_control.h"
#include "view/sign_window.h"

namespace {

// Names of the steps in the order they ran. A test clears it just before the pass it wants to look
// at.
std::vector<std::string> g_trace;

// The step's index is a template argument, so every table entry gets a function of its own that
// needs no arguments to know which step it stands for.
template <int I> void RecordLogic() {
    g_trace.push_back(std::string("logic:") + g_stageLogicSteps[I].name);
}
template <int I> void RecordDraw() {
    g_trace.push_back(std::string("draw:") + g_stageDrawSteps[I].name);
}

// The fold expression assigns one recorder per index. Only run is replaced; the name stays in the
// table and is what the recorder writes down.
template <int... I> void InstallLogic(std::integer_sequence<int, I...>) {
    ((g_stageLogicSteps[I].run = &RecordLogic<I>), ...);
}
template <int... I> void InstallDraw(std::integer_sequence<int, I...>) {
    ((g_stageDrawSteps[I].run = &RecordDraw<I>), ...);
}

void InstallTracing() {
    InstallLogic(std::make_integer_sequence<int, STAGE_LOGIC_STEP_COUNT>{});
    InstallDraw(std::make_integer_sequence<int, STAGE_DRAW_STEP_COUNT>{});
}

// The first pass shows the loading text and the second starts the game up. An ASSERT that fails in
// here ends this helper, not the test that called it.
void BootToTitle() {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("dispatch")));
    ASSERT_EQ(harness::StepPasses(2), 2);
}

// Stage play with nothing frozen, paused or open.
void EnterOpenStagePlay() {
    // Call this after BootToTitle: start-up sets the scene to the title and would undo the scene
    // chosen here.
    InstallTracing();
    g_sceneId = SCENE_STAGE;
    g_stageFrozen = 0;
    g_paused = 0;
    g_signWindowOpen = 0;
    g_infoPanelState = 0;
}

} // namespace

TEST(Dispatcher, FirstPassDrawsOnlyTheLoadingText) {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("loading")));
    g_sysRecord.enabled = true;
    harness::StepPasses(1);
    ASSERT_EQ(g_sysRecord.texts.size(), 1u);
    const SysTextRecord& t = g_sysRecord.texts[0];
    EXPECT_EQ(t.text, "NOW LOADING...");
    EXPECT_EQ(t.x, 470);
    EXPECT_EQ(t.y, 450);
    EXPECT_EQ(t.height, 20);
    // With components of at most 255 the sum 765 is reached only when all three are 255, which is
    // white.
    EXPECT_EQ(t.r + t.g + t.b, 3 * 255);
    EXPECT_TRUE(g_sysRecord.blits.empty());
    // Start-up waits for the second pass, so the text is on the screen before that work begins.
    EXPECT_EQ(g_startedUp, 0);
}

TEST(Dispatcher, SecondPassStartsUpOnceAndRunsTheTitle) {
    BootToTitle();
    EXPECT_EQ(g_startedUp, 1);
    EXPECT_EQ(g_sceneId, u32(SCENE_TITLE));
    // A second start-up would reset to the title again.
    g_sceneId = 99;
    harness::StepPasses(3);
    EXPECT_EQ(g_sceneId, 99u);
}

TEST(Dispatcher, StagePlayRunsItsStepsInOrderOnlyInShortFrames) {
    BootToTitle();
    EnterOpenStagePlay();
    // The order is part of the expectation: the vectors are compared whole, so a step that is
    // moved, missing or run twice fails the test.
    const std::vector<std::string> logic = {
        "UpdateStageTimers",       "UpdateButtons",        "UpdatePlayer",       "UpdateActors",
        "CollidePlayerWithActors", "ResolvePlayerMove",    "UpdateShots",        "ResolveShotHits",
        "ResolvePlayerHitBoxes",   "ResolveActorHitBoxes", "UpdateSpawnTable",   "UpdateEffects",
        "UpdatePickups",           "CollectPickups",       "SpawnPickupsInView", "CheckMarkers",
        "UpdateScreenShake",       "RunStageEvents",       "UpdateCheckpoint"};
    const std::vector<std::string> draw = {
        "DrawBackdrop", "DrawTileLayer",  "DrawMarkers",    "DrawPickups",           "DrawActors",
        "DrawShots",    "DrawPlayer",     "DrawFrontLayer", "DrawAtmosphereOverlay", "DrawEffects",
        "DrawHud",      "DrawSignWindow", "DrawInfoPanel"};
    std::vector<std::string> both, drawOnly;
    for (const auto& n : logic) both.push_back("logic:" + n);
    for (const auto& n : draw) both.push_back("draw:" + n), drawOnly.push_back("draw:" + n);

    g_trace.clear();
    // The second argument is the frame time in milliseconds: 120 is the longest whole number that
    // still runs the logic, 121 the shortest that skips it.
    harness::StepPasses(1, 120);
    EXPECT_EQ(g_trace, both);

    g_trace.clear();
    harness::StepPasses(1, 121);
    EXPECT_EQ(g_trace, drawOnly);

    // Paused, frozen or behind a signboard: drawing only.
    for (u8* flag : {&g_paused, &g_stageFrozen, &g_signWindowOpen}) {
        *flag = 1;
        g_trace.clear();
        // 16 ms is well under the limit, so the flag alone accounts for the missing logic steps.
        // Each flag is put back to 0, so the next one is tested by itself.
        harness::StepPasses(1, 16);
        EXPECT_EQ(g_trace, drawOnly);
        *flag = 0;
    }
}

TEST(Dispatcher, FrameLimitComparesTheFloatWithTheDoubleConstant) {
    // float(0.12) is just below 0.12; float(0.121) is above it.
    EXPECT_TRUE(f32(120 / 1000.0) <= LOGIC_FRAME_LIMIT);
    EXPECT_FALSE(f32(121 / 1000.0) <= LOGIC_FRAME_LIMIT);
}

TEST(Dispatcher, ReleaseOnThePausePageLeavesOnlyAClearedStage) {
    BootToTitle();
    EnterOpenStagePlay();
    g_paused = 1;
    g_infoPanelState = 2;
    // Stage 3 lies beyond the highest cleared stage 2, so the first press must not leave it.
    // Raising g_highestStage to 3 is what lets the second press through.
    g_stage = 3;
    g_highestStage = 2;
    harness::PressKey('C');
    harness::StepPasses(1, 500); // runs whatever the frame time
    harness::ReleaseKey('C');
    harness::StepPasses(2, 16); // released, then up: the next press reads as a press again
    EXPECT_EQ(g_sceneId, u32(SCENE_STAGE));
    g_highestStage = 3;
    // Set so that the check below can see it cleared on the way to the world map.
    g_playerDied = 1;
    harness::PressKey('C');
    harness::StepPasses(1, 500);
    EXPECT_EQ(g_playerDied, 0);
    EXPECT_EQ(g_leaveStage, 0); // set and handled in the same frame
    EXPECT_EQ(g_sceneId, u32(SCENE_WORLD_MAP));
}

TEST(Dispatcher, StageEventsDoNotRunInThePassThatClearsTheStage) {
    BootToTitle();
    EnterOpenStagePlay();
    // Step 15 is CheckMarkers and RunStageEvents is step 17, so the flag goes up in the middle of
    // the logic steps and must stop a later step of the same pass.
    g_stageLogicSteps[15].run = [] { g_stageCleared = 1; }; // the goal gate
    g_stageCleared = 0;
    g_trace.clear();
    harness::StepPasses(1, 16);
    for (const std::string& step : g_trace) EXPECT_NE(step, "logic:RunStageEvents");
}

TEST(Dispatcher, EscAndQQuitOnceWithNoFurtherPass) {
    // 27 is the key code of Esc; letter keys use the code of their capital.
    for (int key : {27, int('Q')}) {
        BootToTitle();
        harness::PressKey(key);
        harness::PressKey(key);
        harness::PressKey('R'); // keys after the quit reach nothing
        // The result is the number of passes that ran: none of the three, since the quit came
        // before the first.
        EXPECT_EQ(harness::StepPasses(3), 0);
        EXPECT_TRUE(harness::LoopEnded());
        EXPECT_EQ(g_quitRequested, 2);
        // Cleared so that the boot for the next key does not start with a quit already requested.
        g_quitRequested = 0;
    }
}

TEST(Dispatcher, QuitDuringAPassLetsThePassFinish) {
    BootToTitle();
    EnterOpenStagePlay();
    // Step 0 is DrawBackdrop, so twelve draw steps are still to come when the quit is requested.
    g_stageDrawSteps[0].run = [] { QuitGame(); };
    g_trace.clear();
    // Three passes are asked for and one runs: the pass with the quit is finished, the next is not
    // begun.
    EXPECT_EQ(harness::StepPasses(3), 1);
    EXPECT_TRUE(harness::LoopEnded());
    EXPECT_EQ(g_trace.back(), "draw:DrawInfoPanel");
}

TEST(Dispatcher, RAndF12ReturnToTheTitleFromAnyScene) {
    // 123 is the key code of F12.
    for (int key : {int('R'), 123}) {
        for (u32 scene : {u32(SCENE_WORLD_MAP), u32(SCENE_STAGE), u32(SCENE_CREDITS)}) {
            BootToTitle();
            g_sceneId = scene;
            // Any value other than -80 would do: finding -80 afterwards shows that the title was
            // set up afresh, not just that the scene number changed.
            g_titleDropY = 12.0;
            harness::TapKey(key);
            EXPECT_EQ(g_sceneId, u32(SCENE_TITLE)) << key << " in scene " << scene;
            EXPECT_EQ(g_titleDropY, -80.0);
        }
    }
}
