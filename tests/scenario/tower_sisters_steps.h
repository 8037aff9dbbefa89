// What the scenarios of the tower and the sisters share: the way into a stage's last area through
// its last door, finding an actor of a class, the hero's bone in flight, and the saved progress.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "support/scenario_steps.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

namespace tower_sisters {

// Boots the demo data in `folder` and does what the world map does when `stage` is chosen by a
// devil kid who passed its checkpoint (in `checkpointArea`); then the hero takes the last door.
// Fatal failures leave stage play wherever it got to.
inline void EnterBossArea(const std::string& folder, u32 stage, u32 checkpointArea, u32 bossArea) {
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(scenario::StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    g_highestStage = stage - 1;
    g_playerForm = FORM_DEVIL_KID;
    g_checkpointStage = stage;
    g_stage = stage;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_EQ(g_area, checkpointArea);
    ASSERT_TRUE(scenario::StepUntil(scenario::Playing));
    harness::StepPasses(2);
    ASSERT_TRUE(scenario::EnterDoor(MARKER_DOOR_FIRST + 14));
    ASSERT_TRUE(scenario::StepUntil([bossArea] { return g_area == bossArea && scenario::Playing(); }));
    EXPECT_EQ(g_markers[MARKER_GOAL].present, 0); // the boss is the way out
}

// The first live actor of class T that passes `keep`.
template <class T, class Keep> T* Find(Keep keep) {
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && !e.defeated && e.object)
            if (auto* p = dynamic_cast<T*>(e.object); p && keep(*p)) return p;
    return nullptr;
}
template <class T> T* Find() {
    return Find<T>([](const T&) { return true; });
}

inline bool HeroBoneInFlight() {
    for (const ShotSlot& s : g_shotRing)
        if (s.shot && s.shot->owner == 1 && !s.removeMark) return true;
    return false;
}

// Throws a bone from the current spot toward the right (or the left).
inline void ThrowBone(bool right) {
    const int forward = right ? VK_RIGHT_KEY : VK_LEFT_KEY;
    harness::PressKey(forward);
    harness::StepPasses(1); // held from the next pass on
    harness::TapKey('Z');
    harness::ReleaseKey(forward);
}

// After the boss's defeat: the stage is cleared to the victory music within `limit` passes, the
// highest stage becomes this one and the map moves on to the next; back on the world map, the save
// file holds both (one character each, from '0').
inline void ExpectClearedAndSaved(const std::string& folder, u32 stage, int limit) {
    ASSERT_TRUE(scenario::StepUntil([] { return g_stageCleared == 1; }, limit));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    EXPECT_EQ(g_highestStage, stage);
    EXPECT_EQ(g_stage, stage + 1);
    ASSERT_TRUE(scenario::StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }, 1200));
    std::ifstream in(folder + "SaveData/save.vrk", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string save = s.str();
    const size_t comma = save.find(',');
    ASSERT_NE(comma, std::string::npos) << "no save file";
    ASSERT_EQ(save.size(), comma + 100);
    EXPECT_EQ(save[comma + 1], char('0' + stage));     // the highest cleared stage
    EXPECT_EQ(save[comma + 6], char('0' + stage + 1)); // the stage the map stands on
}

} // namespace tower_sisters
