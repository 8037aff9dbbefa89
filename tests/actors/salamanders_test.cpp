// The salamanders on a small floor: the throwing timer on the ground and in the air, where the
// fire traps start and how fast, the turn to the hero, the blink after a hit and the defeat; the
// barrage's volley of eleven and its break-off; the summoned copy's fall and end.
#include "actors/salamanders.h"

#include "actors/ranged_fixture.h"
#include "bosses/boss_state.h"
#include "shots/thrown_shots.h"

using namespace objects;
using namespace ranged;

namespace {

class SalamanderTest : public RangedTest {
  protected:
    template <class T> T* Lizard(int column, u8 side, int row = FLOOR_ROW - 1) {
        return Place(SLOT, new T(column * 32, row * 32, CONTACT_ENEMY, SLOT, side));
    }
    // Passes until a fire trap is in the ring (at most `limit`); -1 when none came.
    template <class T> int PassesToThrow(T& s, int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            Step(s);
            if (!ShotsOf<FireTrapShot>().empty()) return n;
        }
        return -1;
    }
};

TEST_F(SalamanderTest, StandsOnTheBottomOfItsCellWithItsValues) {
    Salamander* s = Lizard<Salamander>(5, 1);
    EXPECT_EQ(s->x, 160);
    EXPECT_EQ(s->y, 288 + 32 - 46);
    EXPECT_EQ(s->w, 26);
    EXPECT_EQ(s->h, 46);
    EXPECT_EQ(s->formId, 15);
    EXPECT_EQ(s->score, 800);
    EXPECT_EQ(s->hp, 2);
    EXPECT_EQ(s->contactDamage, 2);
    EXPECT_EQ(s->lastHitter, -99);
    EXPECT_EQ(s->onGround, 1);
    EXPECT_EQ(s->vy, 200);
    EXPECT_EQ(s->visible, 1);
    SummonedSalamander c(160, 160, CONTACT_ENEMY, 8, 0);
    EXPECT_EQ(c.onGround, 0);
    EXPECT_EQ(c.vy, -200);
    EXPECT_EQ(c.hp, 2);
}

TEST_F(SalamanderTest, TheFirstThrowComes40To170GroundTicksAfterCreation) {
    f64 shortest = 1e9, longest = 0;
    for (u32 seed = 1; seed <= 40; ++seed) {
        SysSeedRandom(seed * 2654435761u); // small seeds all start low
        Salamander* s = Lizard<Salamander>(5, 0);
        EXPECT_GE(s->fireTicks, 50);
        EXPECT_LE(s->fireTicks, 180);
        const f64 start = s->fireTicks;
        const int n = PassesToThrow(*s);
        ASSERT_GT(n, 0);
        // The timer ran in every pass before the throw; the throw comes in the first pass that
        // finds it above 220, so at most one pass beyond the exact figure.
        const f64 ticks = (n - 1) * TICKS_PER_PASS;
        shortest = std::min(shortest, ticks);
        longest = std::max(longest, ticks);
        EXPECT_GT(ticks, 220 - start);
        EXPECT_LE(ticks, 220 - start + TICKS_PER_PASS);
        EXPECT_GT(ticks, 40);
        EXPECT_LE(ticks, 170 + TICKS_PER_PASS);
        DeleteAllActors();
        DeleteAllShots();
    }
    EXPECT_LT(shortest, 70); // the spread of 50 .. 180 shows
    EXPECT_GT(longest, 140);
}

TEST_F(SalamanderTest, ThrowsForwardFromAboveItsFrontEdgeAtThePartsSpeeds) {
    for (u8 side : {u8(0), u8(1)}) {
        for (u32 seed = 1; seed <= 12; ++seed) {
            SysSeedRandom(seed);
            PutHero(side ? 50 : 600, 305);
            Salamander* s = Lizard<Salamander>(8, side);
            s->fireTicks = 221;
            Step(*s);
            const auto traps = ShotsOf<FireTrapShot>();
            ASSERT_EQ(traps.size(), 1u);
            const FireTrapShot* t = traps[0];
            EXPECT_EQ(t->owner, 0);
            // The trap's centre: 8 px beyond the front edge, 15 px above the box (its box is 28 x 28).
            const i32 cx = side ? 256 - 8 : 256 + 26 + 8;
            EXPECT_EQ(t->x, cx - 14);
            EXPECT_EQ(t->y, i32(s->y) - 15 - 14);
            if (side) {
                EXPECT_GE(t->vx, -150);
                EXPECT_LE(t->vx, -80);
            } else {
                EXPECT_GE(t->vx, 80);
                EXPECT_LE(t->vx, 150);
            }
            EXPECT_GE(t->vy, -480);
            EXPECT_LE(t->vy, -350);
            EXPECT_EQ(s->throwPoseTicks, 12);
            EXPECT_GE(s->fireTicks, 0); // the next interval: 110 .. 220 ticks
            EXPECT_LE(s->fireTicks, 110);
            DeleteAllActors();
            DeleteAllShots();
        }
    }
}

TEST_F(SalamanderTest, ThrowsNothingAndItsTimerStandsInTheAir) {
    MakeArea(20, 60);
    Salamander* s = Lizard<Salamander>(5, 0, 3); // no floor under it
    s->fireTicks = 219;
    s->idleAnimTicks = 7;
    Step(*s, 80);
    EXPECT_EQ(s->fireTicks, 219 + TICKS_PER_PASS); // the first pass still began on the ground
    EXPECT_EQ(s->idleAnimTicks, 0);
    EXPECT_EQ(s->vy, 800);
    EXPECT_TRUE(ShotsOf<FireTrapShot>().empty());
}

TEST_F(SalamanderTest, TurnsToTheHeroButNotWhileBlinking) {
    Salamander* s = Lizard<Salamander>(8, 0); // centre x 269
    PutHero(200, 305);
    Step(*s);
    EXPECT_EQ(s->facing, 1);
    PutHero(300, 305);
    Step(*s);
    EXPECT_EQ(s->facing, 0);
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    PutHero(200, 305);
    Step(*s, 5);
    EXPECT_EQ(s->facing, 0);
    Step(*s, 20); // 20 ticks are 21.3 passes
    EXPECT_EQ(s->facing, 1);
}

TEST_F(SalamanderTest, AHitOfOneHurtsWithATwentyTickBlinkAndASecondDefeatsIt) {
    Salamander* s = Lizard<Salamander>(8, 0);
    s->fireTicks = 200;
    EXPECT_EQ(s->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(s->hp, 2);
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(s->hp, 1);
    EXPECT_EQ(s->hurtTicks, 20);
    EXPECT_EQ(s->fireTicks, 0); // the throwing timer restarts
    int hidden = 0, passes = 0;
    while (s->hurtTicks > 0) {
        Step(*s);
        ++passes;
        if (!s->visible) ++hidden;
    }
    EXPECT_EQ(passes, 22); // 20 / 0.9375 passes, then it is 0
    EXPECT_EQ(hidden, 11); // every other pass
    EXPECT_EQ(s->visible, 1);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 800u);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    const Effect* e = FirstEffectOf(EFFECT_DEFEAT);
    EXPECT_EQ(e->x, 256 + 13);
    EXPECT_EQ(e->y, i32(s->y) + 23);
}

TEST_F(SalamanderTest, AHitOfTwoDefeatsItAtOnce) {
    Salamander* s = Lizard<Salamander>(8, 0);
    EXPECT_EQ(s->TakeHit(2, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 800u);
}

// --- the barrage ---------------------------------------------------------------------------------

TEST_F(SalamanderTest, ABarrageIsElevenTrapsSixTicksApart) {
    g_frameSeconds = f32(1.0 / 60); // one tick a pass: the pose of 12 runs out in 6 passes
    SalamanderBarrage* s = Lizard<SalamanderBarrage>(8, 0);
    s->fireTicks = 251;
    std::vector<int> at;
    for (int n = 1; n <= 100; ++n) {
        Step(*s);
        const size_t count = ShotsOf<FireTrapShot>().size();
        if (count > at.size()) at.push_back(n);
    }
    ASSERT_EQ(at.size(), 11u);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 6) << i;
    EXPECT_EQ(at[0], 1);
    EXPECT_EQ(s->volleyCount, 0); // the volley has ended
    EXPECT_GE(s->fireTicks, -25);
    EXPECT_LE(s->fireTicks, 35 + 50); // -25 .. 35, then counting up
}

TEST_F(SalamanderTest, AHitBreaksOffTheVolley) {
    g_frameSeconds = f32(1.0 / 60);
    SalamanderBarrage* s = Lizard<SalamanderBarrage>(8, 0);
    s->fireTicks = 251;
    Step(*s, 13); // three traps out
    ASSERT_EQ(ShotsOf<FireTrapShot>().size(), 3u);
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(s->volleyCount, 0);
    EXPECT_EQ(s->fireTicks, 0);
    Step(*s, 250); // the timer climbs from 0 and passes 250 only in the 251st pass
    EXPECT_EQ(ShotsOf<FireTrapShot>().size(), 3u);
    Step(*s, 2);
    EXPECT_EQ(ShotsOf<FireTrapShot>().size(), 4u);
}

TEST_F(SalamanderTest, TheBarragesTimerAlsoStandsInTheAirAndItsPoseRunsDownTwiceAsFast) {
    SalamanderBarrage* s = Lizard<SalamanderBarrage>(8, 0);
    s->throwPoseTicks = 12;
    s->fireTicks = 100;
    Step(*s);
    EXPECT_DOUBLE_EQ(s->throwPoseTicks, 12 - 120 * DT);
    EXPECT_DOUBLE_EQ(s->fireTicks, 100 + TICKS_PER_PASS);
    EXPECT_DOUBLE_EQ(s->blinkClock, TICKS_PER_PASS);
}

// --- the summoned copy ---------------------------------------------------------------------------

TEST_F(SalamanderTest, TheCopyRisesThenFallsUnderTheLighterGravityAndThrowsOnlyOnTheGround) {
    SummonedSalamander* c = Lizard<SummonedSalamander>(8, 0, 4);
    c->fireTicks = 230; // due, but it is in the air
    Step(*c);
    EXPECT_DOUBLE_EQ(c->vy, -200 + 600 * DT);
    EXPECT_LT(c->y, 4 * 32 + 32 - 46);
    f64 top = 1e9;
    int passes = 1;
    while (!c->onGround && passes < 300) {
        top = std::min(top, c->y);
        EXPECT_LE(c->vy, 650);
        EXPECT_TRUE(ShotsOf<FireTrapShot>().empty());
        Step(*c);
        ++passes;
    }
    ASSERT_EQ(c->onGround, 1);
    EXPECT_EQ(c->fireTicks, 230);
    Step(*c);
    EXPECT_EQ(ShotsOf<FireTrapShot>().size(), 1u); // the first pass on the ground throws
}

TEST_F(SalamanderTest, TheCopyVanishesAfter420TicksAndWhenTheBossIsBeaten) {
    SummonedSalamander* c = Lizard<SummonedSalamander>(8, 0);
    c->lifeTicks = 420 - 0.5;
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(DroppedItems(), 0);
    DeleteAllActors();
    g_bossDefeated = 1;
    SummonedSalamander* d = Lizard<SummonedSalamander>(8, 0);
    Step(*d);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 0u);
}

} // namespace
