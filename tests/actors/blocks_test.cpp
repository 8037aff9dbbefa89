// Blocks: the crumbling block's rattle and fall, the switch block and its tiles, the crusher.
#include "actors/blocks.h"

#include "flow/stage_session.h"
#include "machine_fixture.h"
#include "world/screen_shake.h"
#include "world/tile_layer.h"

using namespace machine_fixture;

namespace {

class Blocks : public MachineTest {};

constexpr i32 SLOT = 3;

TEST_F(Blocks, CrumblingBlockRattlesSixTimesFromTheFirstStandThenFalls) {
    CrumblingBlock b(128, 256, CONTACT_PLATFORM, SLOT);
    EXPECT_EQ(b.y, 256); // sits on its cells exactly
    EXPECT_EQ(b.w, 64);
    EXPECT_EQ(b.h, 32);
    EXPECT_EQ(b.TakeHit(1, SOURCE_PLAYER_SHOT), HIT_SOLID);
    Pass(b, 5);
    EXPECT_EQ(Played(SND_HIT_B), 0);
    g_standingOnSlot = SLOT;
    Pass(b);
    EXPECT_EQ(Played(SND_HIT_B), 1); // in the very pass of the first stand
    g_standingOnSlot = -1;           // the hero jumps off
    // Rattles when standMs passes 100, 200, ... 500: at passes 7, 13, 20, 26 and 33.
    const int rattleAt[] = {7, 13, 20, 26, 33};
    int pass = 1, rattles = 1;
    for (int at : rattleAt) {
        Pass(b, at - 1 - pass);
        pass = at - 1;
        EXPECT_EQ(Played(SND_HIT_B), rattles) << at;
        Pass(b);
        ++pass;
        EXPECT_EQ(Played(SND_HIT_B), ++rattles) << at;
    }
    Pass(b, 38 - pass); // 38 passes: 593.75 ms, still rattling
    EXPECT_EQ(b.y, 256);
    EXPECT_EQ(b.shakeCount, 38);
    Pass(b); // 609.375 ms
    EXPECT_DOUBLE_EQ(b.vy, 650.0 / 64);
    EXPECT_GT(b.y, 256);
    EXPECT_EQ(Played(SND_ACT_WAV14), 1);
    EXPECT_EQ(Played(SND_HIT_B), 6);
    Pass(b, 20);
    EXPECT_EQ(Played(SND_ACT_WAV14), 1);
    EXPECT_EQ(Played(SND_HIT_B), 6);
}

TEST_F(Blocks, CrumblingBlockFallSpeedOver1200GoesBackTo1000) {
    CrumblingBlock b(128, 256, CONTACT_PLATFORM, SLOT);
    b.stoodOn = 1;
    b.standMs = 700;
    b.vy = 1185;
    Pass(b);
    EXPECT_DOUBLE_EQ(b.vy, 1185 + 650.0 / 64);
    Pass(b);
    EXPECT_EQ(b.vy, 1000);
}

TEST_F(Blocks, CrumblingBlockShakesItsPictureWhileRattling) {
    CrumblingBlock b(128, 256, CONTACT_PLATFORM, SLOT);
    struct Case {
        int shakeCount;
        int dx;
    };
    b.stoodOn = 1;
    b.standMs = 100;
    for (const Case& c : {Case{0, -2}, Case{1, 0}, Case{2, 2}, Case{3, 0}, Case{4, -2}}) {
        b.shakeCount = c.shakeCount;
        const auto drawn = DrawnBy(b);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_TRUE(SameRect(drawn[0].rect, 192, 256, 256, 288));
        EXPECT_EQ(WorldX(drawn[0]), 128 + c.dx);
    }
    b.standMs = 601; // falling: no shake
    b.shakeCount = 0;
    EXPECT_EQ(WorldX(DrawnBy(b)[0]), 128);
}

TEST_F(Blocks, SwitchBlockFlipsTheSwitchOnEveryHitAndTheSwitchTilesFollowIt) {
    SwitchBlock b(160, 224, CONTACT_PLATFORM, SLOT);
    EXPECT_EQ(b.y, 225);
    g_switchState = 0;
    EXPECT_FALSE(IsPassableTile(TILE_SWITCH_ON));
    EXPECT_TRUE(IsPassableTile(TILE_SWITCH_OFF));
    EXPECT_EQ(b.TakeHit(0, SOURCE_ENEMY_SHOT), HIT_SOLID); // a creature's shot flips it too
    EXPECT_EQ(g_switchState, 1);
    EXPECT_TRUE(IsPassableTile(TILE_SWITCH_ON));
    EXPECT_FALSE(IsPassableTile(TILE_SWITCH_OFF));
    EXPECT_EQ(Played(SND_SWITCH_F00), 1);
    EXPECT_EQ(Played(SND_DOWN), 1);
    EXPECT_EQ(g_shakeAmplitude, 3);
    EXPECT_EQ(g_shakeDuration, 12);
    // Two more hits in one pass: back to 1, four more sounds, the shake restarted.
    g_shakePhase = 5;
    EXPECT_EQ(b.TakeHit(1, SOURCE_PLAYER_SHOT), HIT_SOLID);
    EXPECT_EQ(b.TakeHit(2, SOURCE_PLAYER_ATTACK), HIT_SOLID);
    EXPECT_EQ(g_switchState, 1);
    EXPECT_EQ(Played(SND_SWITCH_F00), 3);
    EXPECT_EQ(Played(SND_DOWN), 3);
    EXPECT_EQ(g_shakePhase, 0);
    Pass(b, 10); // its update does nothing
    EXPECT_EQ(g_switchState, 1);
    EXPECT_EQ(b.y, 225);
}

TEST_F(Blocks, SwitchBlockShowsTheSwitchAndPulsesWithTheClock) {
    SwitchBlock b(160, 224, CONTACT_PLATFORM, SLOT);
    struct Case {
        f64 clock;
        int top;
    };
    const Case cases[] = {{0, 128},  {9.9, 128},  {10, 96},  {25, 64}, {30, 96},
                          {45, 128}, {59.5, 160}, {60, 128}, {135, 96}};
    for (u8 state : {0, 1}) {
        g_switchState = state;
        for (const Case& c : cases) {
            g_clockTicks = c.clock;
            const auto drawn = DrawnBy(b);
            ASSERT_EQ(drawn.size(), 1u);
            const int left = state ? 96 : 64;
            EXPECT_TRUE(SameRect(drawn[0].rect, left, c.top, left + 32, c.top + 32)) << c.clock;
            EXPECT_EQ(WorldY(drawn[0]), 224);
        }
    }
}

TEST_F(Blocks, CrusherChainHangsFromTheFirstSolidPixelAbove) {
    tile_area::Tile(6, 2) = 100; // solid, rows 64..95 above the block's middle (x = 192)
    Crusher c(160, 192, CONTACT_DAMAGING_BLOCK, SLOT);
    EXPECT_EQ(c.y, 193);
    EXPECT_EQ(c.homeY, 193);
    EXPECT_EQ(c.w, 64);
    EXPECT_EQ(c.h, 28);
    EXPECT_EQ(c.contactDamage, 2);
    EXPECT_EQ(c.chainTopY, 95);
    // The block, links at y - 32, y - 64 and y - 96 (all below 95), and the top piece of
    // 193 mod 32 = 1 row.
    const auto drawn = DrawnBy(c);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_TRUE(SameRect(drawn[0].rect, 0, 352, 64, 384));
    EXPECT_EQ(WorldY(drawn[0]), 192);
    EXPECT_TRUE(SameRect(drawn[1].rect, 0, 320, 64, 352));
    EXPECT_EQ(WorldY(drawn[1]), 161);
    EXPECT_EQ(WorldY(drawn[2]), 129);
    EXPECT_EQ(WorldY(drawn[3]), 97);
    EXPECT_TRUE(SameRect(drawn[4].rect, 0, 351, 64, 352));
    EXPECT_EQ(WorldY(drawn[4]), 95);
    for (HitSource s : {SOURCE_ENEMY_SHOT, SOURCE_PLAYER_SHOT, SOURCE_PLAYER_ATTACK})
        EXPECT_EQ(c.TakeHit(9, s), HIT_SOLID);
}

TEST_F(Blocks, CrusherUnderOpenSkyDrawsABoundedChain) {
    // Nothing solid above, and the scan runs off the top of the area (cells there are passable).
    for (i32 row : {12, 3}) {
        Crusher c(160, row * 32, CONTACT_DAMAGING_BLOCK, SLOT);
        EXPECT_EQ(c.chainTopY, row * 32 + 1 - 479) << row;
        g_cameraY = c.y - 240; // the chain's top on the screen's top row
        const auto drawn = DrawnBy(c);
        EXPECT_EQ(drawn.size(), 16u) << row; // the block, 14 links and the top piece
        EXPECT_EQ(WorldY(drawn.back()), row * 32 + 1 - 479);
    }
}

TEST_F(Blocks, CrusherDropsRestsAndWindsBackUp) {
    tile_area::FillRow(13, 100); // the floor's top at y = 416
    Crusher c(320, 192, CONTACT_DAMAGING_BLOCK, SLOT);
    // The hero 33 px right of the box, level with it, does not set it off.
    PutHero(320 + 64 + 33, 150);
    Pass(c, 3);
    EXPECT_EQ(c.state, CRUSHER_WAIT);
    // Within 32 px, high above it: it drops.
    PutHero(320 + 64 + 31, -300);
    Pass(c);
    EXPECT_EQ(c.state, CRUSHER_FALL);
    EXPECT_EQ(c.y, 193);
    Pass(c);
    EXPECT_DOUBLE_EQ(c.vy, 1250.0 / 64);
    int passes = 1;
    while (c.state == CRUSHER_FALL && passes < 200) {
        Pass(c);
        ++passes;
    }
    ASSERT_EQ(c.state, CRUSHER_LANDED);
    EXPECT_EQ(i32(c.y) + c.h, 416); // on the floor
    EXPECT_EQ(c.vy, 0);
    EXPECT_EQ(Played(SND_STG_15), 1);
    EXPECT_EQ(g_shakeAmplitude, 2);
    EXPECT_EQ(g_shakeDuration, 12);
    // 28 ticks on the floor: 30 passes of 0.9375 ticks.
    Pass(c, 29);
    EXPECT_EQ(c.state, CRUSHER_LANDED);
    Pass(c);
    EXPECT_EQ(c.state, CRUSHER_RISE);
    EXPECT_EQ(Played(SND_KARAKARA_A), 1);
    Pass(c);
    EXPECT_DOUBLE_EQ(c.vy, -300.0 / 64);
    Pass(c, 60);
    EXPECT_EQ(c.vy, -190);
    while (c.state == CRUSHER_RISE && passes < 1000) {
        Pass(c);
        ++passes;
    }
    ASSERT_EQ(c.state, CRUSHER_REST);
    EXPECT_EQ(c.y, 193);
    // 15 ticks at home: 16 passes make exactly 15, the 17th passes it.
    Pass(c, 16);
    EXPECT_EQ(c.state, CRUSHER_REST);
    Pass(c);
    EXPECT_EQ(c.state, CRUSHER_WAIT);
    Pass(c);
    EXPECT_EQ(c.state, CRUSHER_FALL); // the hero is still near
}

TEST_F(Blocks, CrusherWithNoFloorKeepsFalling) {
    Crusher c(320, 192, CONTACT_DAMAGING_BLOCK, SLOT);
    PutHero(300, 400);
    Pass(c, 200);
    EXPECT_EQ(c.state, CRUSHER_FALL);
    EXPECT_EQ(c.vy, 1300);
    EXPECT_GT(c.y, 15 * 32);
}

TEST_F(Blocks, CrusherRiseStopsUnderATileThatClosedAbove) {
    tile_area::FillRow(13, 100);
    Crusher c(320, 192, CONTACT_DAMAGING_BLOCK, SLOT);
    c.state = CRUSHER_RISE;
    c.y = 416 - 28;
    tile_area::Tile(10, 10) = 100; // a block across its way up: bottom at y = 352
    tile_area::Tile(11, 10) = 100;
    Pass(c, 200);
    EXPECT_EQ(c.state, CRUSHER_RISE);
    EXPECT_EQ(i32(c.y), 352);
}

} // namespace
