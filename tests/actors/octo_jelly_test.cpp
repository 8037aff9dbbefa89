// The octo jelly and its two summoned copies on small tile fixtures: rest, crouch and leap, the
// wall cling and kick-off, belts, the copies' drop-in and end, the bubble ending and the frames.
#include "actors/octo_jelly.h"

#include <algorithm>

#include "actors/brawler_fixture.h"
#include "bosses/boss_state.h"
#include "platform/asset_manifest.h"

using namespace brawlers;

namespace {

// At a pass of 1/64 s this is 2.34375 px, the sideways step of a leaping jelly.
constexpr f64 LEAP_STEP = 150 * DT;

class OctoJellyTest : public BrawlerTest {
  protected:
    // A jelly on the floor at the column: box (column x 32, 292), 28 x 28.
    OctoJelly* Jelly(u8 side, int column = 5) {
        // The constructor takes the top-left corner of a cell, so the 28 px box ends up 4 px
        // lower, with its bottom at y 320.
        OctoJelly* j = Place(SLOT, new OctoJelly(column * 32, STAND_ROW * 32, CONTACT_ENEMY, SLOT, side));
        // A new jelly starts its rest count anywhere from 0 to 40, so it is zeroed here to make
        // the pass counts below exact.
        j->stateTicks = 0;
        return j;
    }
};

TEST_F(OctoJellyTest, StandsOnItsCellWithItsValues) {
    OctoJelly* j = Place(SLOT, new OctoJelly(160, 288, CONTACT_ENEMY, SLOT, 1));
    EXPECT_EQ(j->x, 160);
    EXPECT_EQ(j->y, 288 + 32 - 28);
    EXPECT_EQ(j->w, 28);
    EXPECT_EQ(j->h, 28);
    EXPECT_EQ(j->formId, 8);
    EXPECT_EQ(j->score, 200);
    EXPECT_EQ(j->hp, 1);
    EXPECT_EQ(j->contactDamage, 2);
    EXPECT_EQ(j->onGround, 1);
    EXPECT_EQ(j->vy, 200);
    EXPECT_EQ(j->state, OctoJelly::REST);
    EXPECT_GE(j->stateTicks, 0);
    EXPECT_LE(j->stateTicks, 40);
}

TEST_F(OctoJellyTest, RestsCrouchesAndLeapsThenTurnsToTheHeroAfterLanding) {
    MakeArea(40, 15);
    tile_area::FillRow(FLOOR_ROW, SOLID);
    OctoJelly* j = Jelly(0);
    HeroCentredAt(50, 300); // on its left
    // 75 ticks of rest, 15 of crouch: the 81st and the 17th pass.
    EXPECT_EQ(StepWhileIn(*j, OctoJelly::REST), 81);
    EXPECT_EQ(StepWhileIn(*j, OctoJelly::CROUCH), 17);
    ASSERT_EQ(j->state, OctoJelly::LEAP);
    // Gravity already acts in the take-off pass, giving -450 + 13.28125 = -436.71875, but the
    // sideways flight starts one pass later.
    EXPECT_DOUBLE_EQ(j->vy, -450 + 850 * DT); // taken off in this pass
    EXPECT_DOUBLE_EQ(j->x, 160);
    f64 x = j->x, vy = j->vy;
    while (j->state == OctoJelly::LEAP) {
        Step(*j);
        EXPECT_DOUBLE_EQ(j->x, x + LEAP_STEP); // 150 px/s sideways the whole arc
        // The landing pass still moves it sideways but is left out of the speed check, since
        // touching the floor ends the free fall.
        if (j->state == OctoJelly::LEAP) {
            EXPECT_DOUBLE_EQ(j->vy, std::min(vy + 850 * DT, 580.0));
        }
        x = j->x;
        vy = j->vy;
    }
    EXPECT_EQ(j->state, OctoJelly::LANDED);
    // It lands still looking right although the hero is on its left, because the turn waits for
    // the end of the pause.
    EXPECT_EQ(j->facing, 0);
    // A 15-tick pause, then rest again turned to the hero for 35 to 75 ticks.
    EXPECT_EQ(StepWhileIn(*j, OctoJelly::LANDED), 17);
    EXPECT_EQ(j->facing, 1);
    EXPECT_GE(j->stateTicks, 0);
    EXPECT_LE(j->stateTicks, 40);
}

TEST_F(OctoJellyTest, ACeilingInTheLeapDropsItAt100PxASecond) {
    // A free leap would rise about 119 px (450^2 / 1700), but from y 292 this ceiling leaves only
    // 36, so the head hits it on the way up.
    tile_area::FillRow(7, SOLID); // underside at y 256
    OctoJelly* j = Jelly(0);
    j->state = OctoJelly::CROUCH;
    // 16 is already past the 15 ticks of the crouch, so the next pass takes off.
    j->stateTicks = 16;
    Step(*j);
    ASSERT_EQ(j->state, OctoJelly::LEAP);
    while (j->vy < 0) Step(*j);
    EXPECT_EQ(j->vy, 100);
    EXPECT_EQ(i32(j->y), 256);
}

TEST_F(OctoJellyTest, ALeapIntoAWallClingsThenKicksOffTheOtherWay) {
    // The jelly starts at x 160 facing left, 32 px from the wall, which takes 14 leap steps, so it
    // gets there in mid-air.
    tile_area::FillColumn(3, SOLID); // a wall up to x 128
    OctoJelly* j = Jelly(1);
    j->state = OctoJelly::CROUCH;
    j->stateTicks = 16;
    Step(*j);
    StepWhileIn(*j, OctoJelly::LEAP);
    ASSERT_EQ(j->state, OctoJelly::CLING_LEFT);
    // The cast drops any fraction of a pixel left by the collision.
    EXPECT_EQ(i32(j->x), 128);
    const f64 x = j->x, y = j->y;
    // 15 ticks, then 20 ready to kick off; it does not slide down meanwhile.
    EXPECT_EQ(StepWhileIn(*j, OctoJelly::CLING_LEFT), 17);
    EXPECT_EQ(j->state, OctoJelly::CLING_LEFT_READY);
    // 20 / 0.9375 is 21.33, hence 22 passes. The 15-tick wait before it needs 17, because 16
    // passes make exactly 15 and the count has to exceed it.
    EXPECT_EQ(StepWhileIn(*j, OctoJelly::CLING_LEFT_READY), 22);
    EXPECT_EQ(j->state, OctoJelly::LEAP);
    EXPECT_DOUBLE_EQ(j->y, y + (-450 + 850 * DT) * DT); // the kick-off's first rise
    EXPECT_EQ(j->facing, 0);
    // As with a leap from the floor, the kick-off pass moves it only upward. The step away from
    // the wall comes with the next pass.
    EXPECT_DOUBLE_EQ(j->x, x);
    Step(*j);
    EXPECT_DOUBLE_EQ(j->x, x + LEAP_STEP);
}

TEST_F(OctoJellyTest, ClingingToAWallOnItsRightItKicksOffToTheLeft) {
    // The right edge starts at x 188, so the gap to this wall is 36 px, or 16 leap steps.
    tile_area::FillColumn(7, SOLID); // a wall from x 224
    OctoJelly* j = Jelly(0);
    j->state = OctoJelly::CROUCH;
    j->stateTicks = 16;
    Step(*j);
    StepWhileIn(*j, OctoJelly::LEAP);
    ASSERT_EQ(j->state, OctoJelly::CLING_RIGHT);
    EXPECT_EQ(i32(j->x) + 28, 224);
    StepWhileIn(*j, OctoJelly::CLING_RIGHT);
    StepWhileIn(*j, OctoJelly::CLING_RIGHT_READY);
    EXPECT_EQ(j->state, OctoJelly::LEAP);
    EXPECT_EQ(j->facing, 1);
}

TEST_F(OctoJellyTest, WhenTheClingingWallGoesItDropsOffIntoRest) {
    MakeArea(40, 30);
    tile_area::FillRow(20, SOLID);
    tile_area::FillColumn(3, SOLID);
    OctoJelly* j = Jelly(1);
    // The previous position is set along with the current one, so the jump to this spot does not
    // count as movement. At y 200 the 28 px box spans rows 6 and 7 of the wall.
    j->y = j->prevY = 200;
    j->x = j->prevX = 128;
    j->onGround = 0;
    j->state = OctoJelly::CLING_LEFT_READY;
    // Five passes are about 4.7 ticks, well short of the 20 after which it would kick off by
    // itself.
    Step(*j, 5);
    EXPECT_DOUBLE_EQ(j->y, 200); // held
    tile_area::FillColumn(3, 0); // both of its cells become passable
    // The hero stands on the right while the jelly faces left, so a facing of 0 proves that it
    // turned on dropping off.
    HeroCentredAt(400, 300);
    Step(*j);
    EXPECT_EQ(j->state, OctoJelly::REST);
    EXPECT_EQ(j->facing, 0);
    EXPECT_LE(j->stateTicks, 40);
    Step(*j);
    EXPECT_GT(j->y, 200); // falling
}

TEST_F(OctoJellyTest, RidesABeltAtItsFullSpeedOnlyWhileOnTheGroundInRestCrouchOrPause) {
    tile_area::FillRow(FLOOR_ROW, 211); // +135 px/s
    OctoJelly* j = Jelly(0, 2);
    // 64 passes last exactly one second, so the distance equals the belt's speed, and their 60
    // ticks stay within the rest.
    Step(*j, 64); // resting (75 ticks)
    EXPECT_DOUBLE_EQ(j->x, 64 + 135);
    // Clinging on the ground to a wall on its left, the belt does not move it.
    tile_area::FillColumn(4, SOLID);
    OctoJelly* clinging = Jelly(1, 5);
    clinging->state = OctoJelly::CLING_LEFT;
    // Ten passes are 9.375 ticks, so the first part of the cling is not over yet.
    Step(*clinging, 10);
    EXPECT_DOUBLE_EQ(clinging->x, 160);
    EXPECT_EQ(clinging->state, OctoJelly::CLING_LEFT);
}

TEST_F(OctoJellyTest, AnyHeroHitBurstsItInBubblesAndCreatureShotsPassThrough) {
    HearSounds();
    OctoJelly* j = Jelly(0);
    EXPECT_EQ(Hit(*j, 2, 1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(Hit(*j, 3, 0, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 200u);
    EXPECT_TRUE(Effects(EFFECT_DEFEAT).empty());
    ASSERT_EQ(Effects(EFFECT_BUBBLE).size(), 1u);
    // The bubble appears at the centre of the 28 px box.
    EXPECT_EQ(Effects(EFFECT_BUBBLE)[0].x, 160 + 14);
    EXPECT_EQ(Effects(EFFECT_BUBBLE)[0].y, 292 + 14);
    EXPECT_EQ(Played(SND_BURST_D), 1);
    // A second hit in the same pass awards nothing more.
    EXPECT_EQ(Hit(*j, 4, 1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 200u);
}

// --- the summoned copies -------------------------------------------------------------------------

TEST_F(OctoJellyTest, TheRainCopyFallsInFromRestAndCountsItsRestFromTheLanding) {
    SummonedOctoJellyRain* j = Place(SLOT, new SummonedOctoJellyRain(160, -32, CONTACT_ENEMY, SLOT, 0));
    EXPECT_EQ(j->vy, 0);
    EXPECT_EQ(j->onGround, 0);
    const f64 rest = j->stateTicks;
    EXPECT_GE(rest, 0);
    EXPECT_LE(rest, 40);
    Step(*j);
    EXPECT_DOUBLE_EQ(j->vy, 600 * DT);
    // The count is compared before each pass, so the pass in which it lands is not held to the
    // frozen value.
    while (!j->landed) {
        EXPECT_EQ(j->stateTicks, rest);
        EXPECT_LE(j->vy, 650);
        Step(*j);
    }
    // It rests 35 to 75 ticks on the floor before its first crouch.
    const int passes = StepWhileIn(*j, OctoJelly::REST);
    EXPECT_EQ(j->state, OctoJelly::CROUCH);
    EXPECT_GE(passes * TICKS_PER_PASS, 35);
    EXPECT_LE(passes * TICKS_PER_PASS, 75 + TICKS_PER_PASS);
}

TEST_F(OctoJellyTest, TheSummonedCopyHopsOutAndFallsUnderTheLighterGravity) {
    MakeArea(40, 80);
    SummonedOctoJelly* j = Place(SLOT, new SummonedOctoJelly(160, 64, CONTACT_ENEMY, SLOT, 0));
    EXPECT_EQ(j->vy, -200);
    Step(*j);
    EXPECT_DOUBLE_EQ(j->vy, -200 + 600 * DT);
    Step(*j, 100);
    // From -200 the speed gains 9.375 px/s a pass and reaches the 650 limit after 91 passes.
    EXPECT_EQ(j->vy, 650);
    // By now 101 passes, about 94.7 ticks, have gone by. That is more than the longest rest, so
    // the rest count does not run out in the air.
    EXPECT_EQ(j->state, OctoJelly::REST);
}

TEST_F(OctoJellyTest, ACopyThatNeverLandsStillVanishesAfter420Ticks) {
    MakeArea(40, 400);
    SummonedOctoJelly* j = Place(SLOT, new SummonedOctoJelly(160, 64, CONTACT_ENEMY, SLOT, 0));
    // 448 passes make exactly 420 ticks, which is not yet enough. The next pass exceeds them.
    Step(*j, 448);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*j);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    // Running out of time shows the defeat effect and gives no points, unlike a hero's hit, which
    // makes a bubble and scores.
    EXPECT_EQ(Effects(EFFECT_DEFEAT).size(), 1u);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(OctoJellyTest, EveryCopyVanishesOnceTheBossIsBeaten) {
    g_bossDefeated = 1;
    SummonedOctoJellyRain* j = Place(SLOT, new SummonedOctoJellyRain(160, 64, CONTACT_ENEMY, SLOT, 0));
    Step(*j);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(OctoJellyTest, DrawsItsFrameByStateGroundAndSpeed) {
    DrawRecorder rec({PIC_CHARSET_10});
    OctoJelly j(96, 200, CONTACT_ENEMY, 0, 1);
    j.x = 100.5; // drawn from (100, 204)
    // The 48 px wide pictures are centred on the 28 px box by -10, the 32 px wide wall pictures by
    // -2. In state 2 the speed picks the frame: 131 is past the limit for the falling one, while
    // 130 and -130 get two others.
    const struct {
        i32 state;
        u8 onGround, facing;
        f64 vy;
        SysRect rect;
        i32 dx, dy;
    } cases[] = {
        {4, 0, 1, 0, {96, 48, 128, 96}, -2, -10},   {5, 0, 0, 0, {96, 144, 128, 192}, -2, -10},
        {6, 0, 1, 0, {128, 48, 160, 96}, -2, -10},  {7, 1, 0, 0, {128, 144, 160, 192}, -2, -10},
        {1, 1, 1, 0, {0, 240, 48, 288}, -10, -18},  {3, 1, 0, 0, {48, 240, 96, 288}, -10, -18},
        {0, 1, 1, 0, {0, 48, 48, 96}, -10, -18},    {2, 0, 0, 131, {48, 48, 96, 96}, -10, -18},
        {2, 0, 1, 130, {0, 96, 48, 144}, -10, -18}, {2, 0, 1, -130, {0, 144, 48, 192}, -10, -18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " vy " << c.vy);
        g_sysRecord.Clear();
        j.state = c.state;
        j.onGround = c.onGround;
        j.facing = c.facing;
        j.vy = c.vy;
        j.Draw();
        ExpectSprites({{PIC_CHARSET_10, c.rect, c.dx, c.dy}}, 100, 204);
    }
    SummonedOctoJelly copy(96, 200, CONTACT_ENEMY, 0, 1);
    // Shortly before its 420 ticks are over the copy blinks: it shows from 362 up to but not
    // including 364 and is hidden on either side.
    for (const auto& [life, drawn] :
         {std::pair{361.9, false}, {362.0, true}, {363.5, true}, {364.0, false}}) {
        g_sysRecord.Clear();
        copy.lifeTicks = life;
        copy.Draw();
        EXPECT_EQ(g_sysRecord.blits.size(), drawn ? 1u : 0u) << life;
    }
}

} // namespace
