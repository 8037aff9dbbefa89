// Ridden platforms: how each reacts to the hero standing on it, its speeds and its fall.
#include "actors/ridden_platforms.h"

#include "machine_fixture.h"

using namespace machine_fixture;

namespace {

// The expected values in this suite rest on a pass of 1/64 s, which is 15.625 ms or 0.9375 ticks.
// Accelerations therefore appear as px/s² divided by 64, and a position gains vy / 64 per pass.
class RiddenPlatforms : public MachineTest {};

// A platform takes the hero as its rider while g_standingOnSlot equals the slot given to its
// constructor; -1 stands for no platform.
constexpr i32 SLOT = 4;

TEST_F(RiddenPlatforms, EveryPlatformIsSolidToEveryHitAndKeepsItsBox) {
    FallingPlatform falling(64, 96, CONTACT_PLATFORM, SLOT);
    SinkingPlatform sinking(64, 96, CONTACT_PLATFORM, SLOT);
    RiseFallPlatform riseFall(64, 96, CONTACT_PLATFORM, SLOT);
    DriftFallPlatformRight right(64, 96, CONTACT_PLATFORM, SLOT);
    DriftFallPlatformLeft left(64, 96, CONTACT_PLATFORM, SLOT);
    CruisingPlatform cruising(64, 96, CONTACT_PLATFORM, SLOT, 0);
    // Only the height differs between the types, so it is the one expected value kept per case.
    struct Case {
        Actor* a;
        i32 h;
    };
    const Case cases[] = {{&falling, 23}, {&sinking, 29}, {&riseFall, 24},
                          {&right, 24},   {&left, 24},    {&cruising, 23}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.a->x, 64);
        EXPECT_EQ(c.a->y, 97); // one pixel below the cell's top edge
        EXPECT_EQ(c.a->prevY, 97);
        EXPECT_EQ(c.a->w, 64);
        EXPECT_EQ(c.a->h, c.h);
        EXPECT_EQ(c.a->contactDamage, 0);
        EXPECT_EQ(c.a->formId, 0);
        EXPECT_EQ(c.a->lastHitter, -99);
        for (HitSource s : {SOURCE_ENEMY_SHOT, SOURCE_PLAYER_SHOT, SOURCE_PLAYER_ATTACK})
            EXPECT_EQ(c.a->TakeHit(5, s), HIT_SOLID);
    }
}

// One pass of contact is enough: the stand clock keeps running after the hero leaves, and the fall
// cannot be called off.
TEST_F(RiddenPlatforms, FallingPlatformTouchedForOnePassFalls480MsLater) {
    FallingPlatform p(64, 96, CONTACT_PLATFORM, SLOT);
    g_standingOnSlot = SLOT;
    Pass(p);
    g_standingOnSlot = -1; // the hero jumped off at once
    Pass(p, 29);           // 30 passes: 468.75 ms
    EXPECT_EQ(p.y, 97);
    EXPECT_EQ(Played(SND_ACT_WAV14), 0);
    Pass(p); // 484.375 ms
    EXPECT_DOUBLE_EQ(p.vy, 1150.0 / 64);
    // The speed is raised before the position moves, so the first falling pass already shifts the
    // box by vy / 64, about 0.28 px.
    EXPECT_DOUBLE_EQ(p.y, 97 + 1150.0 / 64 / 64);
    EXPECT_EQ(Played(SND_ACT_WAV14), 1);
    Pass(p, 100);
    EXPECT_EQ(p.vy, 1200); // held at its cap
    EXPECT_EQ(Played(SND_ACT_WAV14), 1);
}

// The limit is strict: at 480 ms the platform still holds, and the next pass, at 484.375 ms, drops
// it.
TEST_F(RiddenPlatforms, FallingPlatformAtExactly480MsStaysAndShowsFrameA) {
    FallingPlatform p(64, 96, CONTACT_PLATFORM, SLOT);
    p.stoodOn = 1;
    // One pass short of the limit. 15.625 is a binary fraction, so the sum is exactly 480 and can
    // be compared without tolerance.
    p.standMs = 480 - 15.625;
    Pass(p);
    EXPECT_EQ(p.standMs, 480);
    EXPECT_EQ(p.y, 97);
    auto drawn = DrawnBy(p);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(SameRect(drawn[0].rect, 0, 0, 64, 23));
    EXPECT_EQ(WorldY(drawn[0]), 96); // one pixel above the box
    Pass(p);
    EXPECT_GT(p.y, 97);
    drawn = DrawnBy(p);
    EXPECT_TRUE(SameRect(drawn[0].rect, 0, 32, 64, 55));
}

// Each 80 ms span includes its upper end: standMs / 80 rounded up gives frame A when even and
// frame B when odd. So 80 gives 1 (B), 80.5 gives 2 (A) and 480 gives 6 (A).
TEST_F(RiddenPlatforms, StoodOnPlatformsFlickerEvery80Ms) {
    struct Case {
        f64 standMs;
        bool frameB;
    };
    const Case cases[] = {{0, false},    {1, true},   {80, true},     {80.5, false}, {160, false},
                          {160.5, true}, {400, true}, {400.5, false}, {480, false},  {480.5, true}};
    for (const Case& c : cases) {
        FallingPlatform falling(64, 96, CONTACT_PLATFORM, SLOT);
        CruisingPlatform cruising(64, 96, CONTACT_PLATFORM, SLOT, 2);
        falling.standMs = cruising.standMs = c.standMs;
        for (Actor* a : {static_cast<Actor*>(&falling), static_cast<Actor*>(&cruising)}) {
            const auto drawn = DrawnBy(*a);
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0].rect.top, c.frameB ? 32 : 0) << c.standMs;
        }
    }
}

TEST_F(RiddenPlatforms, SinkingPlatformSinksWhileStoodOnAndRisesForGoodWhenLeft) {
    SinkingPlatform p(64, 192, CONTACT_PLATFORM, SLOT);
    Pass(p, 20);
    EXPECT_EQ(p.y, 193); // never stood on: it does not move
    g_standingOnSlot = SLOT;
    Pass(p);
    EXPECT_DOUBLE_EQ(p.vy, 290.0 / 64);
    // 290 / 64 is about 4.5 px/s a pass, so the cap of 80 is reached in the 18th pass; 31 passes
    // leave room.
    Pass(p, 30);
    EXPECT_EQ(p.vy, 80); // 290 px/s² up to 80 px/s
    g_standingOnSlot = -1;
    const f64 before = p.y;
    Pass(p);
    EXPECT_EQ(p.vy, 0); // stepping off stops it for one pass
    EXPECT_EQ(p.y, before);
    Pass(p);
    EXPECT_DOUBLE_EQ(p.vy, -800.0 / 64);
    // The rise gains 12.5 px/s a pass and reaches -150 after 12 passes, well within these 21.
    Pass(p, 20);
    EXPECT_EQ(p.vy, -150);
    g_standingOnSlot = SLOT;
    Pass(p);
    EXPECT_EQ(p.vy, 0); // stepping back on stops it again
    g_standingOnSlot = -1;
    // 400 passes are 6.25 s, over 900 px at 150 px/s, far more than the platform's height above y
    // 0 needs.
    Pass(p, 400);
    EXPECT_EQ(p.vy, -150); // no upper stop
    EXPECT_LT(p.y, 0);
}

// The lift is timed by ticks since the first stand, not by height, and runs on without the hero.
// The sound waits for vy to turn positive, which is later than the start of the downward pull.
TEST_F(RiddenPlatforms, RiseFallPlatformLiftsFor50TicksAndSoundsWhenItTurnsDown) {
    RiseFallPlatform p(64, 192, CONTACT_PLATFORM, SLOT);
    Pass(p, 3);
    EXPECT_EQ(p.y, 193);
    EXPECT_EQ(p.passCount, 3); // counted before the stand too
    g_standingOnSlot = SLOT;
    Pass(p);
    g_standingOnSlot = -1;
    EXPECT_DOUBLE_EQ(p.vy, -750.0 / 64);
    // The pass with the hero on it counts as the first, so 1 + 52 = 53 passes, and 53 * 0.9375 =
    // 49.6875 is still below 50.
    Pass(p, 52); // 53 passes since the stand: 49.6875 ticks
    EXPECT_EQ(p.vy, -360);
    Pass(p); // 50.625 ticks: the fall begins
    EXPECT_DOUBLE_EQ(p.vy, -360 + 950.0 / 64);
    EXPECT_EQ(Played(SND_ACT_WAV14), 0);
    Pass(p, 23);
    EXPECT_DOUBLE_EQ(p.vy, -360 + 24 * 950.0 / 64); // -3.75: still rising
    EXPECT_EQ(Played(SND_ACT_WAV14), 0);
    Pass(p);
    EXPECT_GT(p.vy, 0);
    EXPECT_EQ(Played(SND_ACT_WAV14), 1);
    Pass(p, 100);
    EXPECT_EQ(p.vy, 1000);
    EXPECT_EQ(Played(SND_ACT_WAV14), 1);
}

TEST_F(RiddenPlatforms, DriftFallPlatformsSpeedUpBrakeAndDropBothWays) {
    for (int direction : {1, -1}) {
        // The sounds of the first direction would otherwise still be counted, and the check for no
        // sound before the drop would fail in the second.
        g_sysRecord.Clear();
        DriftFallPlatformRight right(320, 192, CONTACT_PLATFORM, SLOT);
        DriftFallPlatformLeft left(320, 192, CONTACT_PLATFORM, SLOT);
        Actor& a = direction > 0 ? static_cast<Actor&>(right) : static_cast<Actor&>(left);
        // Both platforms are built, but only the one of this direction is stepped; the references
        // let one set of checks, signed by direction, serve both types.
        f64& vx = direction > 0 ? right.vx : left.vx;
        f64& vy = direction > 0 ? right.vy : left.vy;
        g_standingOnSlot = SLOT;
        Pass(a);
        g_standingOnSlot = -1;
        EXPECT_DOUBLE_EQ(vx, direction * 750.0 / 64);
        Pass(a, 30); // 31 passes: 0.48 s
        EXPECT_EQ(vx, direction * 360);
        Pass(a, 22); // 53 passes: 49.6875 ticks
        EXPECT_EQ(vx, direction * 360);
        Pass(a);
        EXPECT_DOUBLE_EQ(vx, direction * (360 - 750.0 / 64)); // braking
        // With the pass before, that makes 31 braking passes: 360 - 31 * 750 / 64 is about -3.3.
        // The platform sees the crossed zero only in its next update, which clears vx and starts
        // the drop.
        Pass(a, 30);
        EXPECT_LT(vx * direction, 0); // braked past zero
        EXPECT_EQ(vy, 0);
        EXPECT_EQ(Played(SND_ACT_WAV14), 0);
        Pass(a);
        EXPECT_EQ(vx, 0);
        EXPECT_DOUBLE_EQ(vy, 950.0 / 64); // the drop, sounding at once
        EXPECT_EQ(Played(SND_ACT_WAV14), 1);
        EXPECT_GT((a.x - 320) * direction, 100); // carried well along
        Pass(a, 100);
        EXPECT_EQ(vy, 1000);
        EXPECT_EQ(Played(SND_ACT_WAV14), 1);
    }
}

TEST_F(RiddenPlatforms, RiseAndDriftPlatformsAnimateByPassesAndShowTheFallingFrame) {
    RiseFallPlatform rise(320, 192, CONTACT_PLATFORM, SLOT);
    DriftFallPlatformRight right(320, 192, CONTACT_PLATFORM, SLOT);
    DriftFallPlatformLeft left(320, 192, CONTACT_PLATFORM, SLOT);
    struct Case {
        Actor* a;
        int firstTop;
    };
    // Nobody stands on them here, yet the frame changes every 4 passes and returns after 8, since
    // passCount runs from creation.
    for (const Case& c : {Case{&rise, 96}, Case{&right, 160}, Case{&left, 224}}) {
        EXPECT_EQ(DrawnBy(*c.a)[0].rect.top, c.firstTop); // passCount 0
        Pass(*c.a, 4);
        EXPECT_EQ(DrawnBy(*c.a)[0].rect.top, c.firstTop + 32);
        Pass(*c.a, 4);
        EXPECT_EQ(DrawnBy(*c.a)[0].rect.top, c.firstTop);
    }
    // Sets the falling state by hand: the lift time used up and vy downward.
    rise.standTicks = 50;
    rise.vy = 1;
    const auto drawn = DrawnBy(rise);
    EXPECT_TRUE(SameRect(drawn[0].rect, 0, 288, 64, 312));
}

TEST_F(RiddenPlatforms, CruisingPlatformDriftsUntilNearTheViewThenCruises) {
    struct Case {
        i32 variant;
        f64 driftVX, driftVY, cruiseVX, cruiseVY;
    };
    // Variants go in pairs, left, right, up and down, the even one cruising at 60 px/s and the odd
    // one at 120; each drifts at 20 in its own direction first.
    const Case cases[] = {
        {0, -20, 0, -60, 0}, {1, -20, 0, -120, 0}, {2, 20, 0, 60, 0}, {3, 20, 0, 120, 0},
        {4, 0, -20, 0, -60}, {5, 0, -20, 0, -120}, {6, 0, 20, 0, 60}, {7, 0, 20, 0, 120},
    };
    for (const Case& c : cases) {
        CruisingPlatform far(-2000, 96, CONTACT_PLATFORM, SLOT, c.variant);
        EXPECT_EQ(far.vx, c.driftVX);
        EXPECT_EQ(far.vy, c.driftVY);
        Pass(far);
        EXPECT_EQ(far.started, 0);
        EXPECT_EQ(far.vx, c.driftVX);
        CruisingPlatform near(320, 96, CONTACT_PLATFORM, SLOT, c.variant);
        Pass(near); // inside the view: starts in its first update
        EXPECT_EQ(near.started, 1);
        EXPECT_EQ(near.vx, c.cruiseVX);
        EXPECT_EQ(near.vy, c.cruiseVY);
    }
    // Code 131 far to the left drifts right until its box comes within 336 px of the camera centre.
    CruisingPlatform p(-80, 96, CONTACT_PLATFORM, SLOT, 3);
    // This is x = -80, with the right edge at -16. The view is tested before the move, so the 20 /
    // 64 px gained in this pass only count in the next one.
    p.x = 320 - 336 - 64; // the right edge on the window's edge: not yet inside (strict)
    Pass(p);
    EXPECT_EQ(p.started, 0);
    EXPECT_DOUBLE_EQ(p.x, 320 - 336 - 64 + 20.0 / 64);
    Pass(p);
    EXPECT_EQ(p.started, 1);
    EXPECT_EQ(p.vx, 120);
}

TEST_F(RiddenPlatforms, CruisingPlatformStopsUnderTheHeroAndDropsLikeTheFallingOne) {
    CruisingPlatform p(320, 96, CONTACT_PLATFORM, SLOT, 1);
    Pass(p, 5);
    g_standingOnSlot = SLOT;
    Pass(p);
    EXPECT_EQ(p.vx, 0);
    EXPECT_EQ(p.vy, 0);
    const f64 x = p.x, y = p.y;
    // Unlike in the falling platform's test the hero stays on, but the 480 ms clock gives the same
    // result: the 31st pass drops it.
    Pass(p, 29); // 30 passes stood: 468.75 ms
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    Pass(p);
    EXPECT_DOUBLE_EQ(p.vy, 1150.0 / 64);
    EXPECT_EQ(Played(SND_ACT_WAV14), 1);
    Pass(p, 100);
    EXPECT_EQ(p.vy, 1200);
    EXPECT_EQ(p.x, x);

    // Stood on before it started: it never starts.
    CruisingPlatform early(-2000, 96, CONTACT_PLATFORM, SLOT, 7);
    // g_standingOnSlot still holds SLOT, so this pass marks the platform as stood on while it is
    // far outside the view; moving it inside afterwards no longer starts the cruise.
    Pass(early);
    early.x = 320;
    Pass(early, 40);
    EXPECT_EQ(early.started, 0);
    EXPECT_EQ(early.vx, 0);
}

} // namespace
