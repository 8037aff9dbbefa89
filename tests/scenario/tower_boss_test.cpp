// The boss of world 4 on the placeholder data: the hero, as a devil kid, comes into the tower's
// area of stage 22 through its last door, climbs to the crown, beats the core with thrown bones,
// and the stage is cleared and saved on the way back to the world map.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bosses/boss_state.h"
#include "bosses/occult_tower.h"
#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/stage_events_fixture.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_damage.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "scenario_steps.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

namespace {

using scenario::Playing;
using scenario::PutHero;
using scenario::StepUntil;

template <class T> T* Find() {
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && e.object)
            if (auto* p = dynamic_cast<T*>(e.object)) return p;
    return nullptr;
}

OccultTowerPart* Core() {
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && !e.defeated && e.object)
            if (auto* p = dynamic_cast<OccultTowerPart*>(e.object); p && p->variant == TOWER_CORE_VARIANT)
                return p;
    return nullptr;
}

bool HeroBoneInFlight() {
    for (const ShotSlot& s : g_shotRing)
        if (s.shot && s.shot->owner == 1 && !s.removeMark) return true;
    return false;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TowerBoss, TheHeroClimbsTheTowerBeatsItsCoreAndTheStageIsClearedAndSaved) {
    const std::string folder = events_fixture::DemoFolder("tower-boss");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));

    // What the world map does when stage 22 is chosen by a devil kid who passed its checkpoint.
    g_highestStage = 21;
    g_playerForm = FORM_DEVIL_KID;
    g_checkpointStage = 22;
    g_stage = 22;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_EQ(g_area, 2u);
    ASSERT_TRUE(StepUntil(Playing));

    // The last door leads to the foot of the tower.
    harness::StepPasses(2);
    const Marker& door = g_markers[MARKER_DOOR_FIRST + 14];
    ASSERT_EQ(door.present, 1);
    PutHero(door.x + 16, door.y + 32);
    harness::PressKey(VK_UP_KEY);
    harness::StepPasses(1);
    harness::ReleaseKey(VK_UP_KEY);
    ASSERT_TRUE(StepUntil([] { return g_area == 3u && Playing(); }));
    EXPECT_EQ(g_markers[MARKER_GOAL].present, 0); // the tower is the way out
    EXPECT_EQ(g_currentMusic, u32(MUSIC_BOSS1));
    ASSERT_TRUE(StepUntil([] { return Find<OccultTower>() != nullptr; }, 10));
    ASSERT_NE(Find<OccultTowerPart>(), nullptr); // windows of the lowest segments

    // Up the one-way floors, one every four passes, to the crown's: the core comes into view and
    // starts to charge once the hero is above row 17.
    for (int row = 50; row >= 5; row -= 3) {
        PutHero(300, row * 32);
        harness::StepPasses(4);
    }
    ASSERT_TRUE(StepUntil([] { return Core() != nullptr; }, 120));
    ASSERT_TRUE(StepUntil([] { return Core()->cycleState == 1; }, 300));

    // The hero stands 100 px left of the core and throws a bone at it whenever the last one is
    // gone and the core's blink is over. He is kept invulnerable, as after a hit, so that the orbs
    // and signals cannot end the climb: his own fate is not what this fight is about.
    const u32 scoreBefore = g_score;
    const std::string pictures = harness::TempFolder("tower-boss-png"); // for a person to look at
    int throws = 0;
    for (int pass = 0; pass < 8000 && !g_bossDefeated; ++pass) {
        g_invulnerable = 1;
        g_invulnerableTicks = 0;
        OccultTowerPart* core = Core();
        ASSERT_NE(core, nullptr) << "the core left";
        if (!Playing() || core->blinkTicks > 0 || HeroBoneInFlight()) {
            harness::StepPasses(1);
            continue;
        }
        PutHero(core->x - 100 - g_playerWidth, core->y + core->h - 32);
        harness::PressKey(VK_RIGHT_KEY);
        harness::StepPasses(1);
        harness::TapKey('Z');
        harness::ReleaseKey(VK_RIGHT_KEY);
        ++throws;
        if (throws == 2) harness::SavePng(pictures + "crown.png");
    }
    ASSERT_EQ(g_bossDefeated, 1) << "after " << throws << " throws, core hp " << g_towerPartHp[6];
    EXPECT_EQ(g_towerPartHp[6], 0);
    EXPECT_GE(g_score, scoreBefore + 3000);
    OccultTower* tower = Find<OccultTower>();
    ASSERT_NE(tower, nullptr);
    harness::StepPasses(1);
    EXPECT_EQ(tower->boss.beaten, 1);
    // From the core's defeat on nothing hurts the hero.
    g_invulnerable = 0;
    const i32 stamina = g_playerStamina;
    DamagePlayer(2, 1);
    EXPECT_EQ(g_playerStamina, stamina);

    // Four seconds of flicker, then the pillar, then the victory and the clear.
    ASSERT_TRUE(StepUntil([&] { return tower->boss.defeatPhase == 1 && tower->boss.defeatTicks > 12; }, 300));
    harness::SavePng(pictures + "pillar.png");
    ASSERT_TRUE(StepUntil([] { return g_stageCleared == 1; }, 500));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    EXPECT_EQ(g_highestStage, 22u);
    EXPECT_EQ(g_stage, 23u); // the map moves on to the first stage of world 5
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }, 1200));

    const std::string save = ReadAll(folder + "SaveData/save.vrk");
    const size_t comma = save.find(',');
    ASSERT_NE(comma, std::string::npos) << "no save file";
    ASSERT_EQ(save.size(), comma + 100);
    EXPECT_EQ(save[comma + 1], char('0' + 22)); // the highest cleared stage
    EXPECT_EQ(save[comma + 6], char('0' + 23)); // the stage the map stands on
}

} // namespace
