// The ranged creatures on the placeholder data: in stage 2 the salamanders come alive where the
// camera goes and lob their fire traps at the hero; a picture of it is written for a person to
// look at.
#include <gtest/gtest.h>

#include <string>

#include "actors/little_doll.h"
#include "actors/plasma_bit.h"
#include "actors/salamanders.h"
#include "actors/snow_flower.h"
#include "flow/frame_dispatch.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "shots/snow_shots.h"
#include "shots/thrown_shots.h"
#include "support/harness.h"
#include "support/scenario_steps.h"
#include "view/sign_window.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

namespace {

using scenario::Playing;
using scenario::PutHero;
using scenario::StepUntil;

template <class T> T* FirstLive() {
    for (SpawnEntry& e : g_spawnTable)
        if (e.active && e.object)
            if (T* t = dynamic_cast<T*>(e.object)) return t;
    return nullptr;
}

const SpawnEntry* PlacedEntry(i32 code) {
    for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i)
        if (g_spawnTable[i].code == code) return &g_spawnTable[i];
    return nullptr;
}

int EnemyFireTraps() {
    int n = 0;
    for (const ShotSlot& s : g_shotRing)
        if (dynamic_cast<FireTrapShot*>(s.shot) && s.shot->owner == 0) ++n;
    return n;
}

// Boots on the demo data and starts the stage as the world map does, past any welcome text.
void StartStageNumber(int stage, const char* name) {
    ASSERT_TRUE(harness::Boot(harness::DemoFolderWithOwnSave(name)));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    g_stage = u32(stage);
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_TRUE(StepUntil([] {
        if (g_signWindowOpen && g_signWindowState == 1) harness::TapKey('Z');
        return Playing();
    }));
}

// Carries the hero along the floor from 24 cells right of the placed object of the code until he
// stands `gap` px right of it; the objects come alive on the way as their cells enter the band
// outside the view.
void ApproachPlaced(i32 code, f64 gap) {
    const SpawnEntry* entry = PlacedEntry(code);
    ASSERT_NE(entry, nullptr);
    const f64 floor = g_playerY + g_playerHeight;
    for (f64 x = entry->x + 32 * 24; x > entry->x + gap; x -= 8) {
        PutHero(x, floor);
        ASSERT_EQ(harness::StepPasses(1), 1);
    }
}

void SavePicture(const char* name) {
    EXPECT_TRUE(harness::SavePng(harness::TempFolder("ranged-pictures") + name));
}

TEST(RangedStage, SalamandersOfStageTwoComeAliveAndLobFireTrapsAtTheHero) {
    StartStageNumber(2, "ranged-stage-two");
    const SpawnEntry* entry = PlacedEntry(34);
    ASSERT_NE(entry, nullptr);
    ApproachPlaced(34, 200);
    ASSERT_NE(FirstLive<Salamander>(), nullptr);
    ASSERT_NE(FirstLive<SalamanderBarrage>(), nullptr);
    Salamander* s = FirstLive<Salamander>();
    EXPECT_EQ(i32(s->y), entry->y + 32 - 46);
    // Within 170 ground ticks (11 passes of 16 ms make 10.6 ticks) the first trap is thrown.
    bool thrown = false;
    for (int i = 0; i < 180 && !thrown; ++i) {
        harness::StepPasses(1);
        thrown = EnemyFireTraps() > 0;
    }
    EXPECT_TRUE(thrown);
    s = FirstLive<Salamander>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->facing, 0); // turned to the hero on its right
    harness::StepPasses(8);
    SavePicture("stage-two-salamanders.png");
}

TEST(RangedStage, TheSnowFlowerOfStageThreeSendsUpACloudNearThePlasmaBit) {
    StartStageNumber(3, "ranged-stage-three");
    ApproachPlaced(44, 160);
    ASSERT_NE(FirstLive<SnowFlower>(), nullptr);
    ASSERT_NE(FirstLive<PlasmaBit>(), nullptr);
    // The first launch follows 210 to 270 ground ticks: at most 282 passes of 16 ms.
    bool launched = false;
    for (int i = 0; i < 300 && !launched; ++i) {
        harness::StepPasses(1);
        for (const ShotSlot& slot : g_shotRing)
            launched = launched || dynamic_cast<SnowCloudShot*>(slot.shot);
    }
    EXPECT_TRUE(launched);
    harness::StepPasses(30);
    SavePicture("stage-three-snow.png");
}

TEST(RangedStage, TheLittleDollsOfStageSixWalk) {
    StartStageNumber(6, "ranged-stage-six");
    ApproachPlaced(45, 120);
    LittleDoll* d = FirstLive<LittleDoll>();
    ASSERT_NE(d, nullptr);
    const f64 x = d->x;
    harness::StepPasses(20);
    d = FirstLive<LittleDoll>();
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->x, x);
    SavePicture("stage-six-dolls.png");
}

} // namespace
