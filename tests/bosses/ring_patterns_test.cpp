// The last boss's ring patterns pass by pass at 1/64 s (0.9375 ticks a pass): the circles' growth,
// spin clamp and extra motions, the trails' flames every 8 ticks, and the launches of flames,
// fireballs, gusts and summons.
#include <cmath>

#include "fear_fixture.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/map_objects.h"

using namespace fear;
using bosses::g_actorsAsked;
using bosses::g_shotsAsked;
using bosses::TICKS_PER_PASS;

namespace {

class RingPatternsTest : public FearTest {
  protected:
    void SetUp() override {
        FearTest::SetUp();
        ProbeShots();
        ProbeActors();
        PlaceHero(100, 400);
    }
    // A circle set up by hand: centre, no spin yet, all eight parts small flames.
    void Circle(i32 ring, i32 level, f64 cx, f64 cy) {
        const int k = K(ring);
        ClearRing(r, ring);
        r.ringLevel[k] = level;
        r.ringVar[k][0] = cx;
        r.ringVar[k][1] = cy;
        for (int i = 0; i < RING_PART_COUNT; ++i) {
            r.partActive[k][i] = 1;
            r.partKind[k][i] = RING_PART_FLAME_1;
        }
    }
    f64 Radius(i32 ring) const {
        const int k = K(ring);
        return std::hypot(r.partX[k][0] - r.ringVar[k][0], r.partY[k][0] - r.ringVar[k][1]);
    }
};

TEST_F(RingPatternsTest, ACircleGrowsToFullFlamesIn15TicksAndFadesAfterItsTime) {
    Circle(RING_FIREBALL, 1, 400, 200);
    const int k = K(RING_FIREBALL);
    // Passes 1..5 end below 5 ticks, 6..10 below 10, 11..15 below 15, pass 16 at 15 exactly.
    const i32 expected[17] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4};
    for (int pass = 1; pass <= 16; ++pass) {
        Pass(UpdateFireballRing);
        for (int i = 0; i < RING_PART_COUNT; ++i) ASSERT_EQ(r.partKind[k][i], expected[pass]) << pass;
    }
    EXPECT_DOUBLE_EQ(r.partX[k][0], 480); // on the circle of radius 80 from the first pass
    EXPECT_DOUBLE_EQ(r.partY[k][2], 200 + 80 * std::sin(0.7854 * 2));
    PassTo(UpdateFireballRing, RING_FIREBALL, 120);
    EXPECT_EQ(r.ringFading[k], 1); // after 120 ticks
    r.ringFading[k] = 0;
    Pass(UpdateFireballRing, 50);
    EXPECT_EQ(r.ringFading[k], 1);
    EXPECT_EQ(r.ringLevel[k], 1); // the pattern never ends by itself
    for (int i = 0; i < RING_PART_COUNT; ++i) EXPECT_EQ(r.partActive[k][i], 1);
}

TEST_F(RingPatternsTest, TheSpinStartsAfter20TicksAndIsClampedExactlyToItsLimit) {
    struct Case {
        i32 ring, level;
        f64 accel, limit, sign;
    };
    const Case cases[] = {
        {RING_FIREBALL, 1, 3, 6, 1},    {RING_FIREBALL, 2, 2.3, 3.5, 1},  {RING_FIREBALL, 3, 1.6, 1.0, 1},
        {RING_WIND_FLAME, 1, 3, 6, -1}, {RING_WIND_FLAME, 3, 1.6, 1, -1}, {RING_FLAME, 1, 0.7, 0.7, 1},
        {RING_SUMMON, 2, 0.7, 0.7, -1}, {RING_SUMMON, 3, 3, 6, -1},       {RING_SUMMON, 5, 15, 9, -1},
    };
    using Update = void (*)(FearRings&);
    const Update updates[5] = {nullptr, UpdateFireballRing, UpdateFlameRing, UpdateWindFlameRing,
                               UpdateSummonRing};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ring " << c.ring << " level " << c.level);
        Circle(c.ring, c.level, 320, 240);
        const int k = K(c.ring);
        Pass(updates[c.ring], 21); // 19.7 ticks
        EXPECT_EQ(r.ringVar[k][3], 0);
        Pass(updates[c.ring]); // 20.6: the first spin step
        EXPECT_DOUBLE_EQ(r.ringVar[k][3], c.accel / 64);
        EXPECT_NEAR(r.ringVar[k][2], c.sign * c.accel / 64 / 64, 1e-12);
        const int toLimit = int(std::ceil(c.limit / c.accel * 64)) + 2;
        Pass(updates[c.ring], toLimit);
        EXPECT_EQ(r.ringVar[k][3], c.limit); // exactly
        const f64 angle = r.ringVar[k][2];
        Pass(updates[c.ring]);
        EXPECT_EQ(r.ringVar[k][3], c.limit);
        EXPECT_NEAR(r.ringVar[k][2] - angle, c.sign * c.limit / 64, 1e-12);
    }
}

TEST_F(RingPatternsTest, TheFlameCirclesWidenCloseOrTravelOnceTheirSpinIsFull) {
    // Flame 1 widens at 100 px/s from about 80 ticks: about 247 px at 180.
    Circle(RING_FLAME, 1, 320, 240);
    PassTo(UpdateFlameRing, RING_FLAME, 78);
    EXPECT_DOUBLE_EQ(Radius(RING_FLAME), 80);
    PassTo(UpdateFlameRing, RING_FLAME, 180);
    EXPECT_NEAR(Radius(RING_FLAME), 80 + 100 * 100 / 60.0, 5);
    EXPECT_EQ(r.ringFading[K(RING_FLAME)], 1);
    // Summon 2 closes at 60 px/s: from 240 px at about 80 ticks to about 80 px at 240.
    Circle(RING_SUMMON, 2, 320, 240);
    PassTo(UpdateSummonRing, RING_SUMMON, 78);
    EXPECT_DOUBLE_EQ(Radius(RING_SUMMON), 240);
    PassTo(UpdateSummonRing, RING_SUMMON, 240);
    EXPECT_NEAR(Radius(RING_SUMMON), 80, 3);
    // Flame 3 travels at 120 px/s toward where the hero stood at its start once it spins above
    // 3 rad/s (a second after it began to spin).
    PlaceHero(100, 400);
    SysSeedRandom(3);
    StartFlameRing(r, 3);
    const int k = K(RING_FLAME);
    const f64 cx = r.ringVar[k][0], cy = r.ringVar[k][1];
    const f64 dist = std::hypot(100 - cx, 400 - cy);
    EXPECT_NEAR(std::hypot(r.ringVar[k][4], r.ringVar[k][5]), 120, 1e-9);
    PassTo(UpdateFlameRing, RING_FLAME, 79);
    EXPECT_EQ(r.ringVar[k][0], cx);
    PassTo(UpdateFlameRing, RING_FLAME, 140);
    const f64 moved = std::hypot(r.ringVar[k][0] - cx, r.ringVar[k][1] - cy);
    EXPECT_NEAR(moved, 120 * 60 / 60.0, 3); // 60 ticks of travel
    EXPECT_NEAR(std::hypot(100 - r.ringVar[k][0], 400 - r.ringVar[k][1]), dist - moved, 1e-6);
    EXPECT_DOUBLE_EQ(Radius(RING_FLAME), 80);
}

TEST_F(RingPatternsTest, TheWindBurstSpinsUpAndDownTurnsToBallsAndReleasesEightFlamesOnce) {
    Circle(RING_WIND_FLAME, 5, 320, 240);
    const int k = K(RING_WIND_FLAME);
    f64 fastest = 0;
    while (r.ringTicks[k] < 100 - TICKS_PER_PASS) {
        UpdateWindFlameRing(r);
        fastest = std::max(fastest, r.ringVar[k][3]);
    }
    EXPECT_NEAR(fastest, 9 * 80 / 60.0, 0.2); // 9 rad/s^2 from 20 to 100 ticks
    PassTo(UpdateWindFlameRing, RING_WIND_FLAME, 150);
    EXPECT_EQ(r.ringVar[k][3], 0); // spun down to rest, not below
    EXPECT_EQ(r.partKind[k][5], RING_PART_BALL);
    EXPECT_EQ(r.ringFading[k], 0);
    g_sysRecord.Clear();
    while (r.ringTicks[k] + TICKS_PER_PASS < 200) UpdateWindFlameRing(r);
    EXPECT_TRUE(g_shotsAsked.empty());
    UpdateWindFlameRing(r); // 200 reached
    ASSERT_EQ(g_shotsAsked.size(), 8u);
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        EXPECT_EQ(r.partActive[k][i], 0);
        const bosses::ShotAsked& s = g_shotsAsked[size_t(i)];
        const f64 a = 0.7854 * i + r.ringVar[k][2];
        EXPECT_EQ(s.type, SHOT_FEAR_WIND_FLAME);
        EXPECT_EQ(s.x, i32(r.partX[k][i]));
        EXPECT_EQ(s.y, i32(r.partY[k][i]));
        EXPECT_DOUBLE_EQ(s.vx, 280 * std::cos(a));
        EXPECT_DOUBLE_EQ(s.vy, 280 * std::sin(a));
    }
    EXPECT_EQ(Sounds(SND_WIND1), 1);
    Pass(UpdateWindFlameRing, 100);
    EXPECT_EQ(g_shotsAsked.size(), 8u);
    EXPECT_EQ(r.ringFading[k], 0);
}

TEST_F(RingPatternsTest, ATrailPlacesAFlameEvery8TicksAndEachBurnsFrom15To40) {
    PlaceHero(500, 300);
    SysSeedRandom(2);
    StartFireballRing(r, 4);
    const int k = K(RING_FIREBALL);
    const f64 x0 = r.ringVar[k][0], y0 = r.ringVar[k][1], sx = r.ringVar[k][2], sy = r.ringVar[k][3];
    Pass(UpdateFireballRing); // the first update places the first flame
    EXPECT_EQ(r.ringStep[k], 1);
    EXPECT_EQ(r.partActive[k][0], 1);
    EXPECT_EQ(r.partX[k][0], x0);
    EXPECT_EQ(r.partY[k][0], y0);
    // Flame i is placed once 8i ticks have passed, at step i of the line.
    for (int i = 1; i < RING_PART_COUNT; ++i) {
        PassTo(UpdateFireballRing, RING_FIREBALL, 8.0 * i - TICKS_PER_PASS);
        EXPECT_EQ(r.partActive[k][i], r.ringTicks[k] >= 8.0 * i ? 1 : 0) << i;
        Pass(UpdateFireballRing);
        ASSERT_EQ(r.partActive[k][i], 1) << i;
        EXPECT_DOUBLE_EQ(r.partX[k][i], i * sx + x0);
        EXPECT_DOUBLE_EQ(r.partY[k][i], i * sy + y0);
    }
    // Flame 3's kinds follow t - 24.
    ClearRing(r, RING_FIREBALL);
    r.ringLevel[k] = 4;
    const struct {
        f64 t;
        i32 kind;
        u8 active;
    } ages[] = {{24 + 4, 1, 1},  {24 + 9, 2, 1},  {24 + 14, 3, 1}, {24 + 15, 4, 1}, {24 + 39, 4, 1},
                {24 + 40, 3, 1}, {24 + 49, 2, 1}, {24 + 54, 1, 1}, {24 + 55, 1, 0}};
    for (const auto& a : ages) {
        SCOPED_TRACE(a.t);
        r.partActive[k][3] = 1;
        r.ringStep[k] = 99; // no placement
        r.ringTicks[k] = a.t - TICKS_PER_PASS;
        UpdateFireballRing(r);
        EXPECT_EQ(r.partActive[k][3], a.active);
        if (a.active) {
            EXPECT_EQ(r.partKind[k][3], a.kind);
        }
    }
}

TEST_F(RingPatternsTest, ATrailFlameWhoseGoingOutIsJumpedByALongFrameIsPutOutAllTheSame) {
    const int k = K(RING_SUMMON);
    ClearRing(r, RING_SUMMON);
    r.ringLevel[k] = 4;
    r.ringStep[k] = 99;
    r.partActive[k][2] = 1;
    r.partKind[k][2] = RING_PART_FLAME_1;
    r.ringTicks[k] = 16 + 54; // flame 2 is 54 ticks old
    g_frameSeconds = 0.12f;   // the longest frame that still runs the logic: 7.2 ticks
    UpdateSummonRing(r);      // 61.2 ticks: past the 55..60 window
    EXPECT_EQ(r.partActive[k][2], 0);
    // Its slot takes the flame eight steps on, 64 ticks after it was placed.
    g_frameSeconds = f32(bosses::DT);
    r.ringStep[k] = 10;
    r.ringVar[k][5] = 2;
    r.ringTicks[k] = 80 - TICKS_PER_PASS;
    UpdateSummonRing(r);
    EXPECT_EQ(r.partActive[k][2], 1);
    EXPECT_EQ(r.partKind[k][2], RING_PART_FLAME_1);
}

TEST_F(RingPatternsTest, TheFlameAndSummonTrailsRunInArchesAndOnlyFlamesInTheScreenSound) {
    PlaceHero(500, 300); // the flame trail comes from the left, just beyond the edge
    SysSeedRandom(4);
    StartFlameRing(r, 4);
    const int k = K(RING_FLAME);
    const f64 step = r.ringVar[k][2], arch = r.ringVar[k][3];
    ASSERT_EQ(r.ringVar[k][0], -32);
    const f64 heights[8] = {0, 1, 1.75, 2.25, 2.5, 2.25, 1.75, 1};
    g_sysRecord.Clear();
    Pass(UpdateFlameRing); // flame 0 at x -32: no sound
    EXPECT_EQ(Sounds(SND_FIRE), 0);
    EXPECT_EQ(r.partX[k][0], -32);
    int inside = 0;
    for (int i = 1; i < RING_PART_COUNT; ++i) {
        PassTo(UpdateFlameRing, RING_FLAME, 8.0 * i);
        EXPECT_DOUBLE_EQ(r.partX[k][i], i * step - 32);
        EXPECT_DOUBLE_EQ(r.partY[k][i], 80 + heights[i] * arch);
        inside += r.partX[k][i] > 0 && r.partX[k][i] < 639;
        EXPECT_EQ(Sounds(SND_FIRE), inside);
    }
    EXPECT_GE(inside, 6);
    // The ninth flame goes back into slot 0, one step further on.
    PassTo(UpdateFlameRing, RING_FLAME, 64);
    EXPECT_DOUBLE_EQ(r.partX[k][0], 8 * step - 32);
    EXPECT_DOUBLE_EQ(r.partY[k][0], 80);
}

TEST_F(RingPatternsTest, FireballRainThrowsFromTheFirstPassOneEvery15Ticks) {
    PlaceHero(200, 300);
    StartFireballRing(r, 5);
    const f64 x0 = r.ringVar[K(RING_FIREBALL)][0];
    Pass(UpdateFireballRing);
    ASSERT_EQ(g_shotsAsked.size(), 1u);
    PassTo(UpdateFireballRing, RING_FIREBALL, 15 * 6);
    ASSERT_EQ(g_shotsAsked.size(), 7u);
    for (size_t n = 0; n < g_shotsAsked.size(); ++n) {
        const bosses::ShotAsked& s = g_shotsAsked[n];
        EXPECT_EQ(s.type, SHOT_FEAR_FIREBALL);
        EXPECT_EQ(s.x, i32(x0 - 96.0 * n));
        EXPECT_EQ(s.y, 128);
        EXPECT_EQ(s.vx, 0);
        EXPECT_EQ(s.vy, -300);
    }
    // Steps keep counting beyond the spawner's reach (the spawner drops those).
    PassTo(UpdateFireballRing, RING_FIREBALL, 15 * 10);
    EXPECT_EQ(r.ringStep[K(RING_FIREBALL)], 11);
}

TEST_F(RingPatternsTest, TheFourBallsAreThrownInOrderAtTheHeroWhereverHeStands) {
    StartFlameRing(r, 5);
    const int k = K(RING_FLAME);
    // Level with ball 1 and right above ball 3 by the time each is thrown.
    const f64 at[4] = {120, 140, 160, 180};
    for (int p = 0; p < 4; ++p) {
        PassTo(UpdateFlameRing, RING_FLAME, at[p] - TICKS_PER_PASS);
        if (p == 1) PlaceHero(r.partX[k][1] - 200, r.partY[k][1]);
        if (p == 3) PlaceHero(r.partX[k][3], r.partY[k][3] - 150);
        const size_t before = g_shotsAsked.size();
        for (int i = 0; i < 10 && g_shotsAsked.size() == before; ++i) Pass(UpdateFlameRing);
        ASSERT_EQ(g_shotsAsked.size(), before + 1);
        EXPECT_GT(r.ringTicks[k], at[p]);
        EXPECT_LE(r.ringTicks[k], at[p] + TICKS_PER_PASS);
        EXPECT_EQ(r.partActive[k][p], 0);
        for (int q = p + 1; q < 4; ++q) EXPECT_EQ(r.partActive[k][q], 1);
        const bosses::ShotAsked& s = g_shotsAsked.back();
        EXPECT_EQ(s.type, SHOT_FEAR_FLAME);
        EXPECT_EQ(s.x, i32(r.partX[k][p]));
        const f64 a = std::atan2(g_playerCenterY - r.partY[k][p], g_playerCenterX - r.partX[k][p]);
        EXPECT_NEAR(s.vx, 330 * std::cos(a), 1e-3);
        EXPECT_NEAR(s.vy, 330 * std::sin(a), 1e-3);
    }
    EXPECT_NEAR(g_shotsAsked[1].vx, -330, 1e-6); // level: straight left
    EXPECT_NEAR(g_shotsAsked[3].vy, -330, 1e-6); // right above: straight up
    Pass(UpdateFlameRing, 100);
    EXPECT_EQ(g_shotsAsked.size(), 4u);
}

TEST_F(RingPatternsTest, GustsBlowFourTimesFromTheEdgeAwayFromTheHero) {
    for (const f64 heroX : {100.0, 500.0}) {
        SCOPED_TRACE(heroX);
        g_shotsAsked.clear();
        PlaceHero(heroX, 300);
        StartWindFlameRing(r, 6);
        PassTo(UpdateWindFlameRing, RING_WIND_FLAME, 5 - TICKS_PER_PASS);
        EXPECT_EQ(g_shotsAsked.size(), 0u);
        Pass(UpdateWindFlameRing); // past 5
        EXPECT_EQ(g_shotsAsked.size(), 1u);
        PassTo(UpdateWindFlameRing, RING_WIND_FLAME, 60);
        ASSERT_EQ(g_shotsAsked.size(), 4u);
        for (const bosses::ShotAsked& s : g_shotsAsked) {
            EXPECT_EQ(s.type, SHOT_FEAR_WIND_FLAME);
            EXPECT_EQ(s.x, heroX <= 320 ? 640 : 0);
            EXPECT_GE(std::fabs(s.vx), 100);
            EXPECT_LE(std::fabs(s.vx), 140);
            EXPECT_EQ(s.vx < 0, heroX <= 320);
            EXPECT_GE(s.vy, 80);
            EXPECT_LE(s.vy, 160);
            EXPECT_GE(s.y, 96);
            EXPECT_LE(s.y, 160);
        }
    }
}

TEST_F(RingPatternsTest, TheSummonRingSummonsThreeTimesAndStartsAfreshOnARestart) {
    PlaceHero(100, 300); // on the left: the ring comes in from the right, travelling left
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        g_actorsAsked.clear();
        g_sysRecord.Clear();
        StartSummonRing(r, 5);
        const int k = K(RING_SUMMON);
        const f64 x0 = r.ringVar[k][0];
        PassTo(UpdateSummonRing, RING_SUMMON, 56 - TICKS_PER_PASS);
        EXPECT_EQ(r.ringVar[k][0], x0); // it travels once its spin is full, at about 56
        PassTo(UpdateSummonRing, RING_SUMMON, 100);
        EXPECT_LT(r.ringVar[k][0], x0);
        PassTo(UpdateSummonRing, RING_SUMMON, 270 - TICKS_PER_PASS); // 270 exactly
        EXPECT_EQ(r.ringStep[k], 3);
        EXPECT_EQ(r.ringFading[k], 0);
        Pass(UpdateSummonRing);
        EXPECT_EQ(r.ringFading[k], 1);
        EXPECT_EQ(Sounds(SND_RPG_05), 3);
        EXPECT_EQ(objects::EffectsOf(EFFECT_PUFF), 3 * (round + 1));
        for (const bosses::ActorAsked& a : g_actorsAsked) {
            EXPECT_EQ(a.code, OBJ_SUMMONED_DEVIL_KID);
            EXPECT_EQ(a.side, 1); // sets off leftward with the ring
        }
        EXPECT_EQ(g_actorsAsked.size() + DroppedHearts().size(), 3u);
        DeleteAllPickups();
    }
}

TEST_F(RingPatternsTest, EachSummonBringsAHeartAboveItsOwnRoll) {
    struct Case {
        int summon; // 1 to 3
        int roll;
        bool heart;
    };
    const Case cases[] = {{1, 97, false}, {1, 98, true},  {2, 95, false},
                          {2, 96, true},  {3, 93, false}, {3, 94, true}};
    const f64 after[4] = {0, 100, 145, 190};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "summon " << c.summon << " roll " << c.roll);
        PlaceHero(500, 300); // on the right: the ring travels right
        StartSummonRing(r, 5);
        const int k = K(RING_SUMMON);
        PassTo(UpdateSummonRing, RING_SUMMON, after[c.summon] - TICKS_PER_PASS);
        r.ringStep[k] = c.summon - 1;
        r.ringTicks[k] = after[c.summon] - TICKS_PER_PASS / 2;
        g_actorsAsked.clear();
        DeleteAllPickups();
        SysSeedRandom(SeedGiving(0, 99, c.roll));
        UpdateSummonRing(r);
        EXPECT_EQ(r.ringStep[k], c.summon);
        const std::vector<const Pickup*> hearts = DroppedHearts();
        EXPECT_EQ(hearts.size(), c.heart ? 1u : 0u);
        EXPECT_EQ(g_actorsAsked.size(), c.heart ? 0u : 1u);
        const i32 cx = i32(r.ringVar[k][0]), cy = i32(r.ringVar[k][1]);
        if (!c.heart) {
            EXPECT_EQ(g_actorsAsked[0].x, cx);
            EXPECT_EQ(g_actorsAsked[0].y, cy);
            EXPECT_EQ(g_actorsAsked[0].side, 0);
        }
    }
}

} // namespace
