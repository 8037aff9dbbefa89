// The boss of world 4 on the placeholder data: the hero, as a devil kid, comes into the tower's
// area of stage 22 through its last door, climbs to the crown, beats the core with thrown bones,
// and the stage is cleared and saved on the way back to the world map.
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_state.h"
#include "bosses/occult_tower.h"
#include "hero/player_damage.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "tower_sisters_steps.h"

namespace {

using scenario::Playing;
using scenario::PutHero;
using scenario::StepUntil;
using tower_sisters::Find;
using tower_sisters::HeroBoneInFlight;
using tower_sisters::ThrowBone;

OccultTowerPart* Core() {
    return Find<OccultTowerPart>([](const OccultTowerPart& p) { return p.variant == TOWER_CORE_VARIANT; });
}

TEST(TowerBoss, TheHeroClimbsTheTowerBeatsItsCoreAndTheStageIsClearedAndSaved) {
    const std::string folder = harness::DemoFolderWithOwnSave("tower-boss");
    tower_sisters::EnterBossArea(folder, 22, 2, 3); // the last door leads to the foot of the tower
    if (HasFatalFailure()) return;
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
        ThrowBone(true);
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
    tower_sisters::ExpectClearedAndSaved(folder, 22, 500); // the map moves on to world 5
}

} // namespace
