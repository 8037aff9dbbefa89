// The last boss's eyes at 1/64 s a pass: opening, the volleys of each fire pattern with the charge
// and the closing, the drift and bob, the hits on real eyes and decoys, the defeat and the drawing.
#include "bosses/fear_core.h"

#include <cmath>

#include "fear_fixture.h"
#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "view/backdrop.h"
#include "world/screen_shake.h"

using namespace fear;
using bosses::g_shotsAsked;
using bosses::TICKS_PER_PASS;

namespace {

// The eye tests use this spawn entry; tests with several eyes put the others in the entries just
// after it.
constexpr int SLOT = 5;

// Eyes are built directly in a spawn entry and stepped by hand, without the boss's controller.
// What they share goes through globals such as g_finalBossPhase, g_fearCoreHitsLeft and
// g_bossDefeated, so a test that runs several cases has to set those again for each one.
class FearCoreTest : public FearTest {
  protected:
    void SetUp() override {
        FearTest::SetUp();
        ProbeShots();
        PlaceHero(100, 400);
        // Far enough from 0 that a single hit in a test cannot beat the boss; the defeat tests
        // lower it themselves.
        g_fearCoreHitsLeft = 13;
    }
    // Takes the eye's centre: with the 24 by 32 box the default puts its corner at (308, 184). A
    // nonzero variant is a real eye, 0 a decoy, and the entry's code has to agree with it.
    FearCore* Eye(u8 variant, int slot = SLOT, i32 cx = 320, i32 cy = 200) {
        g_spawnTable[slot].code = variant ? 156 : 157;
        return objects::Place(slot, new FearCore(cx, cy, CONTACT_HAZARD, slot, 1, variant));
    }
    // An eye already open.
    FearCore* OpenEye(u8 variant, int slot = SLOT) {
        FearCore* c = Eye(variant, slot);
        // Skips the 22 passes of opening. Both the state and the lid are set, since the lid alone
        // does not make an eye count as open.
        c->coreState = CORE_OPEN;
        c->lidFrame = 5;
        return c;
    }
    // Read from the spawn entry, which is where an eye that has left is recorded, and not from the
    // eye itself.
    static bool Gone(int slot = SLOT) { return g_spawnTable[slot].defeated == 1; }
};

TEST_F(FearCoreTest, OpensItsLidIn20TicksOrHalfWayFor40InTheFlower) {
    FearCore* c = Eye(1);
    EXPECT_EQ(c->w, 24);
    EXPECT_EQ(c->h, 32);
    EXPECT_EQ(c->contactDamage, 0);
    EXPECT_EQ(c->lidFrame, 1);
    // 5, 10, 15, 20 ticks are passed on passes 6, 11, 17, 22 (5.6, 10.3, 15.9, 20.6).
    const int lids[23] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5};
    // Passes count from 1, so lids[0] only fills the place before the first pass. The state
    // changes together with the last lid frame: 21 passes make 19.7 ticks, 22 make 20.6.
    for (int pass = 1; pass <= 22; ++pass) {
        objects::Step(*c);
        EXPECT_EQ(c->lidFrame, lids[pass]) << pass;
        EXPECT_EQ(c->coreState, pass < 22 ? CORE_OPENING : CORE_OPEN) << pass;
    }
    // The count starts again with the new state, so the 20.6 ticks of the opening do not carry
    // over.
    EXPECT_EQ(c->stateTicks, 0);
    // Pattern 7 is the flower: the eye counts as open with its lid stopped at frame 3 of 5, and 42
    // passes (39.4 ticks) would still be too few.
    g_finalBossPhase = 7;
    FearCore* f = Eye(0, SLOT + 1);
    objects::Step(*f, 43); // 40.3 ticks
    EXPECT_EQ(f->coreState, CORE_OPEN);
    EXPECT_EQ(f->lidFrame, 3);
}

TEST_F(FearCoreTest, EachFirePatternFiresItsVolleysInTheirWindowsAndClosesAfterItsTime) {
    struct Case {
        u32 phase;
        int volleys, perVolley;
        f64 speed;
        f64 firstAfter; // the first volley comes on the first pass past it
        f64 closeAfter;
        bool charges;
    };
    // Read a row as, for phase 3: four volleys of one shot at 330 px/s, the first once the eye has
    // been open for more than 120 ticks, closing after 240, with a charge before the fire. Phase 0
    // is the eye that only looks and closes.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 180, false},    {2, 1, 1, 280, 120, 210, true}, {3, 4, 1, 330, 120, 240, true},
        {4, 1, 5, 210, 120, 210, true}, {5, 3, 3, 190, 120, 240, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        g_shotsAsked.clear();
        g_finalBossPhase = c.phase;
        FearCore* e = OpenEye(1);
        bool chargedSeen = false, chargedAfterLast = false;
        f64 firstAt = -1;
        int volleysSeen = 0;
        size_t shots = 0;
        // The bound of 400 ticks ends the loop for an eye that fails to close; the state check
        // after it then reports the failure.
        while (e->coreState == CORE_OPEN && e->openTicks < 400) {
            objects::Step(*e);
            const f64 t = e->openTicks;
            if (e->charged) {
                chargedSeen = true;
                EXPECT_GT(t, 80);
            }
            // A volley is asked for within one pass, so growth of the list since the last pass is
            // one whole volley and must have the full number of shots.
            if (g_shotsAsked.size() != shots) {
                EXPECT_EQ(g_shotsAsked.size() - shots, size_t(c.perVolley));
                shots = g_shotsAsked.size();
                if (firstAt < 0) firstAt = t;
                ++volleysSeen;
                if (volleysSeen == c.volleys) chargedAfterLast = e->charged;
            }
            // Between the start of the charge and the first volley the flag must hold steadily.
            // The pass that crosses 80 ticks is left out, so the test does not fix whether the
            // charge shows on that pass or the next.
            if (t > 80 + TICKS_PER_PASS && t <= 120) {
                EXPECT_EQ(e->charged, c.charges ? 1 : 0) << t;
            }
        }
        EXPECT_EQ(volleysSeen, c.volleys);
        // shotsFired counts volleys and not single shots: pattern 4 asks for five shots and leaves
        // it at 1.
        EXPECT_EQ(e->shotsFired, c.volleys);
        EXPECT_EQ(chargedSeen, c.charges);
        EXPECT_FALSE(chargedAfterLast); // the charge ends with the last volley
        if (c.volleys > 0) {
            // The limit itself is not enough: 128 passes make exactly 120 ticks and nothing is
            // fired, the 129th makes 120.9375 and fires. The closing time below works the same
            // way.
            EXPECT_GT(firstAt, c.firstAfter);
            EXPECT_LE(firstAt, c.firstAfter + TICKS_PER_PASS);
        }
        EXPECT_EQ(e->coreState, CORE_CLOSING);
        EXPECT_GT(e->openTicks, c.closeAfter);
        EXPECT_LE(e->openTicks, c.closeAfter + TICKS_PER_PASS);
        for (const bosses::ShotAsked& s : g_shotsAsked) {
            EXPECT_EQ(s.type, SHOT_SPARK);
            // The length of the velocity is compared, which holds for whatever direction the aim
            // or the fan gives.
            EXPECT_NEAR(std::hypot(s.vx, s.vy), c.speed, 1e-9);
        }
        // The closing takes 20 ticks, then the eye is gone.
        objects::Step(*e, 21);
        EXPECT_EQ(e->lidFrame, 1);
        EXPECT_FALSE(Gone());
        // 21 passes are 19.7 ticks, just short; this one brings the closing to 20.6.
        objects::Step(*e);
        EXPECT_TRUE(Gone());
    }
}

TEST_F(FearCoreTest, VolleysAreAimedFromTheLeaningPupilAndFansSpreadAroundTheAim) {
    PlaceHero(320 + 300, 200 + 400); // 3-4-5: the aim's cosine 0.6, sine 0.8
    g_finalBossPhase = 4;
    FearCore* e = OpenEye(1);
    // One pass before the first volley, so the single step below takes the clock past 120 and
    // fires the whole fan.
    e->openTicks = 120;
    objects::Step(*e);
    ASSERT_EQ(g_shotsAsked.size(), 5u);
    // The lean is 4 px along the aim, here (2.4, 3.2). The shots start from that point cut to
    // whole pixels, (322, 203).
    EXPECT_DOUBLE_EQ(e->pupilX, 4 * 0.6);
    EXPECT_DOUBLE_EQ(e->pupilY, 4 * 0.8);
    const f64 a = std::atan2(400.0, 300.0);
    const f64 offsets[5] = {-0.6, -0.3, 0, 0.3, 0.6};
    for (int n = 0; n < 5; ++n) {
        const bosses::ShotAsked& s = g_shotsAsked[size_t(n)];
        EXPECT_EQ(s.x, i32(320 + 2.4)); // the box centre plus the lean
        EXPECT_EQ(s.y, i32(200 + 3.2));
        // The fan turns around the angle from the eye's centre to the hero, in steps of 0.3
        // radians and in order from -0.6 to 0.6; the lean moves the starting point but not the
        // aim.
        EXPECT_NEAR(s.vx, 210 * std::cos(a + offsets[n]), 1e-9);
        EXPECT_NEAR(s.vy, 210 * std::sin(a + offsets[n]), 1e-9);
    }
    // A hero exactly level with the eye still gives a lean straight toward him.
    PlaceHero(500, 200);
    objects::Step(*e);
    EXPECT_NEAR(e->pupilX, 4, 1e-9);
    EXPECT_NEAR(e->pupilY, 0, 1e-6);
    // The stored height difference is kept a little above 0 even when the hero is level, which is
    // why the lean's y is only compared to within 1e-6.
    EXPECT_GT(e->heroDy, 0);
    // In the flower the pupil stays centred.
    g_finalBossPhase = 7;
    objects::Step(*e);
    // The pass before left a lean of about (4, 0), so this shows that the flower resets it and
    // does not merely leave it alone.
    EXPECT_EQ(e->pupilX, 0);
    EXPECT_EQ(e->pupilY, 0);
}

TEST_F(FearCoreTest, InPatterns3And5TheEyeDriftsTowardTheHeroAndBobs) {
    // Pattern 2 is the counterexample: the same steps must leave that eye where it was placed.
    for (u32 phase : {3u, 5u, 2u}) {
        SCOPED_TRACE(phase);
        g_finalBossPhase = phase;
        PlaceHero(600, 200);
        FearCore* e = OpenEye(1);
        f64 lowestVY = 0, highestVY = 0;
        // 200 passes are 187.5 ticks, less than the closing time of these patterns (210 or 240),
        // so the eye is open throughout.
        for (int i = 0; i < 200; ++i) {
            objects::Step(*e);
            lowestVY = std::min(lowestVY, e->velY);
            highestVY = std::max(highestVY, e->velY);
            EXPECT_LE(e->velX, 80);
        }
        const bool moves = phase != 2;
        // The limit is met exactly and not overshot. At 130 px/s per second a pass adds 2.03 px/s,
        // so it is reached after about 40 passes.
        EXPECT_EQ(e->velX, moves ? 80 : 0); // at most 80 px/s toward him
        EXPECT_EQ(e->x > 308, moves);
        // The bob turns only after its speed has passed 120 px/s in either direction; upward it
        // may overshoot by less than 4.
        EXPECT_EQ(lowestVY < -120 && highestVY > 120, moves);
        EXPECT_GT(lowestVY, moves ? -124 : -1);
        // Left of the eye it turns back.
        if (!moves) continue;
        PlaceHero(e->x + 12, 200); // at the centre counts as left
        objects::Step(*e);
        // One pass of the same 130 px/s per second the other way, down to 77.97: the eye slows
        // before it turns and does not reverse at once.
        EXPECT_DOUBLE_EQ(e->velX, 80 - 130 / 64.0);
    }
}

TEST_F(FearCoreTest, OnlyAFullyOpenEyeCanBeHitAndNeverByACreaturesShotOrInTheFlower) {
    struct Case {
        u8 variant;
        i32 state;
        u32 phase;
        HitSource source;
        HitResult result;
        i32 stateAfter;
        i32 hitsLeft;
    };
    // The result and the state are separate answers. An open decoy reports the hit as ignored and
    // still starts to vanish, while in pattern 7 neither kind of eye reacts.
    const Case cases[] = {
        {1, CORE_OPEN, 2, SOURCE_PLAYER_SHOT, HIT_DESTROYED, CORE_HIT, 12},
        {1, CORE_OPEN, 3, SOURCE_PLAYER_ATTACK, HIT_DESTROYED, CORE_HIT, 12},
        {1, CORE_OPEN, 2, SOURCE_ENEMY_SHOT, HIT_IGNORED, CORE_OPEN, 13},
        {1, CORE_OPENING, 2, SOURCE_PLAYER_SHOT, HIT_IGNORED, CORE_OPENING, 13},
        {1, CORE_CLOSING, 2, SOURCE_PLAYER_SHOT, HIT_IGNORED, CORE_CLOSING, 13},
        {1, CORE_HIT, 2, SOURCE_PLAYER_SHOT, HIT_IGNORED, CORE_HIT, 13}, // a second hit
        {1, CORE_OPEN, 7, SOURCE_PLAYER_SHOT, HIT_IGNORED, CORE_OPEN, 13},
        {0, CORE_OPEN, 2, SOURCE_PLAYER_SHOT, HIT_IGNORED, CORE_VANISHING, 13},
        {0, CORE_OPEN, 7, SOURCE_PLAYER_SHOT, HIT_IGNORED, CORE_OPEN, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " state " << c.state << " phase "
                                        << c.phase << " source " << c.source);
        g_fearCoreHitsLeft = 13;
        g_fearCoreHit = 0;
        g_finalBossPhase = c.phase;
        g_shakeAmplitude = 0;
        // Only the state is set here and the lid stays at frame 1, so the rows also show that the
        // state decides whether a hit counts, not the drawn lid.
        FearCore* e = Eye(c.variant);
        e->coreState = c.state;
        g_sysRecord.Clear();
        // The damage of 9 does not matter: a hit takes one from the count, 13 to 12.
        EXPECT_EQ(e->TakeHit(9, c.source), c.result);
        EXPECT_EQ(e->coreState, c.stateAfter);
        EXPECT_EQ(g_fearCoreHitsLeft, c.hitsLeft);
        const bool real = c.result == HIT_DESTROYED;
        EXPECT_EQ(g_fearCoreHit, real ? 1 : 0);
        EXPECT_EQ(Sounds(SND_STG_09), real ? 1 : 0);
        EXPECT_EQ(Sounds(SND_DOWN), real ? 1 : 0);
        // The decoy has a sound of its own, and the real eye's hit must not play it.
        EXPECT_EQ(Sounds(SND_BOOM_B), c.stateAfter == CORE_VANISHING ? 1 : 0);
        EXPECT_EQ(g_shakeAmplitude, real ? 2 : 0);
        // Twelve hits are still left after a counted one, so none of these rows may end the fight.
        EXPECT_EQ(g_bossDefeated, 0);
    }
}

TEST_F(FearCoreTest, TheLastHitBeatsTheBossStopsTheMusicAndShakesTheScreen) {
    // The first value comes down to 0 with this hit, the other two start at or below it. A check
    // for exactly 0 would miss those.
    for (i32 left : {1, 0, -2}) { // any value of 0 or less counts as beaten
        SCOPED_TRACE(left);
        g_bossDefeated = 0;
        g_fearCoreHitsLeft = left;
        g_finalBossPhase = 2;
        FearCore* e = OpenEye(1);
        g_shakeAmplitude = 0;
        // Some music has to be playing first, or finding none afterwards would prove nothing.
        g_currentMusic = MUSIC_BOSS3;
        g_sysRecord.Clear();
        EXPECT_EQ(e->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
        EXPECT_EQ(g_bossDefeated, 1);
        EXPECT_EQ(Sounds(SND_STG_15), 1);
        EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
        EXPECT_EQ(g_shakeAmplitude, 2);
        EXPECT_EQ(g_shakeDuration, 12);
    }
}

TEST_F(FearCoreTest, AHitOnTheRealEyeSendsEveryDecoyAwayAndItFlashesTheBackdrop) {
    g_finalBossPhase = 2;
    FearCore* real = OpenEye(1, SLOT);
    FearCore* decoy = OpenEye(0, SLOT + 1);
    FearCore* opening = Eye(0, SLOT + 2);
    // This decoy has already counted 10 ticks of its opening. Vanishing keeps that count, so it
    // leaves about 10 ticks before the open one.
    opening->stateTicks = 10;
    ASSERT_EQ(real->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    std::vector<u32> backdrop;
    // 43 passes make 40.3 ticks, the first past 40; the 44th leaves one to spare.
    for (int pass = 1; pass <= 44; ++pass) {
        objects::Step(*real);
        objects::Step(*decoy);
        objects::Step(*opening);
        backdrop.push_back(g_backdropKind);
        if (pass == 1) {
            // The decoys were not touched: they learn of the hit on their own next pass.
            EXPECT_EQ(decoy->coreState, CORE_VANISHING);
            EXPECT_EQ(opening->coreState, CORE_VANISHING);
        }
    }
    // 26 while the truncated tick mod 4 is 0 or 1, for the first 16 ticks; then 25.
    for (size_t i = 0; i < backdrop.size(); ++i) {
        const f64 t = (i + 1) * TICKS_PER_PASS;
        // Traced: pass 1 is tick 0 and gives 26, pass 3 is tick 2 and gives 25, pass 5 is tick 4
        // and gives 26 again. Pass 18 is at 16.9 ticks, where the remainder is 0 but the time is
        // over, so 25.
        const u32 expected = i32(t) % 4 < 2 && t < 16 ? 26 : 25;
        EXPECT_EQ(backdrop[i], expected) << t;
    }
    EXPECT_TRUE(Gone(SLOT));     // after 40 ticks (pass 43)
    EXPECT_TRUE(Gone(SLOT + 1)); // from the same tick
    EXPECT_TRUE(Gone(SLOT + 2)); // already counting while opening: sooner
}

TEST_F(FearCoreTest, OnTheDefeatEveryEyeGoesAwayAndTheRealOneFlashesFor30Ticks) {
    g_finalBossPhase = 3;
    FearCore* real = OpenEye(1, SLOT);
    FearCore* other = OpenEye(1, SLOT + 1); // an older real eye, still open
    FearCore* decoy = OpenEye(0, SLOT + 2);
    FearCore* closing = Eye(0, SLOT + 3);
    closing->coreState = CORE_CLOSING;
    closing->stateTicks = 12;
    // With one hit left, the attack below is the one that beats the boss.
    g_fearCoreHitsLeft = 1;
    ASSERT_EQ(real->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    ASSERT_EQ(g_bossDefeated, 1);
    int flashes = 0;
    f64 lastFlash = 0;
    for (int pass = 1; pass <= 44; ++pass) {
        objects::Step(*decoy);
        objects::Step(*closing);
        objects::Step(*other);
        // The eye that was hit steps last, so the backdrop read below is the one left after its
        // pass.
        objects::Step(*real);
        if (pass == 1) {
            EXPECT_EQ(real->coreState, CORE_HIT);
            // Real eyes take the hit state on the defeat even when another was struck, and the eye
            // that was already closing is drawn in too.
            EXPECT_EQ(other->coreState, CORE_HIT);
            EXPECT_EQ(decoy->coreState, CORE_VANISHING);
            EXPECT_EQ(closing->coreState, CORE_VANISHING);
        }
        if (g_backdropKind == 26) {
            ++flashes;
            lastFlash = real->stateTicks;
        }
    }
    // An ordinary hit stops flashing at 16 ticks, so a later flash shows that the longer show of
    // the defeat is running.
    EXPECT_GT(lastFlash, 16);
    EXPECT_LT(lastFlash, 30);
    // 31 passes end before tick 30 (29.1 ticks). Asking for more than 10 flashes leaves room for
    // the passes between them that do not flash.
    EXPECT_GT(flashes, 10);
    for (int s = SLOT; s <= SLOT + 3; ++s) EXPECT_TRUE(Gone(s)) << s;
    EXPECT_TRUE(g_shotsAsked.empty()); // no volley once beaten
}

TEST_F(FearCoreTest, TheFlowersEyeStaysHalfOpenThenOpensAndLeavesWithoutClosing) {
    g_finalBossPhase = 7;
    FearCore* e = OpenEye(0);
    // Each row gives the open time reached by one pass, set up as one pass less. The eye starts
    // with lid 5 and shows 3 at 240 ticks, so the lid follows from the open time and not from its
    // earlier frame.
    const struct {
        f64 t;
        i32 lid;
        bool gone;
    } steps[] = {{240, 3, false}, {244, 4, false}, {420, 5, false}, {421, 5, true}};
    for (const auto& s : steps) {
        e->openTicks = s.t - TICKS_PER_PASS;
        objects::Step(*e);
        if (s.t == 421) {
            EXPECT_TRUE(Gone());
            continue;
        }
        EXPECT_EQ(e->lidFrame, s.lid) << s.t;
        EXPECT_FALSE(Gone()) << s.t;
    }
    EXPECT_TRUE(g_shotsAsked.empty());
    // It left straight from the open state, without the 20 ticks of closing seen in the other
    // patterns.
    EXPECT_EQ(e->coreState, CORE_OPEN);
}

TEST_F(FearCoreTest, DrawsSocketPupilAndLidAndBlinksWhileLeaving) {
    FearCore* e = OpenEye(1);
    e->x = 300.6; // drawn from the truncated corner
    e->y = 180.2;
    e->pupilX = 2.4;
    e->pupilY = -3.7;
    e->animTicks = 5.5; // pupil frame 2
    e->charged = 1;
    g_sysRecord.Clear();
    e->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 3u);
    // The order of the blits is the order of the layers: the pupil lies over the socket and the
    // lid covers both.
    const SysBlitRecord &socket = g_sysRecord.blits[0], &pupil = g_sysRecord.blits[1],
                        &lid = g_sysRecord.blits[2];
    EXPECT_EQ(socket.x, 276);
    EXPECT_EQ(socket.y, 168);
    EXPECT_EQ(socket.rect.left, 424);
    EXPECT_EQ(pupil.x, 303); // trunc(300.6 + 2.4 + 0.5)
    EXPECT_EQ(pupil.y, 177); // trunc(180.2 - 3.7 + 0.5)
    // Pupil frames are 32 px apart, so frame 2 starts 64 px to the right of the first.
    EXPECT_EQ(pupil.rect.left, 360 + 64);
    EXPECT_EQ(pupil.rect.top, 332);
    EXPECT_EQ(lid.rect.top, 0); // open
    struct Case {
        i32 state, lidFrame;
        f64 stateTicks;
        int blits;
        i32 lidTop;
    };
    // Lid rows are 56 px high and run from open to shut: frame 5 is row 0, frame 2 is row 3, frame
    // 1 is row 4. Frame 0 also uses row 4 and does not run on to a fifth. The last three rows are
    // the blink: nothing at 1.5 ticks, the eye at 2.5, nothing at 4.9.
    const Case cases[] = {{CORE_OPENING, 2, 7, 3, 56 * 3}, {CORE_CLOSING, 1, 17, 3, 56 * 4},
                          {CORE_OPENING, 0, 0, 3, 56 * 4}, {CORE_HIT, 5, 1.5, 0, 0},
                          {CORE_HIT, 5, 2.5, 3, 0},        {CORE_VANISHING, 5, 4.9, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.stateTicks);
        e->coreState = c.state;
        e->lidFrame = c.lidFrame;
        e->stateTicks = c.stateTicks;
        g_sysRecord.Clear();
        e->Draw();
        ASSERT_EQ(int(g_sysRecord.blits.size()), c.blits);
        // On a hidden pass there is no third blit to look at.
        if (c.blits) {
            EXPECT_EQ(g_sysRecord.blits[2].rect.top, c.lidTop);
        }
    }
    // The flower's eyes flicker while opening and after 380 ticks open.
    g_finalBossPhase = 7;
    g_framePhase = 0;
    e->coreState = CORE_OPEN;
    e->openTicks = 381;
    g_sysRecord.Clear();
    e->Draw();
    EXPECT_TRUE(g_sysRecord.blits.empty());
    g_framePhase = 1;
    // The record needs no clearing here, as the draw before left it empty; the three blits are all
    // from this one.
    e->Draw();
    EXPECT_EQ(g_sysRecord.blits.size(), 3u);
}

TEST_F(FearCoreTest, ThePupilIsPlacedFromTheEyesRealPositionNotItsTruncatedCorner) {
    // The pupil at trunc(x + lean + 0.5), trunc(y + lean + 0.5); socket and lid at the truncated
    // corner less (24, 12).
    struct Case {
        f64 x, y, pupilX, pupilY;
        i32 atX, atY;
    };
    // In the first row the truncated corner would give trunc(300 + 0.5) = 300 and trunc(180 - 4 +
    // 0.5) = 176, one pixel off both ways. The last row comes out the same by either method and
    // guards the ordinary case.
    const Case cases[] = {
        {300.75, 180.5, 0, -4, 301, 177},         // the fractions carry over into the next pixel
        {300.5, 180.75, 0, 3.25, 301, 184},       // 301.0 and 184.5
        {300.25, 180.25, -3.75, -2.75, 297, 178}, // a lean up and left: 297.0 and 178.0
        {300.25, 180, 2.5, 2.4, 303, 182},        // 303.25 and 182.9: the same as from the corner
    };
    FearCore* e = OpenEye(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        e->x = c.x;
        e->y = c.y;
        e->pupilX = c.pupilX;
        e->pupilY = c.pupilY;
        g_sysRecord.Clear();
        e->Draw();
        ASSERT_EQ(g_sysRecord.blits.size(), 3u);
        EXPECT_EQ(g_sysRecord.blits[1].x, c.atX);
        EXPECT_EQ(g_sysRecord.blits[1].y, c.atY);
        // The socket and the lid, which lie around the pupil in the list, ignore both the
        // fractions and the lean.
        for (size_t piece : {size_t(0), size_t(2)}) {
            EXPECT_EQ(g_sysRecord.blits[piece].x, i32(c.x) - 24);
            EXPECT_EQ(g_sysRecord.blits[piece].y, i32(c.y) - 12);
        }
    }
}

} // namespace
