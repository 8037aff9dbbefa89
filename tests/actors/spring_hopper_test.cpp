// The spring hoppers on small tile fixtures: the hop pattern and its heights, the ceiling rule,
// the wall turns, the high jumper, the summoned copy's drop-in, blink and end, and the frames.
#include "actors/spring_hopper.h"

#include <algorithm>

#include "actors/flier_test_support.h"
#include "bosses/boss_state.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"

using namespace objects;

namespace {

constexpr int FLOOR_ROW = 10; // floor cells at y 320
constexpr int SLOT = 7;
constexpr f64 REST_Y = 320 - 55; // standing on the floor
constexpr f64 GRAVITY_STEP = 1300 * DT;

class SpringHopperTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        tile_area::FillRow(FLOOR_ROW, 100);
    }
    template <class T> T* Make(int column, u8 side) {
        return Place(SLOT, new T(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side));
    }
};

// Runs passes until the hopper leaves the floor; the hop's starting speed.
template <class T> f64 NextHop(T& h) {
    for (int i = 0; i < 400; ++i) {
        const bool wasOnGround = h.onGround;
        Step(h);
        if (wasOnGround) return h.vy;
    }
    return 0;
}

// The height of the hop that has just begun: passes until it stands again, the least y seen.
template <class T> f64 HopHeight(T& h) {
    const f64 start = h.y;
    f64 top = h.y;
    for (int i = 0; i < 400 && !h.onGround; ++i) {
        Step(h);
        top = std::min(top, h.y);
    }
    return start - top;
}

TEST_F(SpringHopperTest, StandsOnTheBottomOfItsCellWithItsValues) {
    SpringHopper* h = Make<SpringHopper>(5, 1);
    EXPECT_EQ(h->x, 160);
    EXPECT_EQ(h->y, 288 - 23);
    EXPECT_EQ(h->w, 22);
    EXPECT_EQ(h->h, 55);
    EXPECT_EQ(h->formId, 2);
    EXPECT_EQ(h->score, 200);
    EXPECT_EQ(h->hp, 1);
    EXPECT_EQ(h->contactDamage, 2);
    EXPECT_EQ(h->lastHitter, -99);
    EXPECT_EQ(h->facing, 1);
    EXPECT_EQ(h->onGround, 0);
    EXPECT_EQ(h->vy, 200);
    SpringHopperHighJump* j = Make<SpringHopperHighJump>(5, 0);
    EXPECT_EQ(j->score, 400);
    EXPECT_EQ(j->formId, 2);
    EXPECT_EQ(j->facing, 0);
}

TEST_F(SpringHopperTest, HopsSmallSmallBigAndNeverStandsStill) {
    SpringHopper* h = Make<SpringHopper>(2, 0);
    const f64 hops[] = {-300, -300, -580, -300, -300, -580, -300};
    for (f64 expected : hops) {
        EXPECT_EQ(NextHop(*h), expected);
        EXPECT_EQ(h->onGround, 0); // off the floor in the pass after every landing
    }
}

TEST_F(SpringHopperTest, HopHeightsFollowTheSquareOfTheSpeed) {
    // v^2 / (2 x 1300): 34.6 px for a small hop, 129.4 px for a big one and 265 px for the high
    // jumper's; stepped at 1/64 s, y moves after each speed change, which leaves 32.3, 124.9 and
    // 258.5 px.
    MakeArea(20, 30);
    tile_area::FillRow(FLOOR_ROW, 100);
    SpringHopper* h = Make<SpringHopper>(2, 0);
    NextHop(*h);
    EXPECT_NEAR(HopHeight(*h), 32.3, 0.05);
    NextHop(*h);
    EXPECT_NEAR(HopHeight(*h), 32.3, 0.05);
    NextHop(*h);
    EXPECT_NEAR(HopHeight(*h), 124.9, 0.05);
    DeleteAllActors();
    SpringHopperHighJump* j = Make<SpringHopperHighJump>(2, 0);
    for (int hop = 0; hop < 3; ++hop) {
        EXPECT_EQ(NextHop(*j), -830);
        EXPECT_NEAR(HopHeight(*j), 258.5, 0.05);
    }
}

TEST_F(SpringHopperTest, MovesSidewaysAtItsSpeedInTheAirAndOnTheGround) {
    SpringHopper* right = Make<SpringHopper>(2, 0);
    Step(*right, 64);
    EXPECT_DOUBLE_EQ(right->x, 64 + 70);
    DeleteAllActors();
    SpringHopperHighJump* left = Make<SpringHopperHighJump>(12, 1);
    Step(*left, 64);
    EXPECT_DOUBLE_EQ(left->x, 384 - 56);
}

TEST_F(SpringHopperTest, AHopIntoACeilingTurnsIntoASlowFall) {
    tile_area::FillRow(FLOOR_ROW - 3, 100); // a ceiling 9 px above its head (bottom at y 256)
    SpringHopper* h = Make<SpringHopper>(5, 0);
    NextHop(*h);
    ASSERT_EQ(h->vy, -300);
    // Three passes of rise: 4.4, 4.1 and 3.7 px bring the head to the ceiling.
    Step(*h, 3);
    EXPECT_DOUBLE_EQ(h->vy, (-300 + 3 * GRAVITY_STEP) * -0.05); // +11.95, falling
    EXPECT_EQ(i32(h->y), 256);
    Step(*h);
    EXPECT_DOUBLE_EQ(h->vy, (-300 + 3 * GRAVITY_STEP) * -0.05 + GRAVITY_STEP);
}

TEST_F(SpringHopperTest, AWallInMidAirTurnsItAndKeepsItsRise) {
    tile_area::Tile(7, FLOOR_ROW - 1) = 100; // a wall from x 224, rows 7 to 9
    tile_area::Tile(7, FLOOR_ROW - 2) = 100;
    tile_area::Tile(7, FLOOR_ROW - 3) = 100;
    SpringHopper* h = Make<SpringHopper>(6, 0);
    h->x = h->prevX = 224 - 22 - 0.5; // half a pixel from the wall
    NextHop(*h);
    Step(*h);
    EXPECT_EQ(h->facing, 1);
    EXPECT_DOUBLE_EQ(h->vy, -300 + GRAVITY_STEP); // still rising
    EXPECT_LT(h->y, REST_Y);
    const f64 x = h->x;
    Step(*h);
    EXPECT_DOUBLE_EQ(h->x, x - 70 * DT);
}

TEST_F(SpringHopperTest, HitsFollowTheOneHitRule) {
    SpringHopper* h = Make<SpringHopper>(5, 1);
    h->x = 170.7;
    EXPECT_EQ(h->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    EXPECT_EQ(h->TakeHit(0, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 200u);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 170 + 11);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, 265 + 27);
    DeleteAllActors();
    g_score = 0;
    SpringHopperHighJump* j = Make<SpringHopperHighJump>(5, 1);
    EXPECT_EQ(j->TakeHit(3, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_score, 400u);
}

// --- the summoned copy ---------------------------------------------------------------------------

class SummonedSpringHopperTest : public SpringHopperTest {
  protected:
    SummonedSpringHopper* Copy(int column, int row, u8 side) {
        return Place(SLOT, new SummonedSpringHopper(column * 32, row * 32, CONTACT_ENEMY, SLOT, side));
    }
};

TEST_F(SummonedSpringHopperTest, DropsInWithoutMovingSidewaysThenHopsSmallFirst) {
    SummonedSpringHopper* c = Copy(5, 4, 0);
    EXPECT_EQ(c->vy, -200);
    EXPECT_EQ(c->onGround, 0);
    Step(*c);
    EXPECT_DOUBLE_EQ(c->vy, -200 + 600 * DT);
    while (!c->landed) {
        Step(*c);
        EXPECT_DOUBLE_EQ(c->x, 160);
        EXPECT_LE(c->vy, 650);
    }
    EXPECT_EQ(i32(c->y), i32(REST_Y));
    Step(*c);
    EXPECT_EQ(c->vy, -300); // its first hop is a small one
    EXPECT_DOUBLE_EQ(c->x, 160 + 70 * DT);
    Step(*c);
    EXPECT_DOUBLE_EQ(c->vy, -300 + GRAVITY_STEP); // the hopper's own gravity from now on
}

TEST_F(SummonedSpringHopperTest, VanishesAfter420TicksOrOnceTheBossIsBeaten) {
    SummonedSpringHopper* c = Copy(5, FLOOR_ROW - 1, 0);
    Step(*c, 448); // exactly 420 ticks
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(g_score, 0u);
    DeleteAllActors();
    g_bossDefeated = 1;
    SummonedSpringHopper* d = Copy(5, 4, 0);
    d->lifeTicks = 420; // beaten boss and the end of its life in the same pass: one vanishing
    Step(*d);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 2);
    EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 0u);
}

// --- drawing -------------------------------------------------------------------------------------

TEST_F(SpringHopperTest, DrawsItsFrameByItsVerticalSpeedAndBlinksAsACopy) {
    DrawRecorder rec({PIC_CHARSET_2});
    SpringHopper h(96, 64, CONTACT_ENEMY, 0, 1);
    h.x = 100.9;
    const struct {
        u8 facing;
        f64 vy;
        i32 left, top;
    } cases[] = {
        {1, -300, 320, 72}, {1, -100, 320, 72}, {1, -99, 320, 144}, {1, 100, 320, 144},
        {1, 101, 320, 216}, {0, -580, 352, 72}, {0, 0, 352, 144},   {0, 1100, 352, 216},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vy);
        h.facing = c.facing;
        h.vy = c.vy;
        ExpectDrawn(h, {c.left, c.top, c.left + 32, c.top + 72}, 100 - 7, 41 - 17);
    }
    SummonedSpringHopper s(96, 64, CONTACT_ENEMY, 0, 0);
    for (f64 life : {0.0, 361.0, 362.0}) {
        g_sysRecord.Clear();
        s.lifeTicks = life;
        s.Draw();
        EXPECT_EQ(g_sysRecord.blits.size(), life == 361.0 ? 0u : 1u) << life;
    }
}

} // namespace
