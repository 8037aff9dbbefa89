// The muscle builder on small tile fixtures: its sighting, wind-up and charge, the strides, the
// blocks it smashes, the wall it recoils from, its hits and its frames.
#include "actors/muscle_builder.h"

#include "actors/brawler_fixture.h"
#include "platform/asset_manifest.h"
#include "world/screen_shake.h"

using namespace brawlers;

namespace {

constexpr f64 CHARGE_STEP = 185 * DT;

class MuscleBuilderTest : public BrawlerTest {
  protected:
    // A builder on the floor at the column; its box centre is (column x 32 + 24, 274) while it
    // looks for the hero (pressed 1 px into the floor).
    MuscleBuilder* Builder(int column, u8 side) {
        return Place(SLOT, new MuscleBuilder(column * 32, STAND_ROW * 32, CONTACT_ENEMY, SLOT, side));
    }
};

TEST_F(MuscleBuilderTest, StandsOnItsCellWithItsValues) {
    MuscleBuilder* b = Builder(5, 1);
    EXPECT_EQ(b->x, 160);
    EXPECT_EQ(b->y, 288 + 32 - 94);
    EXPECT_EQ(b->w, 48);
    EXPECT_EQ(b->h, 94);
    EXPECT_EQ(b->formId, 5);
    EXPECT_EQ(b->score, 800);
    EXPECT_EQ(b->hp, 4);
    EXPECT_EQ(b->contactDamage, 2);
    EXPECT_EQ(b->lastHitter, -99);
    EXPECT_EQ(b->facing, 1);
    EXPECT_EQ(b->onGround, 1);
    EXPECT_EQ(b->vy, 200);
    EXPECT_EQ(b->state, MuscleBuilder::WATCHING);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b->hitters.tags[i], -99999);
}

TEST_F(MuscleBuilderTest, WindsUpForAHeroBelow192PxAcrossAndWithin96PxUpOrDown) {
    const struct {
        f64 dx, dy;
        bool inAir;
        bool windsUp;
        u8 facing;
    } cases[] = {
        {191, 0, false, true, 0},   {192, 0, false, false, 0},  {-191, 0, false, true, 1},
        {-192, 0, false, false, 1}, {100, -95, false, true, 0}, {100, -96, false, false, 0},
        {100, 95, false, true, 0},  {100, 96, false, false, 0}, {100, 0, true, false, 0},
        {0, 0, false, true, 1}, // a hero right over the centre counts as left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << (c.inAir ? " in the air" : ""));
        MuscleBuilder* b = Builder(5, 1 - c.facing);
        HeroCentredAt(184 + c.dx, 274 + c.dy);
        if (c.inAir) {
            b->onGround = 0;
            b->vy = 0;
        }
        Step(*b);
        EXPECT_EQ(b->state, c.windsUp ? MuscleBuilder::WIND_UP : MuscleBuilder::WATCHING);
        EXPECT_EQ(b->facing, c.facing);
        EXPECT_DOUBLE_EQ(b->x, 160); // it does not move while watching or winding up
    }
}

TEST_F(MuscleBuilderTest, ChargesAt185PxASecondWhileTheChargeIsAtMost80Ticks) {
    HearSounds();
    MuscleBuilder* b = Builder(5, 1);
    HeroCentredAt(184 + 150, 274);
    Step(*b);
    ASSERT_EQ(b->state, MuscleBuilder::WIND_UP);
    // 20 ticks of wind-up: the 22nd pass of 0.9375 ticks passes them.
    EXPECT_EQ(StepWhileIn(*b, MuscleBuilder::WIND_UP), 22);
    EXPECT_DOUBLE_EQ(b->x, 160);
    // 80 ticks of charge: the 86th pass ends it and still moves.
    EXPECT_EQ(StepWhileIn(*b, MuscleBuilder::CHARGE), 86);
    EXPECT_EQ(b->state, MuscleBuilder::WATCHING);
    EXPECT_DOUBLE_EQ(b->x, 160 + 86 * CHARGE_STEP);
    // A stride every 4 ticks on the ground (every 5th pass): dust 4 px below the feet at the box
    // centre, a hit sound and a shake of (1, 4).
    const std::vector<Effect> dust = Effects(EFFECT_DUST);
    ASSERT_EQ(dust.size(), 17u);
    EXPECT_EQ(dust[0].x, i32(160 + 4 * CHARGE_STEP + 24));
    EXPECT_EQ(dust[0].y, 227 + 94 + 4);
    EXPECT_EQ(Played(SND_HIT_A), 17);
    EXPECT_EQ(g_shakeAmplitude, 1);
    EXPECT_EQ(g_shakeDuration, 4);
}

TEST_F(MuscleBuilderTest, OffALedgeTheChargeFallsWithoutStrides) {
    MakeArea(40, 60);
    for (int c = 0; c < 10; ++c) tile_area::Tile(c, FLOOR_ROW) = SOLID; // the floor ends at x 320
    MuscleBuilder* b = Builder(5, 0);
    b->state = MuscleBuilder::CHARGE;
    while (b->onGround) Step(*b);
    const size_t dustOnTheFloor = Effects(EFFECT_DUST).size();
    const f64 x = b->x;
    f64 vy = b->vy;
    Step(*b);
    EXPECT_DOUBLE_EQ(b->vy, vy + 1000 * DT);
    EXPECT_DOUBLE_EQ(b->x, x + CHARGE_STEP);
    Step(*b, 60); // past the end of the charge
    EXPECT_EQ(b->vy, 850);
    EXPECT_EQ(Effects(EFFECT_DUST).size(), dustOnTheFloor);
}

TEST_F(MuscleBuilderTest, SmashesTheBlocksItRunsIntoButNotTheFloorUnderIt) {
    for (int r = 7; r <= 9; ++r) tile_area::Tile(10, r) = BREAKABLE;
    tile_area::Tile(11, FLOOR_ROW) = BREAKABLE;
    tile_area::Tile(11, 6) = BREAKABLE; // above the box
    MuscleBuilder* b = Builder(5, 0);
    b->state = MuscleBuilder::CHARGE;
    Step(*b, 86);
    EXPECT_DOUBLE_EQ(b->x, 160 + 86 * CHARGE_STEP); // the blocks did not hold it up
    for (int r = 7; r <= 9; ++r) EXPECT_EQ(tile_area::Tile(10, r), 0) << r;
    EXPECT_EQ(tile_area::Tile(11, FLOOR_ROW), BREAKABLE);
    EXPECT_EQ(tile_area::Tile(11, 6), BREAKABLE);
    EXPECT_EQ(g_score, 150u);
    const std::vector<Effect> breaks = Effects(EFFECT_BLOCK_BREAK);
    ASSERT_EQ(breaks.size(), 3u);
    EXPECT_EQ(breaks[0].x, 336);
    EXPECT_EQ(breaks[0].y, 240);
    EXPECT_EQ(breaks[2].y, 304);
}

TEST_F(MuscleBuilderTest, HopsBackFromAWallAndTurnsAboutOnLanding) {
    HearSounds();
    tile_area::FillColumn(12, SOLID); // a wall from x 384
    MuscleBuilder* b = Builder(5, 0);
    b->state = MuscleBuilder::CHARGE;
    StepWhileIn(*b, MuscleBuilder::CHARGE);
    ASSERT_EQ(b->state, MuscleBuilder::RECOIL);
    EXPECT_EQ(i32(b->x) + 48, 384); // against the wall
    EXPECT_EQ(Played(SND_DAMAGE), 1);
    EXPECT_EQ(b->vy, -220);
    EXPECT_EQ(b->onGround, 0);
    const f64 x = b->x;
    Step(*b);
    EXPECT_DOUBLE_EQ(b->x, x - 70 * DT); // drifting back in the air
    EXPECT_GT(StepWhileIn(*b, MuscleBuilder::RECOIL), 1);
    EXPECT_EQ(b->facing, 1); // turned about once, on the ground
    HeroCentredAt(b->x + 24 + 50, 274);
    Step(*b);
    EXPECT_EQ(b->facing, 0); // watching again faces the hero anew
    EXPECT_EQ(b->state, MuscleBuilder::WIND_UP);
}

TEST_F(MuscleBuilderTest, AWallInTheFirst10TicksOfAChargeDoesNotStopIt) {
    tile_area::FillColumn(7, SOLID); // 16 px in front of the box
    MuscleBuilder* b = Builder(5, 0);
    b->state = MuscleBuilder::CHARGE;
    // Against the wall from the 6th pass; the 11th passes 10 ticks.
    EXPECT_EQ(StepWhileIn(*b, MuscleBuilder::CHARGE), 11);
    EXPECT_EQ(b->state, MuscleBuilder::RECOIL);
}

TEST_F(MuscleBuilderTest, OneHitterHurtsItOnceIn60TicksAndFourDamageDefeatIt) {
    MuscleBuilder* b = Builder(20, 1);
    EXPECT_EQ(Hit(*b, 103, 1, SOURCE_PLAYER_ATTACK), HIT_HURT); // melee box 3
    EXPECT_EQ(Hit(*b, 5, 1, SOURCE_PLAYER_SHOT), HIT_HURT);     // the shot of ring slot 5
    EXPECT_EQ(Hit(*b, 103, 1, SOURCE_PLAYER_ATTACK), HIT_IGNORED);
    EXPECT_EQ(Hit(*b, 9, 5, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(b->hp, 2);
    Step(*b, 64); // exactly 60 ticks: still remembered
    EXPECT_EQ(Hit(*b, 103, 1, SOURCE_PLAYER_ATTACK), HIT_IGNORED);
    Step(*b);
    EXPECT_EQ(Hit(*b, 103, 1, SOURCE_PLAYER_ATTACK), HIT_HURT);
    EXPECT_EQ(b->hp, 1);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(Hit(*b, 104, 1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 800u);
    ASSERT_EQ(Effects(EFFECT_DEFEAT).size(), 1u);
    EXPECT_EQ(Effects(EFFECT_DEFEAT)[0].x, i32(b->x) + 24);
    EXPECT_EQ(Effects(EFFECT_DEFEAT)[0].y, i32(b->y) + 47);

    MuscleBuilder* fresh = Builder(5, 1);
    EXPECT_EQ(Hit(*fresh, 110, 4, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
}

TEST_F(MuscleBuilderTest, AHitCancelsTheChargeAndAFlinchLeadsToAChargeTheOldWay) {
    MuscleBuilder* b = Builder(20, 1);
    b->state = MuscleBuilder::CHARGE;
    b->stateTicks = 30;
    Step(*b);
    EXPECT_EQ(Hit(*b, 101, 1, SOURCE_PLAYER_ATTACK), HIT_HURT);
    EXPECT_EQ(b->flinching, 1);
    EXPECT_EQ(b->state, MuscleBuilder::WATCHING);
    HeroCentredAt(b->x + 24 + 100, 274); // behind it: not looked at after the flinch
    const f64 x = b->x;
    // 30 ticks sliding back at 70 px/s: the 33rd pass ends the flinch.
    int passes = 0;
    while (b->flinching) {
        Step(*b);
        ++passes;
    }
    EXPECT_EQ(passes, 33);
    EXPECT_DOUBLE_EQ(b->x, x + 33 * 70 * DT);
    EXPECT_EQ(b->state, MuscleBuilder::WIND_UP);
    EXPECT_EQ(StepWhileIn(*b, MuscleBuilder::WIND_UP), 22);
    EXPECT_EQ(b->facing, 1);
    const f64 start = b->x;
    Step(*b);
    EXPECT_DOUBLE_EQ(b->x, start - CHARGE_STEP);
}

TEST_F(MuscleBuilderTest, DrawsItsFrameByStateFacingAndTimers) {
    DrawRecorder rec({PIC_CHARSET_6, PIC_CHARSET_7});
    MuscleBuilder b(96, 200, CONTACT_ENEMY, 0, 1);
    b.x = 100.7; // drawn from the truncated corner, 18 px above it
    const struct {
        u8 flinching;
        f64 flinchTicks;
        i32 state;
        u8 onGround, facing;
        f64 anim; // the charge's or the standing animation
        int picture;
        SysRect rect;
        i32 dx;
    } cases[] = {
        {1, 1, 2, 1, 1, 0, PIC_CHARSET_7, {0, 0, 128, 112}, -40},
        {0, 0, 1, 1, 0, 0, PIC_CHARSET_7, {128, 112, 256, 224}, -40},
        {0, 0, 2, 1, 1, 3.9, PIC_CHARSET_7, {0, 224, 128, 336}, -40},
        {0, 0, 2, 1, 1, 5, PIC_CHARSET_7, {0, 112, 128, 224}, -40},
        {0, 0, 2, 1, 1, 9, PIC_CHARSET_7, {0, 336, 128, 448}, -40},
        {0, 0, 2, 1, 1, 13, PIC_CHARSET_7, {0, 112, 128, 224}, -40},
        {0, 0, 3, 0, 0, 0, PIC_CHARSET_7, {128, 0, 256, 112}, -40},
        {0, 0, 0, 0, 1, 0, PIC_CHARSET_6, {320, 0, 416, 112}, -24},
        {0, 0, 0, 1, 0, 7, PIC_CHARSET_6, {224, 0, 320, 112}, -24},
        {0, 0, 0, 1, 1, 8, PIC_CHARSET_7, {256, 0, 352, 112}, -24},
        {0, 0, 0, 1, 1, 30, PIC_CHARSET_7, {256, 0, 352, 112}, -24},
        {0, 0, 0, 1, 0, 48, PIC_CHARSET_7, {352, 112, 448, 224}, -24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " anim " << c.anim);
        g_sysRecord.Clear();
        b.flinching = c.flinching;
        b.flinchTicks = c.flinchTicks;
        b.state = c.state;
        b.onGround = c.onGround;
        b.facing = c.facing;
        b.chargeAnimTicks = b.idleAnimTicks = c.anim;
        b.Draw();
        ExpectSprites({{c.picture, c.rect, c.dx, -18}}, 100, 138);
    }
    // The flinch blinks: nothing in the second pair of every four ticks.
    g_sysRecord.Clear();
    b.flinching = 1;
    b.flinchTicks = 2.5;
    b.Draw();
    EXPECT_TRUE(g_sysRecord.blits.empty());
}

} // namespace
