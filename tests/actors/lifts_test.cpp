// Lifts: the steered lift's marks, steering and bounds, and the rising lift's scroll.
#include "actors/lifts.h"

#include "machine_fixture.h"
#include "platform/buttons.h"

using namespace machine_fixture;

namespace {

class Lifts : public MachineTest {
  protected:
    void TearDown() override {
        g_buttonHeld[BUTTON_UP] = 0;
        g_buttonHeld[BUTTON_DOWN] = 0;
        MachineTest::TearDown();
    }
};

constexpr i32 SLOT = 7;

TEST_F(Lifts, SteeredLiftWaitsUnseenUntilStoodOnThenMovesRightAt120) {
    SteeredLift lift(96, 256, CONTACT_PLATFORM, SLOT);
    EXPECT_EQ(lift.x, 96);
    EXPECT_EQ(lift.y, 257);
    EXPECT_EQ(lift.w, 96);
    EXPECT_EQ(lift.h, 20);
    EXPECT_EQ(lift.TakeHit(3, SOURCE_PLAYER_SHOT), HIT_SOLID);
    Pass(lift, 10);
    EXPECT_EQ(lift.x, 96);
    auto drawn = DrawnBy(lift);
    ASSERT_EQ(drawn.size(), 1u); // no speed sign
    EXPECT_TRUE(SameRect(drawn[0].rect, 352, 0, 448, 128));
    EXPECT_EQ(WorldY(drawn[0]), 257 - 105);
    g_standingOnSlot = SLOT;
    Pass(lift);
    EXPECT_EQ(lift.speed, 20);
    EXPECT_DOUBLE_EQ(lift.x, 96 + 120.0 / 64);
    g_standingOnSlot = -1;
    Pass(lift);
    EXPECT_DOUBLE_EQ(lift.x, 96 + 2 * 120.0 / 64); // it goes on without the hero
    drawn = DrawnBy(lift);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(SameRect(drawn[1].rect, 160 + 64, 96, 192 + 64, 128)); // the sign of speed 20
    EXPECT_EQ(WorldX(drawn[1]), 96 + 32 + 3);
}

TEST_F(Lifts, MarksUnderTheLiftsCentreSetItsSpeedAndTheLowestWins) {
    struct Case {
        int upper, lower; // marks in rows 2 and 10 of the centre column, 0 for none
        f64 speed;
    };
    const Case cases[] = {{61, 0, 80}, {0, 54, 10}, {54, 61, 80}, {61, 54, 10}, {53, 62, 20}};
    for (const Case& c : cases) {
        tile_area::Make(40, 15);
        // The lift's left edge at x = 96: its centre column is (96 + 48) / 32 = 4.
        tile_area::Front(4, 2) = u8(c.upper);
        tile_area::Front(4, 10) = u8(c.lower);
        SteeredLift lift(96, 256, CONTACT_PLATFORM, SLOT);
        g_standingOnSlot = SLOT;
        Pass(lift);
        EXPECT_EQ(lift.speed, c.speed) << c.upper << "/" << c.lower;
        EXPECT_DOUBLE_EQ(lift.x, 96 + 6 * c.speed / 64);
    }
    // A column without a mark keeps the speed.
    tile_area::Make(40, 15);
    tile_area::Front(4, 3) = 61;
    SteeredLift lift(96, 256, CONTACT_PLATFORM, SLOT);
    Pass(lift);
    EXPECT_EQ(lift.speed, 80);
    lift.x = 400;
    Pass(lift);
    EXPECT_EQ(lift.speed, 80);
}

TEST_F(Lifts, TheHeroSteersItUpAndDownWithinTheBounds) {
    tile_area::Front(4, 0) = 61; // speed 80: steered at 160 px/s
    SteeredLift lift(96, 256, CONTACT_PLATFORM, SLOT);
    g_standingOnSlot = SLOT;
    g_buttonHeld[BUTTON_UP] = 1;
    Pass(lift);
    EXPECT_DOUBLE_EQ(lift.y, 257 - 160.0 / 64);
    // Touching a ceiling: up does nothing, and down held with it lowers the lift.
    g_playerTouchCeiling = 1;
    g_buttonHeld[BUTTON_DOWN] = 1;
    const f64 y = lift.y;
    Pass(lift);
    EXPECT_DOUBLE_EQ(lift.y, y + 160.0 / 64);
    g_playerTouchCeiling = 0;
    // Both held: up wins, and at the top bound it stays.
    lift.y = 66;
    Pass(lift);
    EXPECT_EQ(lift.y, 64);
    Pass(lift, 3);
    EXPECT_EQ(lift.y, 64);
    // Down alone, to the bottom bound.
    g_buttonHeld[BUTTON_UP] = 0;
    lift.y = 414;
    Pass(lift);
    EXPECT_EQ(lift.y, 416);
    Pass(lift);
    EXPECT_EQ(lift.y, 416);
    // The hero has jumped off: no steering.
    lift.y = 300;
    g_standingOnSlot = -1;
    Pass(lift);
    EXPECT_EQ(lift.y, 300);
}

TEST_F(Lifts, MarksAreReadOnlyInsideTheAreaEvenFarRightInAWideArea) {
    // The area's last column holds a mark; the lift runs past it, beyond the area and the layer.
    tile_area::Make(500, 15);
    tile_area::Front(499, 5) = 58;
    SteeredLift lift(499 * 32 - 48, 256, CONTACT_PLATFORM, SLOT);
    g_standingOnSlot = SLOT;
    Pass(lift);
    EXPECT_EQ(lift.speed, 50);
    for (f64 x : {500.0 * 32 - 48, 520.0 * 32, 4000.0 * 32}) {
        lift.x = x;
        Pass(lift);
        EXPECT_EQ(lift.speed, 50) << x;
    }
    // Cells past the area's width or below its height are no marks, though the layer holds codes.
    tile_area::Make(20, 10);
    tile_area::Front(25, 3) = 61;
    tile_area::Front(4, 12) = 61;
    SteeredLift outside(25 * 32 - 48, 256, CONTACT_PLATFORM, SLOT);
    Pass(outside);
    EXPECT_EQ(outside.speed, 20);
    SteeredLift low(96, 256, CONTACT_PLATFORM, SLOT);
    Pass(low);
    EXPECT_EQ(low.speed, 20);
    EXPECT_EQ(ReadLiftSpeedMarks(-1, 33), 33);
}

TEST_F(Lifts, RisingLiftStartsTheUpwardScrollOnceAndRisesForGood) {
    AutoScrollLift lift(320, 256, CONTACT_PLATFORM, SLOT);
    EXPECT_EQ(lift.x, 304); // centred on its two cells
    EXPECT_EQ(lift.y, 257);
    EXPECT_EQ(lift.TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_SOLID);
    g_autoScrollVY = 0;
    Pass(lift, 5);
    EXPECT_EQ(lift.y, 257);
    EXPECT_EQ(g_autoScrollVY, 0);
    g_standingOnSlot = SLOT;
    Pass(lift);
    EXPECT_EQ(g_autoScrollVY, -45);
    EXPECT_DOUBLE_EQ(lift.y, 257 - 45.0 / 64);
    g_standingOnSlot = -1;
    Pass(lift, 63);
    EXPECT_DOUBLE_EQ(lift.y, 257 - 45.0); // stepping off stops nothing
    g_autoScrollVY = -10;
    g_standingOnSlot = SLOT;
    Pass(lift);
    EXPECT_EQ(g_autoScrollVY, -10); // stepping on again does not set the scroll again
    const auto drawn = DrawnBy(lift);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(SameRect(drawn[0].rect, 352, 104, 448, 128));
}

} // namespace
