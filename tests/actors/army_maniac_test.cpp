// The army maniacs on a small floor: the patrol's sight, the standing soldiers' intervals, the
// bursts of three energy balls and of twelve bullets, the flinch and rest after a hit, the turn
// pauses at walls and ledges, the belt share, and the summoned copy's end and refusal.
#include "actors/army_maniac.h"

#include "actors/ranged_fixture.h"
#include "bosses/boss_state.h"
#include "flow/stage_session.h"
#include "shots/gun_shots.h"
#include "shots/trap_shots.h"

using namespace objects;
using namespace ranged;

namespace {

// The soldier's box is 18 x 56 on the floor at y 320: top 264, centre (x + 9, 292).
constexpr f64 TOP = 264;
constexpr f64 CENTRE_Y = 292;

class ArmyManiacTest : public RangedTest {
  protected:
    template <class T = ArmyManiac> T* Soldier(int column, u8 side, i32 variant) {
        return Place(SLOT, new T(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side, variant));
    }
    // Passes until the soldier's first shot leaves (its muzzle flash), at most `limit`; -1 none.
    static int PassesToFlash(Actor& a, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            const int before = EffectsOf(EFFECT_MUZZLE_FLASH);
            Step(a);
            if (EffectsOf(EFFECT_MUZZLE_FLASH) > before) return n;
        }
        return -1;
    }
};

TEST_F(ArmyManiacTest, StandsOnTheBottomOfItsCellWithItsValues) {
    ArmyManiac* s = Soldier(5, 1, 2);
    EXPECT_EQ(s->x, 160);
    EXPECT_EQ(s->y, TOP);
    EXPECT_EQ(s->w, 18);
    EXPECT_EQ(s->h, 56);
    EXPECT_EQ(s->formId, 14);
    EXPECT_EQ(s->score, 800);
    EXPECT_EQ(s->hp, 2);
    EXPECT_EQ(s->contactDamage, 2);
    EXPECT_EQ(s->variant, 2);
    EXPECT_EQ(s->onGround, 1);
    EXPECT_EQ(s->vy, 200);
    EXPECT_GE(s->intervalTicks, -20);
    EXPECT_LE(s->intervalTicks, 10);
    SummonedArmyManiac c(160, 288, CONTACT_ENEMY, 8, 1, 2);
    EXPECT_EQ(c.variant, 0); // always the patrol
}

TEST_F(ArmyManiacTest, ThePatrolSeesAHeroInFrontCloserThan192AndNotBelowItsFeet) {
    const struct {
        u8 facing;
        f64 heroX, heroY, heroTop; // the hero's centre; heroTop overrides his top when not 0
        bool bursts;
        const char* what;
    } cases[] = {
        {0, 300, CENTRE_Y, 0, true, "in front"},
        {0, 200 + 9, CENTRE_Y, 0, true, "facing right, the same x counts as in front"},
        {1, 200 + 9, CENTRE_Y, 0, false, "facing left, the same x is behind"},
        {1, 100, CENTRE_Y, 0, true, "facing left, in front"},
        {0, 100, CENTRE_Y, 0, false, "behind"},
        {0, 200 + 9 + 192, CENTRE_Y, 0, false, "exactly 192 px"},
        {0, 200 + 9 + 191, CENTRE_Y, 0, true, "191 px"},
        {0, 240, CENTRE_Y, TOP + 56 + 1, false, "his top 1 px below the feet"},
        {0, 240, CENTRE_Y, TOP + 56, true, "his top at the feet"},
    };
    for (const auto& c : cases) {
        PutHero(c.heroX, c.heroY);
        if (c.heroTop != 0) g_playerY = c.heroTop;
        ArmyManiac* s = Soldier(0, c.facing, 0);
        s->x = s->prevX = 200;
        Step(*s);
        EXPECT_EQ(s->firing == 1, c.bursts) << c.what;
        if (c.bursts) {
            EXPECT_DOUBLE_EQ(s->fireTicks, -22 + TICKS_PER_PASS) << c.what;
        }
        DeleteAllActors();
    }
}

TEST_F(ArmyManiacTest, ABurstOfThreeEnergyBallsTwelveTicksApartBeginsAfter34Ticks) {
    PutHero(300, CENTRE_Y);
    ArmyManiac* s = Soldier(6, 0, 0); // x 192, facing the hero
    // From -22 the timer must pass 12: 37 passes of 0.9375 ticks (34.69 > 34), then 13 passes
    // for each further ball (12.19 > 12), and 36 after the last (33.75 > 33) end the burst.
    EXPECT_EQ(PassesToFlash(*s), 37);
    const Effect* flash = &g_effects[(g_effectCursor + EFFECT_RING_SIZE - 1) % EFFECT_RING_SIZE];
    EXPECT_EQ(flash->x, 192 + 50);
    EXPECT_EQ(flash->y, i32(TOP) + 22);
    EXPECT_EQ(EffectsOf(EFFECT_MUZZLE_BLAST_B), 1);
    EXPECT_EQ(s->shotsFired, 1);
    EXPECT_EQ(PassesToFlash(*s), 13);
    EXPECT_EQ(PassesToFlash(*s), 13);
    EXPECT_EQ(s->shotsFired, 3);
    Step(*s, 35);
    EXPECT_EQ(s->firing, 1);
    Step(*s);
    EXPECT_EQ(s->firing, 0);
    EXPECT_EQ(s->resting, 1);
    EXPECT_EQ(EffectsOf(EFFECT_MUZZLE_FLASH), 3);
    const auto balls = ShotsOf<EnergyBallShot>();
    ASSERT_EQ(balls.size(), 3u);
    for (const EnergyBallShot* b : balls) {
        EXPECT_EQ(b->owner, 0);
        EXPECT_EQ(b->vy, 0);
        EXPECT_EQ(b->vx, 260);
    }
    EXPECT_EQ(s->x, 192); // it stood still throughout
}

TEST_F(ArmyManiacTest, AGunnerFiresTwelveBulletsSixTicksApartBeginningAfter51Ticks) {
    PutHero(400, CENTRE_Y);
    ArmyManiac* s = Soldier(6, 1, 2);
    s->intervalTicks = 84;
    Step(*s); // free: it turns to the hero
    EXPECT_EQ(s->facing, 0);
    EXPECT_EQ(s->firing, 0);
    Step(*s);
    ASSERT_EQ(s->firing, 1);
    // The pass that started it counts: from -45, 55 passes make 51.56 > 51; then 7 passes
    // (6.56 > 6) for each further bullet.
    EXPECT_EQ(PassesToFlash(*s) + 1, 55);
    for (int i = 1; i < 12; ++i) EXPECT_EQ(PassesToFlash(*s), 7) << i;
    EXPECT_EQ(PassesToFlash(*s, 60), -1);
    const auto bullets = ShotsOf<BulletShot>();
    ASSERT_EQ(bullets.size(), 12u);
    for (const BulletShot* b : bullets) {
        EXPECT_EQ(b->vx, 800);
        EXPECT_EQ(b->vy, 0);
        EXPECT_EQ(b->owner, 0);
        EXPECT_EQ(b->x, 192 + 50 - 8);
        EXPECT_EQ(b->y, i32(TOP) + 22 - 6);
    }
}

TEST_F(ArmyManiacTest, TheMuzzleSitsByFacingAndGround) {
    const struct {
        u8 facing, onGround;
        i32 dx, dy;       // the shot and flash point from the truncated corner
        EffectType blast; // with its point 6 px back and 3 px up
    } cases[] = {
        {0, 1, 50, 22, EFFECT_MUZZLE_BLAST_B},
        {0, 0, 44, 17, EFFECT_MUZZLE_BLAST_B},
        {1, 1, -32, 22, EFFECT_MUZZLE_BLAST_A},
        {1, 0, -26, 17, EFFECT_MUZZLE_BLAST_A},
    };
    for (const auto& c : cases) {
        ArmyManiac* s = Soldier(8, c.facing, 2);
        s->x = 256.7;
        s->y = 200.2;
        s->onGround = c.onGround;
        s->FireWeapon();
        const auto bullets = ShotsOf<BulletShot>();
        ASSERT_EQ(bullets.size(), 1u);
        EXPECT_EQ(bullets[0]->x, 256 + c.dx - 8);
        EXPECT_EQ(bullets[0]->y, 200 + c.dy - 6);
        EXPECT_EQ(bullets[0]->vx, c.facing ? -800 : 800);
        const Effect* blast = FirstEffectOf(c.blast);
        ASSERT_NE(blast, nullptr);
        EXPECT_EQ(blast->x, 256 + c.dx + (c.facing ? 6 : -6));
        EXPECT_EQ(blast->y, 200 + c.dy - 3);
        const Effect* flash = FirstEffectOf(EFFECT_MUZZLE_FLASH);
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->x, 256 + c.dx);
        EXPECT_EQ(flash->y, 200 + c.dy);
        DeleteAllShots();
        for (Effect& e : g_effects) e = Effect{};
    }
}

TEST_F(ArmyManiacTest, AStandingSoldierStartsItsFirstBurst50To80TicksAfterCreation) {
    PutHero(400, CENTRE_Y);
    for (u32 seed = 1; seed <= 25; ++seed) {
        SysSeedRandom(seed * 2654435761u);
        ArmyManiac* s = Soldier(6, 1, 1);
        const f64 start = s->intervalTicks;
        int n = 0;
        while (!s->firing && n < 200) {
            Step(*s);
            ++n;
        }
        const f64 ticks = n * TICKS_PER_PASS;
        EXPECT_GT(ticks, 60 - start);
        EXPECT_LE(ticks, 60 - start + TICKS_PER_PASS);
        EXPECT_GT(ticks, 50);
        EXPECT_LE(ticks, 80 + TICKS_PER_PASS);
        EXPECT_DOUBLE_EQ(s->fireTicks, -22 + TICKS_PER_PASS);
        EXPECT_EQ(s->intervalTicks, 0);
        DeleteAllActors();
    }
}

TEST_F(ArmyManiacTest, AHitCancelsTheBurstFlinchesRestsAndRestartsTheInterval) {
    PutHero(400, CENTRE_Y);
    ArmyManiac* s = Soldier(6, 0, 1);
    s->intervalTicks = 61;
    Step(*s, 40); // the first ball is out
    ASSERT_EQ(s->shotsFired, 1);
    PutHero(100, CENTRE_Y);
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(s->hp, 1);
    EXPECT_EQ(s->firing, 0);
    EXPECT_EQ(s->hurt, 1);
    EXPECT_EQ(s->shotsFired, 0);
    EXPECT_EQ(s->intervalTicks, 0);
    EXPECT_EQ(s->facing, 1); // turned to the hero
    const int flashes = EffectsOf(EFFECT_MUZZLE_FLASH);
    Step(*s, 32); // 32 passes make 30 ticks, not yet more
    EXPECT_EQ(s->hurt, 1);
    Step(*s);
    EXPECT_EQ(s->hurt, 0);
    EXPECT_EQ(s->resting, 1);
    Step(*s, 13); // a rest of more than 12 ticks
    EXPECT_EQ(s->resting, 0);
    EXPECT_EQ(s->intervalTicks, 0);
    Step(*s, 64); // a full interval from 0: 64 passes make exactly 60, not yet more
    EXPECT_EQ(s->firing, 0);
    Step(*s);
    EXPECT_EQ(s->firing, 1);
    EXPECT_EQ(EffectsOf(EFFECT_MUZZLE_FLASH), flashes);
}

TEST_F(ArmyManiacTest, ThePatrolSlidesBackWhileFlinching) {
    PutHero(100, CENTRE_Y);
    ArmyManiac* s = Soldier(8, 0, 0); // walking right, the hero behind it
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_HURT);
    EXPECT_EQ(s->facing, 1);
    const f64 x = s->x;
    Step(*s, 16);
    EXPECT_DOUBLE_EQ(s->x, x + 20 * 16 * DT); // backwards, away from the hero it faces
}

TEST_F(ArmyManiacTest, TwoHitsOfOneOrOneOfTwoDefeatIt) {
    ArmyManiac* s = Soldier(8, 0, 0);
    EXPECT_EQ(s->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    s->lastHitter = 3;
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED); // the same hitter counts again
    EXPECT_EQ(g_score, 800u);
    const Effect* e = FirstEffectOf(EFFECT_DEFEAT);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, 256 + 9);
    EXPECT_EQ(e->y, i32(TOP) + 28);
    DeleteAllActors();
    ArmyManiac* t = Soldier(8, 0, 2);
    EXPECT_EQ(t->TakeHit(2, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_score, 1600u);
}

TEST_F(ArmyManiacTest, ThePatrolPausesFortyTicksAtAWallAndAtALedge) {
    PutHero(20, 60);                          // far above and away: no burst
    tile_area::Tile(12, FLOOR_ROW - 1) = 100; // a wall from x 384
    ArmyManiac* s = Soldier(9, 0, 0);
    int passes = 0;
    while (!s->turning && passes++ < 200) Step(*s);
    ASSERT_EQ(s->turning, 1);
    EXPECT_EQ(i32(s->x), 384 - 18);
    EXPECT_EQ(s->facing, 0);
    const f64 x = s->x;
    Step(*s, 42); // 42 passes make 39.4 ticks
    EXPECT_EQ(s->facing, 0);
    EXPECT_EQ(s->x, x);
    Step(*s, 2);
    EXPECT_EQ(s->facing, 1);
    EXPECT_EQ(s->turning, 0);
    DeleteAllActors();
    // A ledge: the floor ends at x 192.
    for (int c = 6; c < 20; ++c) tile_area::Tile(c, FLOOR_ROW) = 0;
    ArmyManiac* t = Soldier(3, 0, 0);
    passes = 0;
    while (!t->turning && passes++ < 200) Step(*t);
    ASSERT_EQ(t->turning, 1);
    EXPECT_EQ(t->onGround, 1);
    EXPECT_LE(t->x + 18 + 1, 192 + 1); // it stops while the probe beyond its right side finds air
    EXPECT_GT(t->x + 18 + 1, 192 - 3);
}

TEST_F(ArmyManiacTest, StandingSoldiersNeverTurnAtWallsOrLedgesAndKeepFacingTheHero) {
    for (int c = 0; c < 20; ++c) tile_area::Tile(c, FLOOR_ROW) = c == 8 ? 100 : 0; // one cell of floor
    tile_area::Tile(9, FLOOR_ROW - 1) = 100;
    ArmyManiac* s = Soldier(8, 1, 1);
    s->intervalTicks = -1000;
    PutHero(500, 100);
    Step(*s, 30);
    EXPECT_EQ(s->turning, 0);
    EXPECT_EQ(s->facing, 0);
    PutHero(50, 100);
    Step(*s);
    EXPECT_EQ(s->facing, 1);
    EXPECT_EQ(s->x, 256);
}

TEST_F(ArmyManiacTest, ABeltCarriesItAtItsSpeedDividedBy2Point3) {
    for (int c = 0; c < 20; ++c) tile_area::Tile(c, FLOOR_ROW) = 173; // +90 px/s
    ArmyManiac* s = Soldier(8, 1, 2);
    s->intervalTicks = -1000;
    Step(*s, 64);
    EXPECT_NEAR(s->x, 256 + 90 / 2.3, 1e-9);
    EXPECT_EQ(s->conveyorSpeed, 90);
}

TEST_F(ArmyManiacTest, TheSummonedCopyVanishesOnceTheBossIsBeatenAndIsNotMadeWhileItIs) {
    SummonedArmyManiac* c = Soldier<SummonedArmyManiac>(8, 1, 0);
    Step(*c, 100);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0); // no lifetime of its own
    g_bossDefeated = 1;
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(DroppedItems(), 0);
    DeleteAllActors();
    g_spawnTable[3] = {185, 256, 288, 1, 0, nullptr};
    EXPECT_EQ(CreateActor(3, 185, 1), nullptr);
    EXPECT_EQ(g_spawnTable[3].active, 0);
    ResetStageState(); // a later visit: the reset clears the flag
    EXPECT_EQ(g_bossDefeated, 0);
    g_spawnTable[3] = {185, 256, 288, 1, 0, nullptr};
    Actor* again = CreateActor(3, 185, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(dynamic_cast<SummonedArmyManiac*>(again), nullptr);
    delete again;
}

} // namespace
