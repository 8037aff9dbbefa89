// What the scenario tests do between key presses: step until something holds, tell whether stage
// play runs, stand the hero somewhere, go through a door.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "view/sign_window.h"

namespace scenario {

// Runs passes until done() holds; false if it never does within the limit or before the message
// loop ends.
template <typename Done> bool StepUntil(Done done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (harness::StepPasses(1) != 1) return done();
    }
    return done();
}

// Stage play runs: no wipe, no freeze, no signboard.
inline bool Playing() {
    return g_sceneId == SCENE_STAGE && !g_stageFrozen && !g_wipeInActive && !g_signWindowOpen;
}

// Boots on the demo data with a save folder of its own and starts stage 1 as the world map does,
// past its welcome text; the program folder goes to folderOut when asked for.
inline void StartStageOne(const char* name, std::string* folderOut = nullptr) {
    const std::string folder = harness::DemoFolderWithOwnSave(name);
    if (folderOut) *folderOut = folder;
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    g_stage = 1;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_TRUE(StepUntil([] { return g_signWindowOpen && g_signWindowState == 1; }));
    harness::TapKey('Z');
    ASSERT_TRUE(StepUntil(Playing));
}

// Stands the hero at rest with his left edge at x and his feet on `bottom` (walking comes later).
inline void PutHero(f64 x, f64 bottom) {
    g_playerX = g_playerPrevX = x;
    g_playerY = g_playerPrevY = bottom - g_playerHeight;
    g_playerCenterX = g_playerX + g_playerWidth / 2;
    g_playerCenterY = g_playerY + g_playerHeight / 2;
    g_playerVX = g_playerVY = 0;
}

// Stands the hero in front of door marker `door` and presses up for one pass; false (nothing done)
// when the area has no such door. Where the view scrolls by itself, it is brought to the door as
// well, as the area's scrolling would bring it there before the hero could reach the door.
inline bool EnterDoor(int door) {
    const Marker& m = g_markers[door];
    if (m.present != 1) return false;
    PutHero(m.x + 16, m.y + 32);
    if (g_autoScroll) {
        g_cameraX = m.x + 32;
        g_cameraY = m.y;
    }
    harness::PressKey(VK_UP_KEY);
    harness::StepPasses(1);
    harness::ReleaseKey(VK_UP_KEY);
    return true;
}

} // namespace scenario
