// The boss of world 1 on the placeholder data: the hero, as a devil kid, comes into the arena of
// stage 4 through its last door, beats the purple father devil with thrown bones, and the stage is
// cleared and saved on the way back to the world map.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bosses/boss_state.h"
#include "bosses/devil_papa.h"
#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_damage.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "support/scenario_steps.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "view/sign_window.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

namespace {

using scenario::EnterDoor;
using scenario::Playing;
using scenario::PutHero;
using scenario::StepUntil;

DevilPapa* Boss() {
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && e.object)
            if (auto* p = dynamic_cast<DevilPapa*>(e.object)) return p;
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

TEST(BossWorldOne, TheHeroBeatsThePurpleFatherDevilAndTheStageIsClearedAndSaved) {
    const std::string folder = harness::DemoFolderWithOwnSave("boss-world-one");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));

    // What the world map does when stage 4 is chosen by a devil kid who passed its checkpoint.
    g_highestStage = 3;
    g_playerForm = FORM_DEVIL_KID;
    g_checkpointStage = 4;
    g_stage = 4;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_EQ(g_area, 8u);
    ASSERT_TRUE(StepUntil(Playing));

    // The last door leads into the arena.
    harness::StepPasses(2);
    ASSERT_TRUE(EnterDoor(MARKER_DOOR_FIRST + 14));
    ASSERT_TRUE(StepUntil([] { return g_area == 9u && Playing(); }));
    EXPECT_EQ(g_markers[MARKER_GOAL].present, 0); // the boss is the way out
    EXPECT_EQ(g_currentMusic, u32(MUSIC_BOSS1));
    ASSERT_TRUE(StepUntil([] { return Boss() != nullptr; }, 10));
    EXPECT_EQ(Boss()->colour, DEVIL_PAPA_PURPLE);

    // Whenever the boss stands on the floor, the hero steps up 100 px from it and throws a bone
    // forward at it, as often as his bones come back. He is kept invulnerable, as after a hit, so
    // that the boss cannot take his body: his own fate is not what this fight is about.
    const u32 scoreBefore = g_score;
    const std::string pictures = harness::TempFolder("boss-world-one-png"); // for a person to look at
    int throws = 0;
    for (int pass = 0; pass < 6000; ++pass) {
        DevilPapa* p = Boss();
        ASSERT_NE(p, nullptr) << "the boss left the arena";
        if (p->boss.beaten) break;
        ASSERT_EQ(g_playerForm, u32(FORM_DEVIL_KID));
        g_invulnerable = 1;
        g_invulnerableTicks = 0;
        if (!Playing() || !p->standing || p->boss.blinkTicks > 0 || HeroBoneInFlight()) {
            harness::StepPasses(1);
            continue;
        }
        const bool fromLeft = p->x > 200;
        const f64 floor = p->y + p->h - 1;
        PutHero(fromLeft ? p->x - 100 - g_playerWidth : p->x + p->w + 100, floor);
        const int forward = fromLeft ? VK_RIGHT_KEY : VK_LEFT_KEY;
        harness::PressKey(forward);
        harness::StepPasses(1); // held from the next pass on
        harness::TapKey('Z');
        harness::ReleaseKey(forward);
        ++throws;
        if (throws == 3) harness::SavePng(pictures + "fight.png");
    }
    DevilPapa* papa = Boss();
    ASSERT_NE(papa, nullptr);
    ASSERT_EQ(papa->boss.beaten, 1) << "after " << throws << " throws, hp " << papa->hp;
    EXPECT_EQ(g_bossDefeated, 1);
    EXPECT_GE(g_score, scoreBefore + 5000);
    // From the last hit on nothing hurts the hero.
    g_invulnerable = 0;
    const i32 stamina = g_playerStamina;
    DamagePlayer(2, 1);
    EXPECT_EQ(g_playerStamina, stamina);
    EXPECT_EQ(g_invulnerable, 0);

    // Four seconds of blasts, two and a half of silence, then the victory and the clear.
    ASSERT_TRUE(
        StepUntil([] { return Boss()->boss.defeatPhase == 1 && Boss()->boss.defeatTicks > 12; }, 300));
    harness::SavePng(pictures + "pillar.png");
    ASSERT_TRUE(StepUntil([] { return g_stageCleared == 1; }, 500));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    EXPECT_EQ(g_highestStage, 4u);
    EXPECT_EQ(g_stage, 5u); // the map moves on to the first stage of world 2
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }, 1200));

    const std::string save = ReadAll(folder + "SaveData/save.vrk");
    const size_t comma = save.find(',');
    ASSERT_NE(comma, std::string::npos) << "no save file";
    ASSERT_EQ(save.size(), comma + 100);
    EXPECT_EQ(save[comma + 1], '4'); // the highest cleared stage
    EXPECT_EQ(save[comma + 6], '5'); // the stage the map stands on
}

} // namespace
