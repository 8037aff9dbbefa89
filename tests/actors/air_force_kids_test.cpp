// The air force kids on small tile fixtures: the squadron's companions at their offsets, the spear
// box that hurts 32 px ahead, the straight flight, blink and leaving, the burst on tiles, and the
// charger's approach and charge.
#include "actors/air_force_kids.h"

#include <vector>

#include "actors/flier_test_support.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/hit_boxes.h"

using namespace objects;

namespace {

constexpr int SLOT = 7;

// The actor hit boxes that follow the actor of a spawn slot.
std::vector<const ActorHitBox*> SpearsOf(int slot) {
    std::vector<const ActorHitBox*> found;
    for (const ActorHitBox& b : g_actorHitBoxes)
        if (b.active && b.ownerSlot == slot) found.push_back(&b);
    return found;
}

class AirForceKidTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        g_playerWidth = 16;
        g_playerHeight = 30;
        g_playerX = g_playerY = -10000;
        g_playerCenterX = g_playerCenterY = -10000;
    }
    AirForceKid* Kid(int x, int y, u8 side, i32 variant = 1) {
        return Place(SLOT, new AirForceKid(x, y, CONTACT_ENEMY, SLOT, side, variant));
    }
    AirForceKidCharger* Charger(int x, int y, u8 side, i32 variant) {
        return Place(SLOT, new AirForceKidCharger(x, y, CONTACT_ENEMY, SLOT, side, variant));
    }
    // Creates the stage entry's actor of `code` at (x, y) as the stage file's loading does.
    static Actor* FromStage(int slot, i32 code, i32 x, i32 y, u8 side) {
        g_spawnTable[slot] = {code, x, y, 1, 0, nullptr};
        return g_spawnTable[slot].object = CreateActor(slot, code, side);
    }
};

TEST_F(AirForceKidTest, HasItsValuesAndHoldsItsSpearAhead) {
    AirForceKid* k = Kid(200, 198, 0);
    EXPECT_EQ(k->formId, 9);
    EXPECT_EQ(k->score, 200);
    EXPECT_EQ(k->hp, 1);
    EXPECT_EQ(k->w, 16);
    EXPECT_EQ(k->h, 30);
    EXPECT_EQ(k->contactDamage, 2);
    EXPECT_EQ(k->y, 200);
    ASSERT_EQ(SpearsOf(SLOT).size(), 1u);
    const ActorHitBox& s = *SpearsOf(SLOT)[0];
    EXPECT_EQ(s.dx, 48);
    EXPECT_EQ(s.dy, 4);
    EXPECT_EQ(s.w, 12);
    EXPECT_EQ(s.h, 20);
    EXPECT_EQ(s.damage, 2);
    EXPECT_EQ(s.effectType, EFFECT_HIT);
    EXPECT_EQ(s.durationTicks, 1000);
    EXPECT_EQ(s.delayTicks, 0);
    FreeSpawnEntry(SLOT);
    Kid(200, 198, 1);
    ASSERT_EQ(SpearsOf(SLOT).size(), 1u);
    EXPECT_EQ(SpearsOf(SLOT)[0]->dx, -44);
}

TEST_F(AirForceKidTest, TheSpearHurts32PxBeyondItsNose) {
    Kid(200, 198, 0); // box 200..216 x 200..230; spear 248..260 x 204..224
    g_invulnerable = 0;
    g_playerX = 250; // touches the spear, not the kid
    g_playerY = 200;
    ResolveActorHitBoxes();
    ASSERT_EQ(EffectsOf(EFFECT_HIT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_HIT)->x, 248 + 6);
    EXPECT_EQ(FirstEffectOf(EFFECT_HIT)->y, 204 + 10);
    g_invulnerable = 0;
    g_playerX = 262; // beyond its point
    ResolveActorHitBoxes();
    EXPECT_EQ(EffectsOf(EFFECT_HIT), 1);
    // The spear goes with the kid.
    FreeSpawnEntry(SLOT);
    EXPECT_TRUE(SpearsOf(SLOT).empty());
}

TEST_F(AirForceKidTest, TheSquadronsCompanionsFlyInFormationAhead) {
    const struct {
        i32 code;
        u8 side;
        std::vector<std::pair<int, int>> offsets;
    } rows[] = {
        {OBJ_AIR_FORCE_KID_V1, 1, {}},
        {OBJ_AIR_FORCE_KID_V2, 1, {{-64, -64}}},
        {OBJ_AIR_FORCE_KID_V2, 0, {{64, -64}}},
        {OBJ_AIR_FORCE_KID_V3, 1, {{-128, 128}, {-64, 64}}},
        {OBJ_AIR_FORCE_KID_V4, 0, {{0, -64}, {0, 64}, {0, 128}}},
        {OBJ_AIR_FORCE_KID_V5, 1, {{-128, -128}, {-64, -64}, {-64, 64}, {-128, 128}}},
        {OBJ_AIR_FORCE_KID_V5, 0, {{128, -128}, {64, -64}, {64, 64}, {128, 128}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.code << " side " << int(r.side));
        DeleteAllActors();
        g_spawnCursor = 100;
        AirForceKid* leader = static_cast<AirForceKid*>(FromStage(0, r.code, 640, 320, r.side));
        ASSERT_NE(leader, nullptr);
        EXPECT_EQ(leader->variant, r.code - 47);
        EXPECT_EQ(leader->y, 322);
        for (size_t i = 0; i < r.offsets.size(); ++i) {
            const SpawnEntry& e = g_spawnTable[100 + i];
            ASSERT_EQ(e.active, 1);
            EXPECT_EQ(e.code, OBJ_AIR_FORCE_KID_V1);
            EXPECT_EQ(e.x, 640 + r.offsets[i].first);
            EXPECT_EQ(e.y, 322 + r.offsets[i].second);
            ASSERT_NE(e.object, nullptr);
            const AirForceKid* c = static_cast<const AirForceKid*>(e.object);
            EXPECT_EQ(c->spawnSlot, int(100 + i));
            EXPECT_EQ(c->variant, 1);
            EXPECT_EQ(c->facing, r.side);
            EXPECT_EQ(c->y, 322 + r.offsets[i].second + 2); // 2 px lower still
            EXPECT_EQ(SpearsOf(int(100 + i)).size(), 1u);
        }
        EXPECT_EQ(g_spawnTable[100 + r.offsets.size()].active, 0);
    }
    // Defeating the leader leaves the companions, each with its own spear.
    FreeSpawnEntry(0);
    for (int i = 100; i < 104; ++i) {
        EXPECT_NE(LiveActor(i), nullptr);
        EXPECT_EQ(SpearsOf(i).size(), 1u);
    }
}

TEST_F(AirForceKidTest, FliesStraightAt200ThenBlinksFrom320AndLeavesAfter400Ticks) {
    MakeArea(60, 15);
    AirForceKid* k = Kid(64, 198, 0);
    Step(*k);
    EXPECT_DOUBLE_EQ(k->x, 64 + 200 * DT);
    EXPECT_EQ(k->y, 200);
    EXPECT_EQ(k->flameFrame, 1);
    Step(*k, 340); // 319.7 ticks
    EXPECT_EQ(k->visible, 1);
    Step(*k);
    EXPECT_EQ(k->visible, 0);
    Step(*k);
    EXPECT_EQ(k->visible, 1);
    Step(*k, 83); // 399.4 ticks
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*k);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
}

TEST_F(AirForceKidTest, BurstsOnATileWithNoScore) {
    tile_area::Tile(9, 6) = 100;       // a block at x 288 in the way of its lower half
    AirForceKid* k = Kid(200, 180, 0); // box 182..212
    int passes = 0;
    while (!g_spawnTable[SLOT].defeated && passes++ < 100) Step(*k);
    EXPECT_EQ(i32(k->x), 288 - 16);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 272 + 8);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, 182 + 15);
    EXPECT_EQ(DroppedItems(), 0);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(k->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
}

// --- the charger ---------------------------------------------------------------------------------

TEST_F(AirForceKidTest, TheRiserClimbsLevelWithTheHeroThenChargesUpTo300) {
    MakeArea(40, 15);
    SoundProbe sounds({SND_WIND1});
    g_playerCenterX = 100; // on its left
    g_playerCenterY = 200;
    AirForceKidCharger* c = Charger(640, 320, 0, 1); // y 322
    Step(*c);
    EXPECT_EQ(c->facing, 1);
    EXPECT_DOUBLE_EQ(c->y, 322 - 120 * DT);
    EXPECT_DOUBLE_EQ(c->approachTicks, TICKS_PER_PASS);
    // y + 15 falls below the hero's centre + 2 once y < 187: 322 - 1.875 n, in pass 73.
    Step(*c, 71);
    EXPECT_EQ(c->charging, 0);
    EXPECT_TRUE(SpearsOf(SLOT).empty());
    EXPECT_EQ(SoundProbe::Played(SND_WIND1), 0);
    Step(*c);
    EXPECT_EQ(c->charging, 1);
    EXPECT_EQ(SoundProbe::Played(SND_WIND1), 1);
    ASSERT_EQ(SpearsOf(SLOT).size(), 1u);
    EXPECT_EQ(SpearsOf(SLOT)[0]->dx, -44);
    EXPECT_DOUBLE_EQ(c->vx, -400 * DT); // it starts from 0 in that pass
    const f64 y = c->y;
    // It does not turn when the hero passes behind it, and reaches -300 px/s after 0.75 s.
    g_playerCenterX = 2000;
    Step(*c, 47);
    EXPECT_EQ(c->facing, 1);
    EXPECT_EQ(c->vx, -300);
    EXPECT_EQ(c->y, y);
    Step(*c);
    EXPECT_EQ(c->vx, -300);
}

TEST_F(AirForceKidTest, AChargerLeaves250TicksAfterItsChargeBegan) {
    MakeArea(80, 15);
    g_playerCenterX = 0;
    g_playerCenterY = 10000; // below: a riser is above him from the start
    AirForceKidCharger* c = Charger(2400, 198, 1, 1);
    Step(*c);
    ASSERT_EQ(c->charging, 1); // at once
    // Blinking past 170 ticks (charge pass 182), gone past 250 (pass 267), without an effect.
    Step(*c, 180);
    EXPECT_EQ(c->visible, 1);
    Step(*c);
    EXPECT_EQ(c->visible, 0);
    Step(*c, 84);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
}

TEST_F(AirForceKidTest, ASinkerThatNeverComesLevelChargesAfter320Ticks) {
    MakeArea(20, 60);
    g_playerCenterX = 1000;
    g_playerCenterY = 10000; // far below
    AirForceKidCharger* c = Charger(100, 0, 1, 2);
    Step(*c);
    EXPECT_DOUBLE_EQ(c->y, 2 + 120 * DT);
    EXPECT_EQ(c->facing, 0);
    Step(*c, 340); // 319.7 ticks
    EXPECT_EQ(c->charging, 0);
    Step(*c);
    EXPECT_EQ(c->charging, 1);
    EXPECT_DOUBLE_EQ(c->vx, 400 * DT);
}

TEST_F(AirForceKidTest, DrawsFlyingAndApproachFrames) {
    DrawRecorder rec({PIC_CHARSET_8});
    AirForceKid k(96, 64, CONTACT_ENEMY, 0, 1, 1); // box at (96, 66)
    const struct {
        u8 facing, flame;
        i32 top;
    } flying[] = {{1, 0, 192}, {1, 1, 320}, {0, 0, 256}, {0, 1, 384}};
    for (const auto& f : flying) {
        k.facing = f.facing;
        k.flameFrame = f.flame;
        ExpectDrawn(k, {128, f.top, 256, f.top + 64}, 96 - 56, 66 - 32);
    }
    AirForceKidCharger c(96, 64, CONTACT_ENEMY, 0, 1, 1);
    const struct {
        i32 variant;
        u8 facing, flame;
        i32 left, top;
    } approach[] = {
        {1, 1, 0, 0, 192}, {1, 1, 1, 128, 0},   {1, 0, 0, 64, 192}, {1, 0, 1, 192, 0},
        {2, 1, 0, 0, 320}, {2, 1, 1, 128, 128}, {2, 0, 0, 64, 320}, {2, 0, 1, 192, 128},
    };
    for (const auto& a : approach) {
        c.variant = a.variant;
        c.facing = a.facing;
        c.flameFrame = a.flame;
        ExpectDrawn(c, {a.left, a.top, a.left + 64, a.top + 64}, 96 - 24, 66 - 32);
    }
    c.charging = 1; // the flying frame once it charges
    c.facing = 1;
    c.flameFrame = 1;
    ExpectDrawn(c, {128, 320, 256, 384}, 96 - 56, 66 - 32);
    c.visible = 0;
    g_sysRecord.Clear();
    c.Draw();
    EXPECT_TRUE(g_sysRecord.blits.empty());
}

} // namespace
