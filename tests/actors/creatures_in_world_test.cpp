// The creatures with the stage world's own factory, hit passes, effects and loot.
#include <typeinfo>

#include "actors/devil_kid.h"
#include "actors/object_fixture.h"
#include "actors/shuttle_platforms.h"
#include "bosses/boss_state.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "shots/thrown_shots.h"
#include "sys/random.h"

using namespace objects;

namespace {

using CreaturesInWorldTest = ObjectTest;

// Runs the creatures through the world's own factory, shot pass and table update instead of
// calling their methods alone. Objects go into numbered spawn slots, and a defeat first only marks
// the slot; UpdateSpawnTable deletes the object later. Between the two, further hits can still
// reach the same object, so several tests check that effect, loot and score come once.
TEST_F(CreaturesInWorldTest, TheFactoryMakesEachClassWithItsContactKindAndSide) {
    const struct {
        i32 code;
        // A reference, because std::type_info cannot be copied; the objects that typeid names live
        // until the program ends.
        const std::type_info& type;
        ContactKind kind;
    } rows[] = {
        {OBJ_SHUTTLE_PLATFORM_H1, typeid(ShuttlePlatformH1), CONTACT_PLATFORM},
        {OBJ_SHUTTLE_PLATFORM_H2, typeid(ShuttlePlatformH2), CONTACT_PLATFORM},
        {OBJ_SHUTTLE_PLATFORM_V1, typeid(ShuttlePlatformV1), CONTACT_PLATFORM},
        {OBJ_SHUTTLE_PLATFORM_V2, typeid(ShuttlePlatformV2), CONTACT_PLATFORM},
        {OBJ_DEVIL_KID, typeid(DevilKid), CONTACT_ENEMY},
        {OBJ_HAZARD_SHUTTLE_H1, typeid(HazardShuttleH1), CONTACT_DAMAGING_BLOCK},
        {OBJ_HAZARD_SHUTTLE_H2, typeid(HazardShuttleH2), CONTACT_DAMAGING_BLOCK},
        {OBJ_SUMMONED_DEVIL_KID, typeid(SummonedDevilKid), CONTACT_ENEMY},
    };
    int slot = 0;
    for (const auto& r : rows) {
        Actor* a = Create(slot, r.code, 96, 64, 0);
        ASSERT_NE(a, nullptr) << r.code;
        // typeid on the dereferenced pointer gives the class actually built, so a base class made
        // in place of a derived one would fail. The pointer is checked first, since typeid throws
        // on a dereferenced null.
        EXPECT_EQ(typeid(*a), r.type) << r.code;
        EXPECT_EQ(a->contactKind, r.kind) << r.code;
        EXPECT_EQ(a->spawnSlot, slot);
        EXPECT_EQ(a->x, 96);
        ++slot;
    }
    EXPECT_EQ(static_cast<DevilKid*>(Create(20, OBJ_DEVIL_KID, 0, 0, 1))->facing, 1);
}

// A seed whose first loot roll drops one soul.
void SeedForOneSoul() {
    for (u32 seed = 1;; ++seed) {
        SysSeedRandom(seed);
        const i32 r = RandomRange(0, 99);
        // 27 of the 100 possible rolls qualify, so the search without an upper limit ends after a
        // few seeds.
        if (r >= 71 && r <= 97) {
            // The trial roll used up the first number, so the same seed is set again for the
            // defeat to draw it.
            SysSeedRandom(seed);
            return;
        }
    }
}

TEST_F(CreaturesInWorldTest, ADefeatShowsItsEffectAtTheCentreAndRollsTheLootOnce) {
    DevilKid* k = static_cast<DevilKid*>(Create(3, OBJ_DEVIL_KID, 160, 288, 1));
    k->x = 170.7;
    // Seeded right before the hit: a random number drawn in between would take the place of the
    // loot roll.
    SeedForOneSoul();
    EXPECT_EQ(k->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    // The position is truncated before half the box is added: 170.7 gives 170 + 8. The kid's y is
    // 288 + 32 - 30 = 290, and half its height is 15.
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 170 + 8);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, 290 + 15);
    EXPECT_EQ(DroppedItems(), 1);
    EXPECT_EQ(k->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(DroppedItems(), 1);
    EXPECT_EQ(g_score, 100u);
}

// Two hero bones reach a devil kid in the same pass: one defeat, and both bones bounce off.
TEST_F(CreaturesInWorldTest, TwoShotsInOnePassDefeatACreatureOnce) {
    tile_area::FillRow(10, 100);
    g_cameraX = 320;
    g_cameraY = 240;
    Create(3, OBJ_DEVIL_KID, 160, 288, 1);
    SpawnShot(SHOT_BONE, 168, 300, 0, 0, 1, 0);
    SpawnShot(SHOT_BONE, 172, 302, 0, 0, 1, 0); // its top-left corner lies in the kid
    // The kid stays in its slot, marked as defeated, for the rest of this pass, so the second bone
    // still meets it and bounces too.
    ResolveShotHits();
    EXPECT_EQ(g_score, 100u);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(g_spawnTable[3].defeated, 1);
    int bounced = 0;
    // The bones were spawned with no vertical speed, so -360 can only come from the bounce.
    for (const ShotSlot& s : g_shotRing)
        if (s.shot && s.shot->vy == -360) ++bounced;
    EXPECT_EQ(bounced, 2);
    UpdateSpawnTable();
    EXPECT_EQ(g_spawnTable[3].object, nullptr);
}

TEST_F(CreaturesInWorldTest, ACreaturesShotPassesThroughACreature) {
    g_cameraX = 320;
    g_cameraY = 240;
    g_invulnerable = 1;
    Create(3, OBJ_DEVIL_KID, 160, 288, 1);
    // The sixth argument is the owner: 0 for a creature's shot, 1 for the hero's.
    SpawnShot(SHOT_BONE, 168, 300, 50, 0, 0, 0);
    ResolveShotHits();
    EXPECT_EQ(g_spawnTable[3].defeated, 0);
    // The cursor still points at the entry of the shot spawned last, here the only one.
    const Shot* bone = g_shotRing[g_shotCursor].shot;
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->vx, 50); // HIT_IGNORED: it flies on unchanged
    EXPECT_EQ(g_shotRing[g_shotCursor].removeMark, 0);
}

TEST_F(CreaturesInWorldTest, ASummonedCopyVanishesWithItsEffectWhenTheBossIsBeaten) {
    Create(120, OBJ_SUMMONED_DEVIL_KID, 96, 64, 0);
    g_bossDefeated = 1;
    UpdateActors();
    EXPECT_EQ(g_spawnTable[120].defeated, 1);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 96 + 8);
    // Vanishing shares the effect with a defeat but skips the loot and the points.
    EXPECT_EQ(DroppedItems(), 0);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(CreaturesInWorldTest, AShotStopsOnAShuttleAsOnAWall) {
    g_cameraX = 320;
    g_cameraY = 240;
    Create(4, OBJ_SHUTTLE_PLATFORM_H1, 160, 160, 0);
    SpawnShot(SHOT_BONE, 180, 170, 100, 0, 1, 0);
    ResolveShotHits();
    // Unlike the bones that bounce off a kid, this one is marked for removal and leaves a pop, and
    // the shuttle itself is not marked as defeated.
    EXPECT_EQ(g_shotRing[g_shotCursor].removeMark, 1);
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP), 1);
    EXPECT_EQ(g_spawnTable[4].defeated, 0);
}

} // namespace
