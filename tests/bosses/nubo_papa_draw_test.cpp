// The possessed emperor's drawing: the arrival during the entry wipe with its one puff and the
// effects it ages, the blink, the fallen father with and without his soul, the armour's poses and
// extras, and the small body on foot with the armour coming back.
#include "bosses/nubo_papa_draw.h"

#include <cmath>

#include "boss_fixture.h"
#include "bosses/nubo_papa.h"
#include "flow/wipes.h"
#include "platform/asset_manifest.h"
#include "world/map_objects.h"

using namespace bosses;

namespace {

constexpr int SLOT = 5;

class NuboPapaDrawTest : public BossTest {
  protected:
    // The armour at (256, 330), 56 x 86: X 256, Y 330, centre (284, 373).
    NuboPapa* Papa(u8 side = 1) {
        g_spawnTable[SLOT].code = OBJ_NUBO_PAPA;
        return objects::Place(SLOT, new NuboPapa(8 * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side));
    }
    static void Enter(NuboPapa& p, i32 state, f64 ticks) {
        p.state = state;
        p.stateTicks = ticks;
    }
    // The pieces one Draw puts down.
    static std::vector<SysBlitRecord> Drawn(NuboPapa& p) {
        g_sysRecord.Clear();
        p.Draw();
        return g_sysRecord.blits;
    }
    static bool Is(const SysBlitRecord& b, PictureId slot, i32 left, i32 top, i32 right, i32 bottom, i32 x,
                   i32 y) {
        return b.src == g_pictures[slot].surface && b.rect.left == left && b.rect.top == top &&
               b.rect.right == right && b.rect.bottom == bottom && b.x == x && b.y == y;
    }
};

TEST_F(NuboPapaDrawTest, TheArrivalFollowsTheWipeClockWithOnePuffAt10800) {
    NuboPapa* p = Papa(0); // the arrival ignores the facing
    g_wipeInActive = 1;
    const struct {
        i32 t;
        int pieces;
    } frames[] = {{5000, 2},  {10400, 3}, {10404, 2}, {10470, 2},
                  {10600, 2}, {10800, 1}, {10801, 1}, {12000, 1}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.t);
        g_wipeMs = f.t;
        const std::vector<SysBlitRecord> b = Drawn(*p);
        ASSERT_EQ(int(b.size()), f.pieces);
        if (f.t <= 10470) {
            EXPECT_TRUE(Is(b[0], PIC_CHARSET_28, 0, 0, 32, 48, 256 + 12, 330 + 41));
            EXPECT_TRUE(Is(b[1], PIC_CHARSET_28, 64, 336, 96, 368, 256 + 12, 330 + 25));
        } else {
            EXPECT_TRUE(Is(b[0], PIC_CHARSET_28, 128, 0, 320, 128, 256 - 124, 330 - 41));
        }
    }
    // The armour falls 1 px a ms towards its landing at 10470.
    g_wipeMs = 10400;
    EXPECT_TRUE(Is(Drawn(*p)[2], PIC_CHARSET_28, 128, 0, 320, 128, 256 - 124, 330 - 41 - 70));
    // The flash after the landing: the 64 px frame, then the 48 px one 32 ms later.
    g_wipeMs = 10471;
    EXPECT_TRUE(Is(Drawn(*p)[1], PIC_EFFECT_2, 96, 80, 160, 144, 284 - 32, 373 - 32));
    g_wipeMs = 10470 + 40;
    EXPECT_TRUE(Is(Drawn(*p)[1], PIC_EFFECT_2, 48, 80, 96, 128, 284 - 24, 373 - 24));
    // One puff, with its sound, once past 10800 ms.
    EXPECT_EQ(objects::EffectsOf(EFFECT_PUFF), 1);
    EXPECT_EQ(objects::FirstEffectOf(EFFECT_PUFF)->x, 284);
    EXPECT_EQ(objects::FirstEffectOf(EFFECT_PUFF)->y, 373);
    EXPECT_EQ(p->introPuffDone, 1);
    g_wipeMs = 12500;
    g_sysRecord.Clear();
    p->Draw();
    EXPECT_EQ(objects::EffectsOf(EFFECT_PUFF), 1);
    EXPECT_EQ(Sounds(SND_RPG_05), 0);
}

TEST_F(NuboPapaDrawTest, TheArrivalAgesTheEffectsWhileTheStageIsFrozen) {
    NuboPapa* p = Papa();
    g_wipeInActive = 1;
    g_wipeMs = 1000;
    SpawnEffect(EFFECT_EXPLOSION, 100, 100);
    const Effect* e = objects::FirstEffectOf(EFFECT_EXPLOSION);
    ASSERT_NE(e, nullptr);
    p->Draw();
    p->Draw();
    EXPECT_DOUBLE_EQ(e->elapsed, 2 * 1000.0 / 64);
    // Once the wipe is over, drawing ages nothing.
    g_wipeInActive = 0;
    p->Draw();
    EXPECT_DOUBLE_EQ(e->elapsed, 2 * 1000.0 / 64);
}

TEST_F(NuboPapaDrawTest, HeVanishesTwoTicksOfFourWhileHeBlinks) {
    NuboPapa* p = Papa();
    const struct {
        f64 blink;
        bool shown;
    } cases[] = {{0, true}, {1.5, false}, {2.5, true}, {3.9, true}, {4.2, false}, {44.5, false}, {42, true}};
    for (const auto& c : cases) {
        p->boss.blinkTicks = c.blink;
        EXPECT_EQ(!Drawn(*p).empty(), c.shown) << c.blink;
        p->inArmour = 0; // on foot alike
        EXPECT_EQ(!Drawn(*p).empty(), c.shown) << c.blink;
        p->inArmour = 1;
    }
}

TEST_F(NuboPapaDrawTest, TheFallenFatherFallsOverAndHisSoulRisesInTheFirstFightOnly) {
    NuboPapa* p = Papa(1);
    p->boss.beaten = 1;
    p->inArmour = 0;
    p->w = 28;
    p->h = 45;
    p->x = 270;
    p->y = 371;
    // Standing at first, no soul yet.
    p->boss.defeatTicks = 30;
    std::vector<SysBlitRecord> b = Drawn(*p);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(Is(b[0], PIC_CHARSET_28, 0, 0, 32, 48, 268, 371));
    EXPECT_TRUE(Is(b[1], PIC_CHARSET_28, 64, 336, 96, 368, 268, 355));
    // Lying down, his soul leaving him: frame S2 at tick 80, 2 px up.
    p->boss.defeatTicks = 80.5;
    b = Drawn(*p);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_TRUE(Is(b[0], PIC_SPRITES_1, 199, 448, 217, 480, 270 + 14 - 9, i32(371 - 12 - 10.5 / 5)));
    EXPECT_TRUE(Is(b[1], PIC_CHARSET_28, 0, 480, 64, 512, 270 - 18, 371 + 27));
    EXPECT_TRUE(Is(b[2], PIC_CHARSET_28, 64, 336, 96, 368, 268, 371 + 8));
    // Odd ticks leave the soul out; past 100 it rises 1 px a tick and sways.
    p->boss.defeatTicks = 81;
    EXPECT_EQ(Drawn(*p).size(), 2u);
    p->boss.defeatTicks = 130;
    b = Drawn(*p);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].x, i32(80 * std::sin(0.0523 * 30) + 270 + 14 - 9));
    EXPECT_EQ(b[0].y, 371 - 18 - 30);
    EXPECT_EQ(b[0].rect.left, 199); // 130 mod 30 = 10: the third frame
    // The rematch shows the body alone.
    g_highestStage = 41;
    EXPECT_EQ(Drawn(*p).size(), 2u);
}

TEST_F(NuboPapaDrawTest, TheArmoursPosesAndExtras) {
    NuboPapa* p = Papa(1);
    struct Case {
        i32 state;
        f64 ticks;
        u8 facing;
        PictureId slot;
        SpriteRect r;
        i32 x, y;
    };
    const Case cases[] = {
        {NUBO_STAND, 3, 1, PIC_CHARSET_28, {128, 0, 320, 128}, 256 - 124, 330 - 41},
        {NUBO_STAND, 3, 0, PIC_CHARSET_28, {320, 0, 512, 128}, 256 - 12, 330 - 41},
        {NUBO_ARMOUR_REFORMED, 3, 0, PIC_CHARSET_29, {192, 0, 384, 192}, 256 - 20, 330 - 105},
        {NUBO_DECIDE, 9, 1, PIC_CHARSET_28, {128, 256, 320, 384}, 256 - 124, 330 - 41},
        {NUBO_DASH, 3, 0, PIC_CHARSET_29, {384, 224, 480, 448}, 256 + 12, 330 - 134},
        {NUBO_SWING, 4, 1, PIC_CHARSET_29, {384, 0, 480, 224}, 256 - 52, 330 - 134},
        {NUBO_SWING, 7, 1, PIC_CHARSET_29, {0, 0, 192, 192}, 256 - 116, 330 - 105},
        {NUBO_SWING, 10, 0, PIC_CHARSET_26, {288, 224, 512, 352}, 256 - 36, 330 - 41},
        {NUBO_HOP_BACK, 3, 1, PIC_CHARSET_26, {0, 352, 224, 512}, 256 - 132, 330 - 73},
        {NUBO_LEAP, 3, 0, PIC_CHARSET_28, {320, 384, 512, 512}, 256 - 36, 330 - 41},
        {NUBO_PILLAR, 3, 0, PIC_CHARSET_30, {0, 272, 96, 512}, 256 - 20, 330 - 153},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state * 1000 + c.ticks);
        Enter(*p, c.state, c.ticks);
        p->facing = c.facing;
        const std::vector<SysBlitRecord> b = Drawn(*p);
        ASSERT_FALSE(b.empty());
        EXPECT_TRUE(Is(b[0], c.slot, c.r.left, c.r.top, c.r.right, c.r.bottom, c.x, c.y));
    }
    // The swing's arcs: the first from 8 to 12 ticks, the second to 16, then none.
    p->facing = 0;
    Enter(*p, NUBO_SWING, 10);
    std::vector<SysBlitRecord> b = Drawn(*p);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(Is(b[1], PIC_CHARSET_30, 224, 0, 352, 160, 256 + 76, 330 - 73));
    Enter(*p, NUBO_SWING, 14);
    EXPECT_TRUE(Is(Drawn(*p)[1], PIC_CHARSET_30, 224, 160, 352, 256, 256 + 76, 330 - 9));
    Enter(*p, NUBO_SWING, 17);
    EXPECT_EQ(Drawn(*p).size(), 1u);
    // The charge shakes by 8 sin(0.0523 T), added on even ticks.
    Enter(*p, NUBO_CHARGE, 30);
    EXPECT_EQ(Drawn(*p)[0].x, i32(256 - 20 + 8 * std::sin(0.0523 * 30)));
    Enter(*p, NUBO_CHARGE, 31);
    EXPECT_EQ(Drawn(*p)[0].x, i32(256 - 20 - 8 * std::sin(0.0523 * 31)));
    // The orb gathering where the fan's orbs leave, growing: 16 and 32 px at 40..60, 64 and 80 later.
    Enter(*p, NUBO_ORB_FAN, 50);
    b = Drawn(*p);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(Is(b[1], PIC_SPRITES_2, 168, 72, 184, 88, 256 + 128 - 8, 330 + 46 - 8));
    Enter(*p, NUBO_ORB_FAN, 151);
    EXPECT_TRUE(Is(Drawn(*p)[1], PIC_SPRITES_2, 336, 64, 416, 144, 256 + 128 - 40, 330 + 46 - 40));
    Enter(*p, NUBO_ORB_FAN, 39);
    EXPECT_EQ(Drawn(*p).size(), 1u);
    // The spear glow while throwing, up to 66 ticks.
    Enter(*p, NUBO_SPEAR_THROW, 2);
    b = Drawn(*p);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(Is(b[1], PIC_CHARSET_30, 448, 128, 512, 256, 256 + 4, 330 - 161));
    Enter(*p, NUBO_SPEAR_THROW, 66);
    EXPECT_EQ(Drawn(*p).size(), 1u);
    // The jump slam: the dash frame rising, the crouch falling low, the swing after the strike.
    Enter(*p, NUBO_JUMP_SLAM, 10);
    p->onGround = 0;
    p->vy = -300;
    EXPECT_EQ(Drawn(*p)[0].rect.left, 384);
    p->vy = 300;
    p->y = 300; // feet at 386, below 352
    EXPECT_EQ(Drawn(*p)[0].rect.top, 0);
    EXPECT_EQ(Drawn(*p)[0].src, g_pictures[PIC_CHARSET_29].surface);
    EXPECT_EQ(Drawn(*p)[0].rect.left, 192);
    p->y = 200; // feet at 286
    EXPECT_EQ(Drawn(*p)[0].rect.left, 384);
    p->y = 330;
    p->onGround = 1;
    p->stateTicks = 30;
    p->slamTicks = 0;
    b = Drawn(*p);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].src, g_pictures[PIC_CHARSET_26].surface);
    EXPECT_EQ(b[1].rect.top, 0); // the first arc
    p->slamTicks = 6;
    EXPECT_EQ(Drawn(*p)[1].rect.top, 160);
}

TEST_F(NuboPapaDrawTest, OnFootTheBodyAndItsHeadAndTheArmourComingBack) {
    NuboPapa* p = Papa(1);
    p->inArmour = 0;
    p->w = 28;
    p->h = 45;
    p->x = 270;
    p->y = 371;
    Enter(*p, NUBO_FOOT_RUN_LEFT, 5);
    p->walkTicks = 13; // frame 2
    std::vector<SysBlitRecord> b = Drawn(*p);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(Is(b[0], PIC_CHARSET_28, 64, 49, 96, 96, 268, 372));
    EXPECT_TRUE(Is(b[1], PIC_CHARSET_28, 64, 336, 96, 368, 267, 356));
    p->facing = 0;
    b = Drawn(*p);
    EXPECT_TRUE(Is(b[0], PIC_CHARSET_28, 64, 96, 96, 144, 268, 371));
    EXPECT_TRUE(Is(b[1], PIC_CHARSET_28, 96, 336, 128, 368, 269, 356));
    // In the air by his vertical speed.
    p->onGround = 0;
    p->vy = -200;
    EXPECT_TRUE(Is(Drawn(*p)[0], PIC_CHARSET_28, 96, 0, 128, 49, 268, 371));
    p->vy = 0;
    EXPECT_TRUE(Is(Drawn(*p)[0], PIC_CHARSET_28, 32, 0, 64, 48, 268, 371));
    p->vy = 300;
    EXPECT_TRUE(Is(Drawn(*p)[0], PIC_CHARSET_28, 72, 240, 120, 288, 260, 371));
    EXPECT_EQ(Drawn(*p)[1].y, 371 - 17);
    // Knocked back.
    Enter(*p, NUBO_FOOT_KNOCKED, 3);
    EXPECT_TRUE(Is(Drawn(*p)[0], PIC_CHARSET_28, 32, 336, 64, 384, 268, 371));
    // Climbing back in: the armour comes down 12 px a tick, shown two ticks of four.
    p->onGround = 1;
    p->facing = 1;
    Enter(*p, NUBO_FOOT_REARM, 60);
    b = Drawn(*p);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_TRUE(Is(b[2], PIC_CHARSET_28, 128, 0, 320, 128, 270 - 138, 371 - 82 - 240));
    Enter(*p, NUBO_FOOT_REARM, 62);
    EXPECT_EQ(Drawn(*p).size(), 2u);
    // Landed over him: no body, the armour standing and the flash.
    Enter(*p, NUBO_FOOT_REARM, 81);
    b = Drawn(*p);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(Is(b[0], PIC_CHARSET_28, 128, 0, 320, 128, 270 - 138, 371 - 82));
    EXPECT_TRUE(Is(b[1], PIC_EFFECT_2, 96, 80, 160, 144, 284 - 32, 373 - 32)); // (81 - 40) mod 8 = 1
}

TEST_F(NuboPapaDrawTest, TheSoulsFramesPlayForwardAndBack) {
    const i32 lefts[30] = {135, 135, 135, 135, 135, 167, 167, 167, 167, 167, 199, 199, 199, 199, 199,
                           231, 231, 231, 231, 231, 199, 199, 199, 199, 199, 167, 167, 167, 167, 167};
    for (i32 t = 0; t < 60; ++t) {
        const SpriteRect r = RisingSoulFrame(t);
        EXPECT_EQ(r.left, lefts[t % 30]) << t;
        EXPECT_EQ(r.right - r.left, 18);
        EXPECT_EQ(r.top, 448);
        EXPECT_EQ(r.bottom, 480);
    }
}

} // namespace
