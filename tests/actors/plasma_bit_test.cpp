// The plasma bit: its bob and trail, the turn to the hero, the barrier's phases and hit box, the
// turning back of hero shots within its radius, and which hits destroy it.
#include "actors/plasma_bit.h"

#include <cmath>

#include "actors/ranged_fixture.h"
#include "shots/gun_shots.h"
#include "world/hit_boxes.h"

using namespace objects;
using namespace ranged;

namespace {

class PlasmaBitTest : public RangedTest {
  protected:
    // An orb at cell (8, 5): box (256, 162) 30 x 30, centre (271, 177) while it holds still.
    PlasmaBit* Orb() {
        PlasmaBit* p = Place(SLOT, new PlasmaBit(256, 160, CONTACT_ENEMY, SLOT, 1));
        p->bobPhase = 0;
        return p;
    }
    // A hero bullet (16 x 12) centred at (cx, cy) in ring slot `slot`, counted as the hero's.
    BulletShot* HeroBullet(int slot, i32 cx, i32 cy, f64 vx, f64 vy, u8 owner = 1) {
        if (owner) g_playerShotCount += 1;
        return PlaceShot(slot, new BulletShot(slot, SHOT_BULLET, cx, cy, vx, vy), owner);
    }
    static void RaiseBarrier(PlasmaBit& p) {
        p.barrierUp = 1;
        p.phaseTicks = 0;
        p.phaseLength = 100;
    }
};

TEST_F(PlasmaBitTest, FloatsOnItsCellWithItsValues) {
    for (u32 seed = 1; seed <= 20; ++seed) {
        SysSeedRandom(seed * 2654435761u);
        PlasmaBit p(256, 160, CONTACT_ENEMY, SLOT, 1);
        EXPECT_EQ(p.y, 160 + 2);
        EXPECT_EQ(p.baseY, 162);
        EXPECT_EQ(p.w, 30);
        EXPECT_EQ(p.h, 30);
        EXPECT_EQ(p.formId, 12);
        EXPECT_EQ(p.score, 200);
        EXPECT_EQ(p.contactDamage, 2);
        EXPECT_EQ(p.barrierUp, 0);
        EXPECT_EQ(p.trailTicks, 10);
        EXPECT_GE(p.phaseLength, 100);
        EXPECT_LE(p.phaseLength, 200);
        EXPECT_TRUE(p.bobPhase == 0 || p.bobPhase == 3.14) << p.bobPhase;
    }
}

TEST_F(PlasmaBitTest, BobsSixteenPixelsAtFourPointSevenRadiansASecondAndHoldsStillBeforeTheBarrier) {
    PlasmaBit* p = Orb();
    p->phaseLength = 200;
    Step(*p);
    EXPECT_DOUBLE_EQ(p->bobPhase, 4.7 * DT);
    EXPECT_DOUBLE_EQ(p->y, 162 + 16 * std::sin(4.7 * DT));
    p->bobPhase = 6.28 - 0.01;
    Step(*p);
    EXPECT_EQ(p->bobPhase, 0); // past 6.28 it starts again at 0
    EXPECT_EQ(p->y, 162);
    p->bobPhase = 1;
    p->phaseTicks = 170; // the last 30 ticks of the idle phase
    Step(*p, 5);
    EXPECT_EQ(p->bobPhase, 1);
    EXPECT_DOUBLE_EQ(p->y, 162 + 16 * std::sin(1.0));
}

TEST_F(PlasmaBitTest, NeitherFallsNorMeetsTheTiles) {
    tile_area::Tile(8, 6) = 100; // a solid cell inside its bob
    PlasmaBit* p = Orb();
    p->bobPhase = 1.5;
    p->phaseLength = 200;
    Step(*p, 10);
    EXPECT_DOUBLE_EQ(p->y, 162 + 16 * std::sin(p->bobPhase));
    EXPECT_EQ(p->x, 256);
}

TEST_F(PlasmaBitTest, LeavesAPlasmaTrailEveryTenTicksAndFacesTheHero) {
    PlasmaBit* p = Orb();
    p->phaseLength = 200;
    PutHero(300, 170);
    Step(*p);
    EXPECT_EQ(EffectsOf(EFFECT_PLASMA), 1); // at once
    EXPECT_EQ(FirstEffectOf(EFFECT_PLASMA)->x, 256 + 15);
    EXPECT_EQ(FirstEffectOf(EFFECT_PLASMA)->y, 162 + 40);
    EXPECT_EQ(p->facing, 0);
    Step(*p, 10);
    EXPECT_EQ(EffectsOf(EFFECT_PLASMA), 1);
    Step(*p); // 11 passes of 0.9375 ticks make 10.3
    EXPECT_EQ(EffectsOf(EFFECT_PLASMA), 2);
    PutHero(271, 170); // a hero right above the centre counts as left of it
    Step(*p);
    EXPECT_EQ(p->facing, 1);
}

TEST_F(PlasmaBitTest, TheBarrierGoesUpAfterTheIdlePhaseWithItsHitBoxAndDownAfterItsOwn) {
    PlasmaBit* p = Orb();
    p->phaseLength = 100;
    p->phaseTicks = 99.5;
    Step(*p);
    ASSERT_EQ(p->barrierUp, 1);
    EXPECT_EQ(p->phaseTicks, 0);
    EXPECT_GE(p->phaseLength, 80);
    EXPECT_LE(p->phaseLength, 160);
    int boxes = 0;
    for (const ActorHitBox& b : g_actorHitBoxes) {
        if (!b.active) continue;
        ++boxes;
        EXPECT_EQ(b.ownerSlot, SLOT);
        EXPECT_EQ(b.dx, -9);
        EXPECT_EQ(b.dy, -16);
        EXPECT_EQ(b.w, 48);
        EXPECT_EQ(b.h, 48);
        EXPECT_EQ(b.damage, 1);
        EXPECT_EQ(b.effectType, EFFECT_HIT_B);
        EXPECT_EQ(b.durationTicks, p->phaseLength);
        EXPECT_EQ(b.delayTicks, 0);
    }
    EXPECT_EQ(boxes, 1);
    const i32 length = p->phaseLength;
    p->phaseTicks = length - 0.5;
    Step(*p);
    EXPECT_EQ(p->barrierUp, 0);
    EXPECT_GE(p->phaseLength, 100);
    EXPECT_LE(p->phaseLength, 200);
}

TEST_F(PlasmaBitTest, TheBarrierTurnsBackHeroShotsWithinItsRadius) {
    SoundRecorder sound;
    PlasmaBit* p = Orb();
    RaiseBarrier(*p);
    BulletShot* in = HeroBullet(3, 271 + 34, 177, 800, 0);  // 34^2 = 1156
    BulletShot* out = HeroBullet(4, 271, 177 - 35, 0, 300); // 35^2 = 1225
    BulletShot* enemy = HeroBullet(5, 271 + 5, 177, 800, 0, 0);
    BulletShot* diagonal = HeroBullet(6, 271 - 24, 177 + 24, -100, 50); // 1152
    ASSERT_EQ(g_playerShotCount, 3);
    Step(*p);
    EXPECT_EQ(in->vx, -800);
    EXPECT_EQ(in->owner, 0);
    EXPECT_EQ(diagonal->vx, 100);
    EXPECT_EQ(diagonal->vy, -50);
    EXPECT_EQ(diagonal->owner, 0);
    EXPECT_EQ(out->vy, 300);
    EXPECT_EQ(out->owner, 1);
    EXPECT_EQ(enemy->vx, 800);
    EXPECT_EQ(g_playerShotCount, 1);
    EXPECT_EQ(EffectsOf(EFFECT_SPARK), 2);
    EXPECT_EQ(FirstEffectOf(EFFECT_SPARK)->x, 305);
    EXPECT_EQ(FirstEffectOf(EFFECT_SPARK)->y, 177);
    EXPECT_EQ(SoundRecorder::Played(SND_SWORD_G), 2);
    EXPECT_EQ(SoundRecorder::Played(SND_FLASH_B), 2);
    EXPECT_EQ(in->x, 305 - 8); // nothing else of the shot changes
    EXPECT_EQ(in->damage, 1);
    Step(*p); // a turned shot is not turned again
    EXPECT_EQ(in->vx, -800);
    EXPECT_EQ(g_playerShotCount, 1);
}

TEST_F(PlasmaBitTest, ATurnedShotLowersTheHerosCountOnceAndNeverBelowZero) {
    PlasmaBit* p = Orb();
    RaiseBarrier(*p);
    BulletShot* b = HeroBullet(3, 271 + 10, 177, 0, 0);
    g_playerShotCount = 0; // a count that is already spent
    Step(*p);
    EXPECT_EQ(b->owner, 0);
    EXPECT_EQ(g_playerShotCount, 0);
    // Through the real passes: the turned shot is deleted as a creature shot at the end of its
    // life and the count stays where the turn left it.
    DeleteAllShots();
    g_playerShotCount = 0;
    SpawnShot(SHOT_BULLET, 271 + 10, 177, 0, 0, 1, 0);
    ASSERT_EQ(g_playerShotCount, 1);
    for (int i = 0; i < 30; ++i) {
        UpdateActors();
        UpdateShots();
    }
    EXPECT_TRUE(ShotsOf<BulletShot>().empty());
    EXPECT_EQ(g_playerShotCount, 0);
}

TEST_F(PlasmaBitTest, HeroShotsDoNothingWhileTheBarrierIsUpButMeleeDestroysIt) {
    SoundRecorder sound;
    PlasmaBit* p = Orb();
    EXPECT_EQ(p->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    RaiseBarrier(*p);
    EXPECT_EQ(p->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    EXPECT_EQ(p->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 200u);
    EXPECT_EQ(EffectsOf(EFFECT_EXPLOSION), 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
    EXPECT_EQ(FirstEffectOf(EFFECT_EXPLOSION)->x, 256 + 15);
    EXPECT_EQ(SoundRecorder::Played(SND_BURST_D), 1);
    PlasmaBit* q = Orb();
    EXPECT_EQ(q->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED); // barrier down
    EXPECT_EQ(g_score, 400u);
}

TEST_F(PlasmaBitTest, TouchingTheBarrierCostsTheHeroOneWithItsHitEffect) {
    PlasmaBit* p = Orb();
    p->phaseLength = 100;
    p->phaseTicks = 99.5;
    Step(*p); // the barrier goes up with its box
    ASSERT_EQ(p->barrierUp, 1);
    g_playerForm = 0;
    g_soulPower = 8;
    g_invulnerable = 0;
    PutHero(256 - 9 + 2, 162 - 16 + 24); // inside the box's left edge, outside the orb's own box
    ResolveActorHitBoxes();
    EXPECT_EQ(g_soulPower, 7);
    const Effect* e = FirstEffectOf(EFFECT_HIT_B);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, 256 - 9 + 24); // at the box centre
    EXPECT_EQ(e->y, 162 - 16 + 24);
    EXPECT_EQ(p->contactDamage, 2); // the orb itself
}

} // namespace
