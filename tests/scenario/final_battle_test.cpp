// The last boss on the placeholder data: the hero comes into the one-screen arena of stage 42
// through the door of area 1, the rings, eyes and specials run as the fight goes on, and thirteen
// hits on real eyes beat the boss; every eye then goes away and the boss's shots vanish.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bosses/boss_state.h"
#include "bosses/fear_core.h"
#include "bosses/heart_of_fear.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "support/scenario_steps.h"
#include "shots/final_boss_shots.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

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

std::vector<FearCore*> Eyes() {
    std::vector<FearCore*> eyes;
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && e.object && !e.defeated)
            if (auto* c = dynamic_cast<FearCore*>(e.object)) eyes.push_back(c);
    return eyes;
}

int FearShots() {
    int n = 0;
    for (const ShotSlot& s : g_shotRing)
        if (dynamic_cast<FearFlameShot*>(s.shot) || dynamic_cast<FearWindFlameShot*>(s.shot) ||
            dynamic_cast<FearFireballShot*>(s.shot) || dynamic_cast<SparkShot*>(s.shot))
            ++n;
    return n;
}

TEST(FinalBattle, ThirteenHitsOnRealEyesBeatTheLastBossInItsOneScreenArena) {
    const std::string folder = harness::DemoFolderWithOwnSave("final-battle");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));

    // What the world map does when stage 42 is chosen by the bare hero.
    g_highestStage = 41;
    g_playerForm = 0;
    g_stage = 42;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_EQ(g_area, 1u);
    ASSERT_TRUE(StepUntil(Playing));
    harness::StepPasses(2);
    ASSERT_TRUE(EnterDoor(MARKER_DOOR_FIRST + 14));
    // The intro's long entry wipe, then the fight.
    ASSERT_TRUE(StepUntil([] { return g_area == 2u && Playing(); }, 3000));
    EXPECT_EQ(g_mapWidth, 20u);
    EXPECT_EQ(g_mapHeight, 15u);
    EXPECT_EQ(g_backdropKind, 25u);
    EXPECT_EQ(g_overlayKind, 8u);
    ASSERT_TRUE(StepUntil([] { return Controller() != nullptr; }, 10));
    EXPECT_EQ(g_fearCoreHitsLeft, 13);

    // The hero is kept from harm; whenever a real eye stands open he hits it.
    std::set<i32> ringsRun, specialsRun;
    int hits = 0, decoysSeen = 0;
    const std::string pictures = harness::TempFolder("final-battle-png"); // for a person to look at
    bool saved = false;
    for (int pass = 0; pass < 60000 && !g_bossDefeated; ++pass) {
        ASSERT_TRUE(g_sceneId == SCENE_STAGE);
        g_invulnerable = 1;
        g_invulnerableTicks = 0;
        HeartOfFear* h = Controller();
        ASSERT_NE(h, nullptr) << "the controller left";
        EXPECT_DOUBLE_EQ(g_cameraX, 319);
        for (int k = 0; k < FEAR_RING_COUNT; ++k)
            if (h->rings.ringLevel[k] != 0) ringsRun.insert(k + 1);
        if (h->special != 0) specialsRun.insert(h->special);
        for (FearCore* eye : Eyes()) {
            if (eye->variant == 0) ++decoysSeen;
            if (eye->variant == 1 && eye->coreState == CORE_OPEN &&
                eye->TakeHit(1, SOURCE_PLAYER_ATTACK) == HIT_DESTROYED)
                ++hits;
        }
        if (!saved && h->rings.ringLevel[1] != 0 && h->rings.ringTicks[1] > 60) {
            harness::SavePng(pictures + "rings.png");
            saved = true;
        }
        harness::StepPasses(1);
    }
    ASSERT_EQ(g_bossDefeated, 1);
    EXPECT_EQ(hits, 13);
    EXPECT_LE(g_fearCoreHitsLeft, 0);
    EXPECT_EQ(ringsRun, (std::set<i32>{1, 2, 3, 4}));
    EXPECT_TRUE(specialsRun.count(FEAR_SPECIAL_FLOWER)); // the first at 7 hits left
    EXPECT_TRUE(specialsRun.count(FEAR_SPECIAL_DEPTH));  // the first at 3 or fewer
    EXPECT_GT(decoysSeen, 0);

    // Every eye goes within 40 ticks and the boss's shots vanish at once.
    harness::StepPasses(45);
    EXPECT_TRUE(Eyes().empty());
    EXPECT_EQ(FearShots(), 0);
    EXPECT_EQ(g_backdropKind, 25u);
    EXPECT_NE(Controller(), nullptr);
}

} // namespace
