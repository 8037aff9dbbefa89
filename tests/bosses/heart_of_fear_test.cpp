// The last boss's controller at 1/64 s a pass: its values, the schedule that starts and stops the
// rings and core patterns with its limits, the choice and run of the specials, the placement of
// the eyes, and what it draws.
#include "bosses/heart_of_fear.h"

#include <cmath>
#include <map>
#include <set>

#include "bosses/fear_core.h"
#include "fear_fixture.h"
#include "flow/stage_flow.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "world/map_objects.h"

using namespace fear;
using bosses::g_actorsAsked;
using bosses::g_shotsAsked;
using bosses::TICKS_PER_PASS;

namespace {

constexpr int SLOT = 3;

class HeartOfFearTest : public FearTest {
  protected:
    HeartOfFear* h = nullptr;

    void SetUp() override {
        FearTest::SetUp();
        ProbeShots();
        ProbeActors();
        PlaceHero(100, 400);
        g_spawnTable[SLOT].code = OBJ_HEART_OF_FEAR;
        h = objects::Place(SLOT, new HeartOfFear(320, 0, CONTACT_NONE, SLOT, 0));
    }
    void Step(int passes = 1) { objects::Step(*h, passes); }
    i32 Level(i32 ring) const { return h->rings.ringLevel[K(ring)]; }
    // Nothing running, nothing pending, the special clock at t, as between two specials.
    void Idle(f64 t) {
        ClearRing(h->rings, RING_ALL);
        h->corePattern = 0;
        h->coreTicks = 0;
        h->special = 0;
        h->pendingSpecial = 0;
        h->specialTicks = t;
    }
    int ActorsAsked(i32 code) const {
        int n = 0;
        for (const bosses::ActorAsked& a : g_actorsAsked) n += a.code == code;
        return n;
    }
};

TEST_F(HeartOfFearTest, IsAnUntouchableControllerThatSetsTheFightUp) {
    EXPECT_EQ(h->x, 320);
    EXPECT_EQ(h->y, 31);
    EXPECT_EQ(h->w, 1);
    EXPECT_EQ(h->h, 1);
    EXPECT_EQ(h->hp, 9999);
    EXPECT_EQ(h->lastHitter, -99);
    EXPECT_EQ(h->contactDamage, 0);
    EXPECT_EQ(h->contactKind, CONTACT_NONE);
    EXPECT_EQ(g_fearCoreHitsLeft, 13);
    EXPECT_EQ(g_finalBossPhase, 0u);
    EXPECT_EQ(h->TakeHit(5, SOURCE_PLAYER_ATTACK), HIT_IGNORED);
    EXPECT_EQ(g_fearCoreHitsLeft, 13);
    for (int k = 0; k < FEAR_RING_COUNT; ++k) {
        EXPECT_EQ(h->rings.ringLevel[k], 0);
        EXPECT_EQ(h->rings.partX[k][7], -32.0);
    }
    EXPECT_EQ(g_fearCoreHitsLeft, 13);
}

using HeartOfFearRows = FearTest;

TEST_F(HeartOfFearRows, TheFactoryMakesTheControllerAndBothKindsOfEye) {
    struct Row {
        i32 code;
        ContactKind kind;
        int variant; // -1: the controller
    };
    for (const Row& row :
         {Row{155, CONTACT_NONE, -1}, Row{156, CONTACT_HAZARD, 1}, Row{157, CONTACT_HAZARD, 0}}) {
        SCOPED_TRACE(row.code);
        g_spawnTable[SLOT] = SpawnEntry{row.code, 200, 150, 1, 0, nullptr};
        Actor* made = CreateActor(SLOT, row.code, 1);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->contactKind, row.kind);
        if (row.variant >= 0) {
            auto* core = dynamic_cast<FearCore*>(made);
            ASSERT_NE(core, nullptr);
            EXPECT_EQ(core->variant, row.variant);
            EXPECT_EQ(core->x, 200 - 12); // centred on the point
            EXPECT_EQ(core->y, 150 - 16);
        } else {
            EXPECT_NE(dynamic_cast<HeartOfFear*>(made), nullptr);
        }
        delete made;
    }
}

TEST_F(HeartOfFearTest, TheWindFlameRingStartsFirstThenTheFlameRingAndTheRestWait) {
    // 95 ticks are passed on pass 102 (95.6), 130 on pass 139, 146 on 156, 158 on 169.
    Step(101);
    EXPECT_EQ(Level(RING_WIND_FLAME), 0);
    Step();
    EXPECT_NE(Level(RING_WIND_FLAME), 0);
    EXPECT_EQ(h->rings.ringTicks[K(RING_WIND_FLAME)], 0); // the start restarts its clock
    Step(36);
    EXPECT_EQ(Level(RING_FLAME), 0);
    Step();
    EXPECT_NE(Level(RING_FLAME), 0);
    EXPECT_EQ(h->activeCount, 2);
    // Two run with 13 hits left: the fireball ring's wait is pushed back by 30 to 180 ticks.
    Step(17);
    EXPECT_EQ(Level(RING_FIREBALL), 0);
    const f64 fireball = h->rings.ringTicks[K(RING_FIREBALL)];
    EXPECT_GE(fireball, 156 * TICKS_PER_PASS - 180);
    EXPECT_LE(fireball, 156 * TICKS_PER_PASS - 30);
    Step(13);
    EXPECT_EQ(Level(RING_SUMMON), 0);
    EXPECT_LE(h->rings.ringTicks[K(RING_SUMMON)], 169 * TICKS_PER_PASS - 40);
    EXPECT_EQ(h->corePattern, 0);
    EXPECT_TRUE(g_actorsAsked.empty());
}

TEST_F(HeartOfFearTest, AtMostTwoStartWithMoreThanSevenHitsLeftAndThreeWithSevenOrFewer) {
    struct Case {
        i32 hitsLeft;
        int started;
    };
    for (const Case& c : {Case{8, 2}, Case{7, 3}, Case{1, 3}}) {
        SCOPED_TRACE(c.hitsLeft);
        Idle(0);
        g_fearCoreHitsLeft = c.hitsLeft;
        h->midSpecialDone = h->lowSpecialDone = 1;
        for (f64& t : h->rings.ringTicks) t = 300;
        h->coreTicks = 250;
        Step();
        int started = 0;
        for (int k = 0; k < FEAR_RING_COUNT; ++k) started += h->rings.ringLevel[k] != 0;
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(h->activeCount, c.started);
        // The next ring in order is refused and waits again; so is the core pattern.
        const int next = c.started;
        EXPECT_LT(h->rings.ringTicks[next], 300 + TICKS_PER_PASS);
        EXPECT_EQ(h->corePattern, 0);
        EXPECT_LT(h->coreTicks, 250 + TICKS_PER_PASS - 9);
    }
    // With one running, a core pattern joins it.
    Idle(0);
    g_fearCoreHitsLeft = 13;
    StartFlameRing(h->rings, 1);
    h->coreTicks = 200;
    Step();
    EXPECT_NE(h->corePattern, 0);
    EXPECT_EQ(h->activeCount, 2);
    EXPECT_EQ(h->coreTicks, 0);
}

TEST_F(HeartOfFearTest, FallingToSevenHitsChoosesTheFlowerWhichWaitsUntilNothingRuns) {
    g_fearCoreHitsLeft = 8;
    StartFireballRing(h->rings, 1);
    for (f64& t : h->rings.ringTicks) t = 300;
    h->rings.ringTicks[K(RING_FIREBALL)] = 100;
    Step(); // with 8 hits no special; one ring more starts
    EXPECT_EQ(h->pendingSpecial, 0);
    EXPECT_NE(Level(RING_FLAME), 0);
    StartFlameRing(h->rings, 0);
    g_fearCoreHitsLeft = 7; // a real eye was hit
    Step();
    EXPECT_EQ(h->pendingSpecial, FEAR_SPECIAL_FLOWER);
    EXPECT_EQ(h->special, 0);
    EXPECT_EQ(h->midSpecialDone, 1);
    // Nothing starts while it is pending.
    for (int i = 0; i < 200 && Level(RING_FIREBALL) != 0; ++i) {
        Step();
        for (i32 ring : {RING_FLAME, RING_WIND_FLAME, RING_SUMMON}) ASSERT_EQ(Level(ring), 0);
        ASSERT_EQ(h->corePattern, 0);
        ASSERT_EQ(h->special, 0);
    }
    EXPECT_EQ(Level(RING_FIREBALL), 0); // stopped after 180 ticks
    Step();                             // the first frame on which nothing runs
    EXPECT_EQ(h->special, FEAR_SPECIAL_FLOWER);
    EXPECT_EQ(h->pendingSpecial, FEAR_SPECIAL_FLOWER);
    EXPECT_EQ(h->specialTicks, 0);
    EXPECT_EQ(g_finalBossPhase, 7u);
}

TEST_F(HeartOfFearTest, TheSpecialsFollowTheirChancesByHitsLeft) {
    struct Case {
        i32 hitsLeft;
        f64 after;
        std::map<i32, f64> share;
    };
    const Case cases[] = {
        {3, 1700, {{FEAR_SPECIAL_DEPTH, 1 / 2.0}, {1, 1 / 6.0}, {2, 1 / 6.0}, {3, 1 / 6.0}}},
        {6, 1400, {{1, 1 / 3.0}, {2, 1 / 3.0}, {3, 1 / 3.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitsLeft);
        g_fearCoreHitsLeft = c.hitsLeft;
        h->midSpecialDone = h->lowSpecialDone = 1;
        // Just at the limit nothing is chosen; just past it one always is.
        Idle(c.after - TICKS_PER_PASS);
        Step();
        EXPECT_EQ(h->pendingSpecial, 0);
        std::map<i32, int> chosen;
        constexpr int TRIALS = 6000;
        for (int i = 0; i < TRIALS; ++i) {
            Idle(c.after);
            Step();
            ASSERT_NE(h->pendingSpecial, 0);
            EXPECT_EQ(h->special, h->pendingSpecial); // nothing runs: it begins at once
            chosen[h->pendingSpecial] += 1;
        }
        for (const auto& [special, share] : c.share)
            EXPECT_NEAR(chosen[special] / f64(TRIALS), share, 0.025) << special;
        EXPECT_EQ(chosen.size(), c.share.size());
    }
    // The first special at 3 or fewer is always the depth assault; none at 8 or more.
    g_fearCoreHitsLeft = 3;
    h->lowSpecialDone = 0;
    Idle(0);
    Step();
    EXPECT_EQ(h->pendingSpecial, FEAR_SPECIAL_DEPTH);
    g_fearCoreHitsLeft = 8;
    Idle(5000);
    Step();
    EXPECT_EQ(h->pendingSpecial, 0);
}

TEST_F(HeartOfFearTest, ASpecialEndsAfterItsLengthAndTheDarknessGivesTheBattleBackdropBack) {
    struct Case {
        i32 special;
        f64 length;
    };
    for (const Case& c : {Case{1, 840}, Case{2, 840}, Case{3, 600}, Case{4, 2050}}) {
        SCOPED_TRACE(c.special);
        g_fearCoreHitsLeft = 5;
        h->midSpecialDone = 1;
        Idle(0);
        h->special = h->pendingSpecial = c.special;
        h->specialTicks = c.length - TICKS_PER_PASS; // reaches the length exactly: still runs
        g_backdropKind = 0;
        g_overlayKind = 7;
        Step();
        EXPECT_EQ(h->special, c.special);
        Step();
        EXPECT_EQ(h->special, 0);
        EXPECT_EQ(h->pendingSpecial, 0);
        const bool restores = c.special == 2 || c.special == 4;
        EXPECT_EQ(g_backdropKind, restores ? 25u : 0u);
        EXPECT_EQ(g_overlayKind, restores ? 8u : 7u);
    }
}

TEST_F(HeartOfFearTest, TheDecoysSpecialOpensDecoysEvery25To55TicksForItsFirst500) {
    g_fearCoreHitsLeft = 5;
    h->midSpecialDone = 1;
    Idle(0);
    h->pendingSpecial = FEAR_SPECIAL_DECOYS;
    g_sysRecord.Clear();
    Step(); // it begins, and the first decoy opens at once
    EXPECT_EQ(h->special, FEAR_SPECIAL_DECOYS);
    EXPECT_EQ(ActorsAsked(OBJ_FEAR_CORE_V0), 1);
    EXPECT_EQ(g_finalBossPhase, 2u);
    while (h->specialTicks < 500) Step();
    const int decoys = ActorsAsked(OBJ_FEAR_CORE_V0);
    EXPECT_GE(decoys, 1 + 500 / 56);
    EXPECT_LE(decoys, 1 + 500 / 25);
    EXPECT_EQ(Sounds(SND_BOOM_B), decoys);
    for (const bosses::ActorAsked& a : g_actorsAsked) {
        EXPECT_GE(a.x, 40);
        EXPECT_LE(a.x, 600);
        EXPECT_GE(a.y, 80);
        EXPECT_LE(a.y, 400);
    }
    Step(300);
    EXPECT_EQ(ActorsAsked(OBJ_FEAR_CORE_V0), decoys);
    EXPECT_EQ(ActorsAsked(OBJ_FEAR_CORE_V1), 0);
}

TEST_F(HeartOfFearTest, TheDarknessDimsTheBackdropAndSendsFlamesAtTheHeroFromAfar) {
    g_fearCoreHitsLeft = 5;
    h->midSpecialDone = 1;
    Idle(0);
    h->pendingSpecial = FEAR_SPECIAL_DARKNESS;
    PlaceHero(300, 250);
    std::set<u32> early, middle;
    while (h->specialTicks <= 840) {
        Step();
        if (h->special == 0) break;
        const f64 t = h->specialTicks;
        if (t < 30) early.insert(g_backdropKind * 100 + g_overlayKind);
        if (t >= 30 && t <= 710) middle.insert(g_backdropKind * 100 + g_overlayKind);
        if (t > 740) {
            ASSERT_EQ(g_backdropKind, 25u);
            ASSERT_EQ(g_overlayKind, 8u);
        }
    }
    EXPECT_EQ(early, (std::set<u32>{7, 2508})); // flickers between dark and lit
    EXPECT_EQ(middle, (std::set<u32>{7}));
    // One flame every 40 ticks between 47 and 470: the first just after 47, the last before 470.
    EXPECT_EQ(g_shotsAsked.size(), 11u);
    for (const bosses::ShotAsked& s : g_shotsAsked) {
        EXPECT_TRUE(s.type == SHOT_FEAR_FLAME || s.type == SHOT_FEAR_WIND_FLAME);
        EXPECT_GT(std::hypot(s.x - 300.0, s.y - 250.0), 192);
        EXPECT_NEAR(std::hypot(s.vx, s.vy), 130, 1e-9);
        const f64 aim = std::atan2(250.0 - s.y, 300.0 - s.x);
        f64 off = std::atan2(s.vy, s.vx) - aim;
        off = std::remainder(off, 2 * M_PI);
        EXPECT_LE(std::fabs(off), 0.1 + 1e-9);
    }
}

TEST_F(HeartOfFearTest, TheFlowerFormsTwoDoubleCirclesAndBurstsIntoThirtyTwoShots) {
    g_fearCoreHitsLeft = 7;
    Idle(0);
    Step(); // chosen and begun on the same frame: the decoy in the middle
    ASSERT_EQ(h->special, FEAR_SPECIAL_FLOWER);
    ASSERT_EQ(g_actorsAsked.size(), 1u);
    EXPECT_EQ(g_actorsAsked[0].code, OBJ_FEAR_CORE_V0);
    EXPECT_EQ(g_actorsAsked[0].x, 320);
    EXPECT_EQ(g_actorsAsked[0].y, 200);
    while (h->specialTicks <= 40) Step();
    // Set up at angle 0: radius 50 for rings 1 and 2, 80 for 3 and 4, rings 2 and 4 turned by
    // 0.3927.
    const FearRings& rings = h->rings;
    EXPECT_DOUBLE_EQ(rings.partX[0][0], 370);
    EXPECT_DOUBLE_EQ(rings.partX[1][0], 320 + 50 * std::cos(0.3927));
    EXPECT_DOUBLE_EQ(rings.partY[2][2], 200 + 80 * std::sin(0.7854 * 2));
    EXPECT_DOUBLE_EQ(rings.partY[3][0], 200 + 80 * std::sin(0.3927));
    for (int k = 0; k < FEAR_RING_COUNT; ++k) {
        EXPECT_EQ(rings.ringLevel[k], 0);
        EXPECT_EQ(rings.partActive[k][5], 1);
        EXPECT_EQ(rings.partKind[k][5], RING_PART_FLAME_1);
    }
    while (h->specialTicks <= 55) Step();
    EXPECT_EQ(rings.partKind[2][0], RING_PART_FLAME_4);
    Step(100);
    // The inner circles turn one way, the outer ones the other.
    const f64 inner = std::atan2(rings.partY[0][0] - 200, rings.partX[0][0] - 320);
    const f64 outer = std::atan2(rings.partY[2][0] - 200, rings.partX[2][0] - 320);
    EXPECT_NEAR(inner, -outer, 1e-9);
    EXPECT_NE(inner, 0);
    while (h->specialTicks <= 284) Step();
    ASSERT_EQ(g_shotsAsked.size(), 32u);
    EXPECT_EQ(Sounds(SND_WIND1), 1);
    for (int k = 0; k < FEAR_RING_COUNT; ++k) EXPECT_EQ(rings.partActive[k][0], 0);
    // Fixed angles whatever the circles had turned to.
    const bosses::ShotAsked& first = g_shotsAsked[0];
    EXPECT_EQ(first.type, SHOT_FEAR_FLAME);
    EXPECT_EQ(first.x, 370);
    EXPECT_EQ(first.y, 200);
    EXPECT_DOUBLE_EQ(first.vx, 140);
    const bosses::ShotAsked& wind = g_shotsAsked[4 + 2]; // part 1, third shot
    EXPECT_EQ(wind.type, SHOT_FEAR_WIND_FLAME);
    EXPECT_EQ(wind.x, i32(320 + 80 * std::cos(0.7854 + 0.1963)));
    EXPECT_DOUBLE_EQ(wind.vy, 70 * std::sin(0.7854 + 0.1963));
    Step(100);
    EXPECT_EQ(g_shotsAsked.size(), 32u);
    EXPECT_EQ(g_finalBossPhase, 7u);
}

TEST_F(HeartOfFearTest, EyesOpenAtSpotsOfTheirPatternAwayFromTheHero) {
    struct Case {
        i32 pattern;
        u32 phase;
        int real, decoys;
        i32 xlo, xhi, ylo, yhi;
    };
    const Case cases[] = {
        {1, 2, 1, 0, 64, 575, 112, 380}, {2, 2, 1, 2, 64, 575, 88, 380},   {3, 3, 1, 0, 128, 511, 148, 220},
        {4, 4, 1, 0, 64, 575, 112, 380}, {5, 5, 1, 0, 128, 511, 148, 220}, {6, 3, 1, 1, 128, 511, 118, 240},
        {7, 2, 1, 3, 96, 544, 128, 368},
    };
    PlaceHero(320, 240);
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " seed " << seed);
            SysSeedRandom(seed);
            g_actorsAsked.clear();
            for (int e = STAGE_SPAWN_ENTRIES; e < SPAWN_TABLE_SIZE; ++e) FreeSpawnEntry(e);
            g_fearCoreHit = 1;
            PlaceCores(*h, c.pattern);
            EXPECT_EQ(h->corePattern, c.pattern);
            EXPECT_EQ(g_fearCoreHit, 0);
            EXPECT_EQ(g_finalBossPhase, c.phase);
            EXPECT_EQ(ActorsAsked(OBJ_FEAR_CORE_V1), c.real);
            EXPECT_EQ(ActorsAsked(OBJ_FEAR_CORE_V0), c.decoys);
            for (const bosses::ActorAsked& a : g_actorsAsked) {
                EXPECT_GE(a.x, c.xlo);
                EXPECT_LE(a.x, c.xhi);
                EXPECT_GE(a.y, c.ylo);
                EXPECT_LE(a.y, c.yhi);
                EXPECT_EQ(a.side, 1);
            }
            if (c.pattern == 2) {
                const bosses::ActorAsked &l = g_actorsAsked[0], &m = g_actorsAsked[1], &rt = g_actorsAsked[2];
                EXPECT_EQ(m.x - l.x, 120);
                EXPECT_EQ(rt.x - m.x, 120);
                EXPECT_EQ(l.y - m.y, 24);
                EXPECT_GT(std::abs(l.y - 240), 80);
            }
            // The decoy's spot differs in y by more than 64 where the range leaves room for one
            // (else the search runs out and its 40th stands).
            const i32 firstY = g_actorsAsked[0].y;
            if (c.pattern == 6 && (firstY <= 150 || firstY >= 210)) {
                EXPECT_GT(std::abs(firstY - g_actorsAsked[1].y), 64);
            }
            if (c.pattern != 7 && c.pattern != 2) {
                const f64 dx = g_actorsAsked[0].x - 320.0, dy = g_actorsAsked[0].y - 240.0;
                EXPECT_GT(dx * dx + dy * dy, 14400);
            }
            for (f64 v : h->coreVar) EXPECT_EQ(v, 0);
        }
    }
    // Ending a pattern places nothing and keeps the fire pattern.
    g_actorsAsked.clear();
    PlaceCores(*h, 0);
    EXPECT_EQ(h->corePattern, 0);
    EXPECT_TRUE(g_actorsAsked.empty());
    EXPECT_EQ(g_finalBossPhase, 2u);
    PlaceCores(*h, 8);
    EXPECT_TRUE(g_actorsAsked.empty());
}

TEST_F(HeartOfFearTest, ASpotExactly120PxFromTheHeroIsRejectedAndTheFortiethStandsWhenAllAre) {
    // A seed whose second spot passes where its first, exactly 120 px above the hero, does not.
    uint32_t seed = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (uint32_t s = 1; s < 1000 && seed == 0; ++s) {
        RandomModel m(s);
        x0 = m.Range(64, 575), y0 = m.Range(112, 380);
        x1 = m.Range(64, 575), y1 = m.Range(112, 380);
        if ((x1 - x0) * (x1 - x0) + (y1 - y0 - 120) * (y1 - y0 - 120) > 14400) seed = s;
    }
    ASSERT_NE(seed, 0u);
    PlaceHero(x0, y0 + 120);
    SysSeedRandom(seed);
    PlaceCores(*h, 1);
    ASSERT_EQ(g_actorsAsked.size(), 1u);
    EXPECT_EQ(g_actorsAsked[0].x, x1);
    EXPECT_EQ(g_actorsAsked[0].y, y1);
    // A hero centre that no spot can pass: the 40th candidate after 80 draws.
    RandomModel all(7);
    int x = 0, y = 0;
    for (int t = 0; t < 40; ++t) {
        x = all.Range(64, 575);
        y = all.Range(112, 380);
    }
    g_actorsAsked.clear();
    SysSeedRandom(7);
    PlaceHero(std::nan(""), std::nan(""));
    PlaceCores(*h, 4);
    ASSERT_EQ(g_actorsAsked.size(), 1u);
    EXPECT_EQ(g_actorsAsked[0].x, x);
    EXPECT_EQ(g_actorsAsked[0].y, y);
    EXPECT_EQ(RandomRange(0, 32766), all.Range(0, 32766));
}

TEST_F(HeartOfFearTest, CorePatternsLast320TicksAndPattern5Lasts360) {
    for (i32 pattern : {3, 5}) {
        SCOPED_TRACE(pattern);
        Idle(0);
        g_fearCoreHitsLeft = 13;
        PlaceCores(*h, pattern);
        // 320 ticks are passed on pass 342, 360 on pass 385.
        int passes = 0;
        while (h->corePattern == pattern && passes < 1000) {
            Step();
            ClearRing(h->rings, RING_ALL); // keep the rings out of it
            ++passes;
        }
        EXPECT_EQ(passes, pattern == 5 ? 385 : 342);
        EXPECT_EQ(h->corePattern, 0);
    }
    // With one hit left only patterns 5, 6 and 7 are drawn.
    std::set<i32> drawn;
    g_fearCoreHitsLeft = 1;
    h->lowSpecialDone = 1;
    for (int i = 0; i < 300; ++i) {
        Idle(0);
        h->coreTicks = 201;
        Step();
        drawn.insert(h->corePattern);
    }
    EXPECT_EQ(drawn, (std::set<i32>{5, 6, 7}));
}

TEST_F(HeartOfFearTest, OnceBeatenTheFightStopsAndTheSweepKeepsTheController) {
    StartFlameRing(h->rings, 1);
    Step(3);
    EXPECT_GT(h->rings.ringTicks[K(RING_FLAME)], 0);
    g_bossDefeated = 1;
    Step(50);
    // The defeat show clears the rings at once and nothing of the fight runs again.
    EXPECT_EQ(h->rings.ringLevel[K(RING_FLAME)], 0);
    EXPECT_EQ(h->rings.ringTicks[K(RING_FLAME)], 0);
    EXPECT_EQ(g_defeatedBossSlot, SLOT);
    EXPECT_TRUE(g_shotsAsked.empty());
}

TEST_F(HeartOfFearTest, DrawsOnlyItsPartsOutsideItsShowsAndTheFaceInTheFlower) {
    StartFireballRing(h->rings, 1);
    h->rings.partKind[0][0] = RING_PART_FLAME_4;
    g_sysRecord.Clear();
    h->Draw();
    EXPECT_EQ(g_sysRecord.blits.size(), 8u);
    // No ring parts during the entry wipe nor after the defeat.
    g_wipeInActive = 1;
    g_sysRecord.Clear();
    h->Draw();
    EXPECT_TRUE(g_sysRecord.blits.empty());
    g_wipeInActive = 0;
    g_bossDefeated = 1;
    h->Draw();
    EXPECT_TRUE(g_sysRecord.blits.empty());
    g_bossDefeated = 0;
    // The flower shows the face cycle first, flickering in its first 40 ticks.
    ClearRing(h->rings, RING_ALL);
    h->special = FEAR_SPECIAL_FLOWER;
    struct Case {
        f64 t;
        u8 phase;
        bool drawn;
        i32 y, top;
    };
    const Case cases[] = {{3, 1, true, 112, 0},     {3, 0, false, 0, 0},      {40, 0, true, 112, 160},
                          {17.5, 1, true, 96, 304}, {12, 1, true, 112, 160},  {420, 0, true, 112, 0},
                          {421, 0, false, 0, 0},    {459, 1, true, 112, 160}, {460, 1, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        h->specialTicks = c.t;
        g_framePhase = c.phase;
        g_sysRecord.Clear();
        h->Draw();
        ASSERT_EQ(g_sysRecord.blits.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        EXPECT_EQ(g_sysRecord.blits[0].x, 140);
        EXPECT_EQ(g_sysRecord.blits[0].y, c.y);
        EXPECT_EQ(g_sysRecord.blits[0].rect.top, c.top);
    }
}

} // namespace
