// The shuttles: positions from the stage clock, all of a class in step, solid to every hit.
#include "actors/shuttle_platforms.h"

#include <memory>

#include "actors/object_fixture.h"
#include "flow/stage_flow.h"

using namespace objects;

namespace {

using ShuttleTest = ObjectTest;

// Sets the stage clock before building the object, then runs a single Update, so the position
// returned is the one for that clock value. g_clockTicks keeps the value after the return.
template <class T> std::unique_ptr<T> At(f64 clock) {
    g_clockTicks = clock;
    auto s = std::make_unique<T>(320, 160, CONTACT_PLATFORM, 0);
    s->Update();
    return s;
}

TEST_F(ShuttleTest, ConstructionSitsOnePixelIntoTheCell) {
    ShuttlePlatformV1 p(320, 160, CONTACT_PLATFORM, 9);
    EXPECT_EQ(p.x, 320);
    EXPECT_EQ(p.y, 161);
    EXPECT_EQ(p.home, 161);
    EXPECT_EQ(p.w, 64);
    EXPECT_EQ(p.h, 23);
    EXPECT_EQ(p.contactDamage, 0);
    EXPECT_EQ(p.formId, 0);
    EXPECT_EQ(p.spawnSlot, 9);
    HazardShuttleH2 h(320, 160, CONTACT_DAMAGING_BLOCK, 9);
    EXPECT_EQ(h.h, 28);
    EXPECT_EQ(h.contactDamage, 1);
    EXPECT_EQ(h.contactKind, CONTACT_DAMAGING_BLOCK);
}

// Phase and centre of a class cancel at clock 0. H1 has t 75, so s is 75 and 2 * (75 - 75) is 0;
// one tick later s is 74, which gives -2 and x 318. H2 starts at t 205 on the half where s grows:
// s is 55 against a centre of 55, and the next tick gives +2.
TEST_F(ShuttleTest, EveryShuttleStandsAtHomeAtClockZeroAndMovesItsOwnWayAfterOneTick) {
    EXPECT_EQ(At<ShuttlePlatformH1>(0)->x, 320);
    EXPECT_EQ(At<ShuttlePlatformH2>(0)->x, 320);
    EXPECT_EQ(At<ShuttlePlatformV1>(0)->y, 161);
    EXPECT_EQ(At<ShuttlePlatformV2>(0)->y, 161);
    EXPECT_EQ(At<HazardShuttleH1>(0)->x, 320);
    EXPECT_EQ(At<HazardShuttleH2>(0)->x, 320);
    EXPECT_EQ(At<ShuttlePlatformH1>(1)->x, 318);
    EXPECT_EQ(At<ShuttlePlatformH2>(1)->x, 322);
    EXPECT_EQ(At<ShuttlePlatformV1>(1)->y, 159);
    EXPECT_EQ(At<ShuttlePlatformV2>(1)->y, 163);
    EXPECT_EQ(At<HazardShuttleH1>(1)->x, 318);
    EXPECT_EQ(At<HazardShuttleH2>(1)->x, 322);
    EXPECT_EQ(At<ShuttlePlatformH1>(1)->y, 161); // the other axis never moves
}

TEST_F(ShuttleTest, TheTravelEndsAndTheEasedTurns) {
    // H1: t = truncate(clock) + 75 mod 300. t 0 -> s 150 eased to 137: home + 124; t 150 -> s 0
    // eased to 13: home - 124.
    EXPECT_EQ(ShuttleOffset(225, 75, 75), 124);
    EXPECT_EQ(ShuttleOffset(75, 75, 75), -124);
    EXPECT_EQ(ShuttleOffset(75.9, 75, 75), -124); // the clock is truncated
    // s 24 eases to 25, s 126 to 125: the two parts meet without a jump.
    EXPECT_EQ(ShuttleOffset(150 - 24 - 75, 75, 75), 2 * (25 - 75));
    EXPECT_EQ(ShuttleOffset(150 - 25 - 75, 75, 75), 2 * (25 - 75));
    // 150 - 126 - 75 is -51, so a whole period of 300 is added to get clock 249. Then t is 324 mod
    // 300, or 24, s is 126 and the offset is 100.
    EXPECT_EQ(ShuttleOffset(150 - 126 - 75 + 300, 75, 75), 2 * (125 - 75));
    // Ranges: H2 -84 .. 164, V1 -144 .. 104, V2 -154 .. 94.
    int lo[3] = {1000, 1000, 1000}, hi[3] = {-1000, -1000, -1000};
    const int phase[3] = {205, 65, 240}, centre[3] = {55, 85, 90};
    // 300 clocks are one full period, so both turns are met whatever the phase. The eased s runs
    // from 13 to 137, so centre 55 gives 2 * (13 - 55) = -84 and 2 * (137 - 55) = 164.
    for (int clock = 0; clock < 300; ++clock) {
        for (int k = 0; k < 3; ++k) {
            const i32 o = ShuttleOffset(clock, phase[k], centre[k]);
            lo[k] = std::min(lo[k], o);
            hi[k] = std::max(hi[k], o);
        }
    }
    EXPECT_EQ(lo[0], -84);
    EXPECT_EQ(hi[0], 164);
    EXPECT_EQ(lo[1], -144);
    EXPECT_EQ(hi[1], 104);
    EXPECT_EQ(lo[2], -154);
    EXPECT_EQ(hi[2], 94);
    // 2 px a tick in the middle, half that near a turn.
    EXPECT_EQ(ShuttleOffset(10, 75, 75) - ShuttleOffset(11, 75, 75), 2);
}

TEST_F(ShuttleTest, ShuttlesCreatedAtDifferentTimesMoveInStep) {
    g_clockTicks = 0;
    ShuttlePlatformV2 early(64, 64, CONTACT_PLATFORM, 1);
    g_clockTicks = 137.4;
    ShuttlePlatformV2 late(256, 64, CONTACT_PLATFORM, 2);
    // Covers more than one period, with fractional clocks. The two were built 137.4 ticks apart,
    // so a position summed up since creation would differ here.
    for (f64 clock = 137.4; clock < 700; clock += 7.3) {
        g_clockTicks = clock;
        early.Update();
        late.Update();
        EXPECT_EQ(early.y, late.y);
    }
}

TEST_F(ShuttleTest, HitsMeetASolidObject) {
    ShuttlePlatformH1 p(0, 0, CONTACT_PLATFORM, 0);
    HazardShuttleH1 h(0, 0, CONTACT_DAMAGING_BLOCK, 0);
    for (HitSource s : {SOURCE_ENEMY_SHOT, SOURCE_PLAYER_SHOT, SOURCE_PLAYER_ATTACK}) {
        EXPECT_EQ(p.TakeHit(5, s), HIT_SOLID);
        EXPECT_EQ(h.TakeHit(5, s), HIT_SOLID);
    }
    EXPECT_EQ(p.hp, 0);
}

} // namespace
