// The brawlers on the placeholder data of stage 2: with the whole game running, the muscle builder
// comes alive as the hero nears it and charges him along the floor, shaking the screen, while the
// summoned copies placed there drop in beside it.
#include <gtest/gtest.h>

#include <string>

#include "actors/guardian.h"
#include "actors/muscle_builder.h"
#include "flow/stage_session.h"
#include "support/harness.h"
#include "support/scenario_steps.h"
#include "world/screen_shake.h"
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

TEST(BrawlersStageTwo, TheMuscleBuilderChargesTheHeroAlongTheFloor) {
    const std::string folder = harness::DemoFolderWithOwnSave("brawlers-stage-two");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    g_stage = 2;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_TRUE(StepUntil(Playing));
    ASSERT_EQ(g_area, 1u);
    const SpawnEntry* entry = PlacedEntry(OBJ_MUSCLE_BUILDER);
    ASSERT_NE(entry, nullptr);
    // The hero walks (carried 8 px a pass) along the floor towards the builder's cell, up to
    // 150 px from it: the cells ahead come alive as they enter the band just outside the view.
    const f64 floor = entry->y + 32;
    MuscleBuilder* builder = nullptr;
    bool copySeen = false;
    for (f64 x = entry->x - 1400; x <= entry->x - 150; x += 8) {
        PutHero(x, floor);
        ASSERT_EQ(harness::StepPasses(1), 1);
        if (FirstLive<SummonedGuardian>()) copySeen = true;
        builder = FirstLive<MuscleBuilder>();
        if (builder && builder->state != MuscleBuilder::WATCHING) break;
    }
    ASSERT_NE(builder, nullptr);
    EXPECT_TRUE(copySeen);
    ASSERT_TRUE(StepUntil(
        [&] {
            builder = FirstLive<MuscleBuilder>();
            return builder && builder->state == MuscleBuilder::CHARGE;
        },
        120));
    EXPECT_EQ(builder->facing, 1); // towards the hero on its left
    const f64 x0 = builder->x;
    harness::StepPasses(10);
    builder = FirstLive<MuscleBuilder>();
    ASSERT_NE(builder, nullptr);
    EXPECT_LT(builder->x, x0 - 20); // 185 px/s
    EXPECT_GT(g_shakeAmplitude + g_shakeDuration, 0);
    harness::SavePng(harness::TempFolder("brawlers-stage-two-png") + "charge.png");
}

} // namespace
