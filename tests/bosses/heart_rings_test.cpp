// The last boss's rings on their own: the clear, the starters' centre searches with their tests
// and fallback, the side of the hero that the set-ups read, the parts' contact with the hero and
// their drawing.
#include "bosses/heart_rings.h"

#include <cmath>
#include <cstring>

#include "fear_fixture.h"
#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"

using namespace fear;

namespace {

class HeartRingsTest : public FearTest {
  protected:
    // Every field of every ring set to something a clear must undo.
    void Scribble() {
        for (int k = 0; k < FEAR_RING_COUNT; ++k) {
            for (int i = 0; i < RING_PART_COUNT; ++i) {
                r.partActive[k][i] = 1;
                r.partKind[k][i] = 4;
                r.partX[k][i] = 100 + i;
                r.partY[k][i] = 200 + k;
            }
            r.ringLevel[k] = 3;
            r.ringTicks[k] = 77;
            r.ringStep[k] = 5;
            r.ringFading[k] = 1;
            for (f64& v : r.ringVar[k]) v = 9;
        }
    }
    bool Cleared(int k) const {
        for (int i = 0; i < RING_PART_COUNT; ++i)
            if (r.partActive[k][i] || r.partKind[k][i] || r.partX[k][i] != -32.0 || r.partY[k][i] != -32.0)
                return false;
        for (f64 v : r.ringVar[k])
            if (v != 0) return false;
        return r.ringLevel[k] == 0 && r.ringTicks[k] == 0 && r.ringStep[k] == 0 && r.ringFading[k] == 0;
    }
    void PutHeroBox(f64 x, f64 y, i32 w, i32 h) {
        g_playerX = x;
        g_playerY = y;
        g_playerWidth = w;
        g_playerHeight = h;
        g_playerCenterX = x + w / 2;
        g_playerCenterY = y + h / 2;
    }
};

TEST_F(HeartRingsTest, ClearTakesOneRingOrAllAndNothingForOtherNumbers) {
    Scribble();
    FearRings before;
    std::memcpy(&before, &r, sizeof r);
    ClearRing(r, 0);
    ClearRing(r, 6);
    ClearRing(r, -1);
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
    ClearRing(r, RING_WIND_FLAME);
    EXPECT_TRUE(Cleared(K(RING_WIND_FLAME)));
    EXPECT_FALSE(Cleared(K(RING_FLAME)));
    EXPECT_EQ(r.ringLevel[K(RING_SUMMON)], 3);
    ClearRing(r, RING_ALL);
    for (int k = 0; k < FEAR_RING_COUNT; ++k) EXPECT_TRUE(Cleared(k)) << k;
}

TEST_F(HeartRingsTest, AStartClearsTheRingAndLevelZeroOrAnUnknownLevelSetsNothingUp) {
    Scribble();
    StartFireballRing(r, 0);
    EXPECT_TRUE(Cleared(K(RING_FIREBALL)));
    Scribble();
    g_sysRecord.Clear();
    StartFireballRing(r, 6); // no such pattern: stored, nothing else
    EXPECT_EQ(r.ringLevel[K(RING_FIREBALL)], 6);
    r.ringLevel[K(RING_FIREBALL)] = 0;
    EXPECT_TRUE(Cleared(K(RING_FIREBALL)));
    EXPECT_EQ(Sounds(SND_FIRE), 0);
    r.ringLevel[K(RING_FIREBALL)] = 6;
    UpdateFireballRing(r); // only counts
    EXPECT_EQ(r.ringTicks[K(RING_FIREBALL)], bosses::TICKS_PER_PASS);
    EXPECT_EQ(r.partActive[K(RING_FIREBALL)][0], 0);
}

TEST_F(HeartRingsTest, ACircleIsCentredOnTheFirstAcceptedPointWithItsPartsOnTheRadius) {
    // The first candidate a seed gives, then a hero exactly 210 px to its right: rejected. The
    // seed is one whose second candidate passes.
    uint32_t seed = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (uint32_t s = 1; s < 1000 && seed == 0; ++s) {
        RandomModel m(s);
        x0 = m.Range(0, 639), y0 = m.Range(0, 479);
        x1 = m.Range(0, 639), y1 = m.Range(0, 479);
        const f64 dx = x1 - x0 - 210.0, dy = y1 - y0;
        if (dx * dx + dy * dy > 44100) seed = s;
    }
    ASSERT_NE(seed, 0u);
    SysSeedRandom(seed);
    PlaceHero(x0 + 210, y0);
    g_sysRecord.Clear();
    StartFireballRing(r, 1);
    const int k = K(RING_FIREBALL);
    EXPECT_EQ(r.ringVar[k][0], x1);
    EXPECT_EQ(r.ringVar[k][1], y1);
    EXPECT_EQ(Sounds(SND_FIRE), 1);
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        EXPECT_EQ(r.partActive[k][i], 1);
        EXPECT_EQ(r.partKind[k][i], RING_PART_FLAME_1);
        EXPECT_DOUBLE_EQ(r.partX[k][i], x1 + 80 * std::cos(0.7854 * i));
        EXPECT_DOUBLE_EQ(r.partY[k][i], y1 + 80 * std::sin(0.7854 * i));
    }
    // 211 px away the first candidate stands.
    SysSeedRandom(seed);
    PlaceHero(x0 + 211, y0);
    StartFireballRing(r, 1);
    EXPECT_EQ(r.ringVar[k][0], x0);
    EXPECT_EQ(r.ringVar[k][1], y0);
}

TEST_F(HeartRingsTest, TheWideSearchWithNoAcceptedPointKeepsTheFortiethAfterEightyDraws) {
    // A seed whose 40 candidates in x -64..703, y -64..543 all lie between 110 and 370 px of the
    // hero at (320, 240).
    PlaceHero(320, 240);
    uint32_t seed = 0;
    int lastX = 0, lastY = 0;
    for (uint32_t s = 1; s < 3000000 && seed == 0; ++s) {
        RandomModel m(s);
        bool any = false;
        for (int t = 0; t < 40 && !any; ++t) {
            lastX = m.Range(-64, 703);
            lastY = m.Range(-64, 543);
            const f64 d2 = (lastX - 320.0) * (lastX - 320.0) + (lastY - 240.0) * (lastY - 240.0);
            any = d2 > 136900 || d2 < 12100;
        }
        if (!any) seed = s;
    }
    ASSERT_NE(seed, 0u);
    SysSeedRandom(seed);
    StartFireballRing(r, 3);
    const int k = K(RING_FIREBALL);
    EXPECT_EQ(r.ringVar[k][0], lastX);
    EXPECT_EQ(r.ringVar[k][1], lastY);
    EXPECT_DOUBLE_EQ(r.partX[k][0], lastX + 240.0);
    RandomModel after(seed);
    for (int n = 0; n < 80; ++n) after.Next();
    EXPECT_EQ(RandomRange(0, 32766), after.Range(0, 32766));
}

TEST_F(HeartRingsTest, TheSetUpsReadAHeroAtX320AsOnTheLeftHalf) {
    struct Case {
        f64 heroX;
        f64 fireballStep; // fireball 5's step x
        int firstLo, firstHi;
        f64 gustSide;    // wind flame 6
        f64 flameStartX; // flame 4
    };
    const Case cases[] = {{320, -96, 624, 639, 1, 672}, {321, 96, 1, 16, 0, -32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroX);
        PlaceHero(c.heroX, 300);
        StartFireballRing(r, 5);
        EXPECT_EQ(r.ringVar[K(RING_FIREBALL)][2], c.fireballStep);
        EXPECT_GE(r.ringVar[K(RING_FIREBALL)][0], c.firstLo);
        EXPECT_LE(r.ringVar[K(RING_FIREBALL)][0], c.firstHi);
        EXPECT_EQ(r.ringVar[K(RING_FIREBALL)][1], 128);
        StartWindFlameRing(r, 6);
        EXPECT_EQ(r.ringVar[K(RING_WIND_FLAME)][0], c.gustSide);
        StartFlameRing(r, 4);
        EXPECT_EQ(r.ringVar[K(RING_FLAME)][0], c.flameStartX);
        EXPECT_EQ(r.ringVar[K(RING_FLAME)][1], 80);
        const f64 step = r.ringVar[K(RING_FLAME)][2];
        EXPECT_EQ(std::fabs(step) >= 32 && std::fabs(step) <= 40, true);
        EXPECT_EQ(step < 0, c.heroX <= 320);
        StartSummonRing(r, 4);
        EXPECT_EQ(r.ringVar[K(RING_SUMMON)][1], 400);
        EXPECT_LE(r.ringVar[K(RING_SUMMON)][3], -60); // arches reach upward
        EXPECT_GE(r.ringVar[K(RING_SUMMON)][3], -90);
        StartSummonRing(r, 5);
        EXPECT_EQ(r.ringVar[K(RING_SUMMON)][4], c.heroX <= 320 ? -150 : 150);
        EXPECT_EQ(r.ringVar[K(RING_SUMMON)][1], 112);
    }
}

TEST_F(HeartRingsTest, TheTrailSetUpsAimTheirLinesDownAcrossTheScreen) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SysSeedRandom(seed);
        PlaceHero(100, 300);
        StartFireballRing(r, 4);
        const f64* v = r.ringVar[K(RING_FIREBALL)];
        EXPECT_GE(v[4], 20 * 0.0174);
        EXPECT_LE(v[4], 45 * 0.0174);
        EXPECT_DOUBLE_EQ(v[3], 48 * std::sin(v[4]));
        EXPECT_DOUBLE_EQ(std::fabs(v[2]), 48 * std::cos(v[4]));
        EXPECT_EQ(v[2] < 0, v[0] >= 599); // from the right edge it runs left
        EXPECT_TRUE(v[0] <= 40 || v[0] >= 599);
        EXPECT_GE(v[1], -40);
        EXPECT_LE(v[1], 40);
        StartWindFlameRing(r, 4); // hero on the left: toward the right
        const f64* w = r.ringVar[K(RING_WIND_FLAME)];
        EXPECT_GE(w[0], 220);
        EXPECT_LE(w[0], 420);
        EXPECT_DOUBLE_EQ(w[2], 48 * std::cos(w[4]));
        EXPECT_GE(w[4], 30 * 0.0174);
    }
    g_sysRecord.Clear();
    StartFlameRing(r, 5);
    EXPECT_EQ(Sounds(SND_FIRE), 1);
    const int k = K(RING_FLAME);
    const int lo[4] = {0, 480, 160, 320};
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        EXPECT_EQ(r.partActive[k][i], i < 4 ? 1 : 0);
        if (i >= 4) continue;
        EXPECT_EQ(r.partKind[k][i], RING_PART_BALL);
        EXPECT_GE(r.partX[k][i], lo[i]);
        EXPECT_LE(r.partX[k][i], lo[i] + 159);
        EXPECT_GE(r.partY[k][i], 90);
        EXPECT_LE(r.partY[k][i], 160);
    }
}

TEST_F(HeartRingsTest, APartTouchesTheHeroByACornerOfEitherBoxEdgesIncluded) {
    // The contact square of a part at (100, 100) is 86..114 both ways.
    struct Case {
        f64 x, y;
        i32 w, h;
        bool touches;
    };
    const Case cases[] = {
        {114, 114, 16, 30, true},                              // the hero's corner on the square's corner
        {114.001, 100, 16, 30, false},                         // just right of it
        {60, 114, 26, 30, true},                               // the square's corner on the hero's top edge
        {60, 114.001, 26, 30, false},  {80, 80, 40, 40, true}, // the square inside the hero
        {95, 95, 10, 10, true},                                // the hero inside the square
        {98, 60, 4, 80, false}, // a thin tall box across it: no corner inside the other
        {60, 98, 80, 4, false}, // and a flat wide one
        {200, 200, 16, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        PutHeroBox(c.x, c.y, c.w, c.h);
        EXPECT_EQ(RingPartTouchesHero(100, 100), c.touches);
    }
}

TEST_F(HeartRingsTest, OnlyFullFlamesAndBallsHurtAndTheFirstByIndexSetsTheFacing) {
    g_playerForm = 0;
    const int k = K(RING_FLAME);
    for (i32 kind = 0; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        ClearRing(r, RING_ALL);
        g_soulPower = 8;
        g_invulnerable = 0;
        PutHeroBox(190, 185, 20, 30); // centre (200, 200)
        r.partActive[k][3] = 1;
        r.partKind[k][3] = kind;
        r.partX[k][3] = 210; // right of the hero: pushed to the left
        r.partY[k][3] = 200;
        HurtPlayerOnRingContact(r);
        const bool hurts = kind == RING_PART_FLAME_4 || kind == RING_PART_BALL;
        EXPECT_EQ(g_soulPower, hurts ? 7 : 8);
        if (hurts) {
            EXPECT_EQ(g_playerFacing, 1u);
        }
    }
    // An inactive part and a part left at (-32, -32) by a clear hurt nobody.
    ClearRing(r, RING_ALL);
    g_soulPower = 8;
    g_invulnerable = 0;
    PutHeroBox(-50, -50, 20, 30);
    for (int i = 0; i < RING_PART_COUNT; ++i) r.partKind[k][i] = RING_PART_FLAME_4;
    HurtPlayerOnRingContact(r);
    EXPECT_EQ(g_soulPower, 8);
    // Part 1 of ring 4 comes before part 2 of ring 1: its side decides.
    ClearRing(r, RING_ALL);
    PutHeroBox(190, 185, 20, 30);
    r.partActive[K(RING_SUMMON)][1] = 1;
    r.partKind[K(RING_SUMMON)][1] = RING_PART_BALL;
    r.partX[K(RING_SUMMON)][1] = 190; // left of the hero: pushed right
    r.partY[K(RING_SUMMON)][1] = 200;
    r.partActive[K(RING_FIREBALL)][2] = 1;
    r.partKind[K(RING_FIREBALL)][2] = RING_PART_FLAME_4;
    r.partX[K(RING_FIREBALL)][2] = 210;
    r.partY[K(RING_FIREBALL)][2] = 200;
    HurtPlayerOnRingContact(r);
    EXPECT_EQ(g_soulPower, 7);
    EXPECT_EQ(g_playerFacing, 0u);
}

TEST_F(HeartRingsTest, PartsAreDrawnByKindAndRingFromTheShotSheet) {
    struct Case {
        int ring;
        i32 kind;
        u8 phase, fading;
        f64 clock;
        int count;                    // blits
        i32 dx, dy;                   // draw position less the centre
        i32 left, top, right, bottom; // source
    };
    const Case cases[] = {
        {RING_FIREBALL, 1, 1, 0, 0, 1, -4, -34, 104, 80, 112, 128},
        {RING_FLAME, 2, 1, 0, 0, 1, -8, -34, 88, 80, 104, 128},
        {RING_WIND_FLAME, 3, 1, 0, 0, 1, -12, -34, 64, 128, 88, 176},
        {RING_SUMMON, 4, 1, 1, 0, 1, -16, -34, 0, 128, 32, 176}, // frame A even while fading
        {RING_FIREBALL, 4, 0, 0, 0, 1, -16, -34, 32, 80, 64, 128},
        {RING_FIREBALL, 4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, // frame B blinks out while fading
        {RING_FLAME, 5, 0, 0, 6.5, 1, -16, -16, 192, 96, 224, 128},
        {RING_WIND_FLAME, 5, 1, 0, 3, 1, -16, -16, 224, 144, 256, 176},
        {RING_FIREBALL, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {RING_FIREBALL, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ring " << c.ring << " kind " << c.kind);
        ClearRing(r, RING_ALL);
        const int k = K(c.ring);
        r.partActive[k][2] = 1;
        r.partKind[k][2] = c.kind;
        r.partX[k][2] = 300.7; // drawn from the truncated centre
        r.partY[k][2] = 200.9;
        r.ringFading[k] = c.fading;
        g_framePhase = c.phase;
        g_clockTicks = c.clock;
        g_sysRecord.Clear();
        DrawRingParts(r);
        ASSERT_EQ(int(g_sysRecord.blits.size()), c.count);
        if (c.count == 0) continue;
        const SysBlitRecord& b = g_sysRecord.blits[0];
        EXPECT_EQ(b.x, 300 + c.dx);
        EXPECT_EQ(b.y, 200 + c.dy);
        EXPECT_EQ(b.rect.left, c.left);
        EXPECT_EQ(b.rect.top, c.top);
        EXPECT_EQ(b.rect.right, c.right);
        EXPECT_EQ(b.rect.bottom, c.bottom);
    }
    // An inactive part is not drawn, whatever its kind.
    ClearRing(r, RING_ALL);
    r.partKind[0][0] = RING_PART_FLAME_4;
    g_sysRecord.Clear();
    DrawRingParts(r);
    EXPECT_TRUE(g_sysRecord.blits.empty());
}

} // namespace
