// The lizard men on small tile fixtures: facing the hero, the jump at -550 near the camera, one
// boomerang per jump from its points, the ceiling rule, the summoned copy's drop-in, and the frames.
#include "actors/lizard_man.h"

#include <algorithm>
#include <typeinfo>

#include "actors/flier_test_support.h"
#include "bosses/boss_state.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "shots/thrown_shots.h"
#include "sys/random.h"

using namespace objects;

namespace {

constexpr int FLOOR_ROW = 10; // floor cells at y 320
constexpr int SLOT = 7;
constexpr f64 GRAVITY_STEP = 1000 * DT;

class LizardManTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        tile_area::FillRow(FLOOR_ROW, 100);
        SysSeedRandom(1);
        g_cameraX = 320;
        g_cameraY = 240;
        g_playerCenterX = 500; // to the right
        g_playerCenterY = 290;
    }
    LizardMan* Lizard(int column, u8 side) {
        return Place(SLOT, new LizardMan(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side));
    }
    // Passes until it takes off (at most `limit`); the passes run.
    static int UntilTakeOff(LizardMan& l, int limit = 400) {
        int passes = 0;
        while (l.vy != -550 && passes < limit) {
            Step(l);
            ++passes;
        }
        return passes;
    }
};

TEST_F(LizardManTest, StandsOnTheBottomOfItsCellWithItsValues) {
    LizardMan* l = Lizard(5, 1);
    EXPECT_EQ(l->x, 160);
    EXPECT_EQ(l->y, 288 - 14);
    EXPECT_EQ(l->w, 26);
    EXPECT_EQ(l->h, 46);
    EXPECT_EQ(l->formId, 3);
    EXPECT_EQ(l->score, 500);
    EXPECT_EQ(l->hp, 1);
    EXPECT_EQ(l->contactDamage, 2);
    EXPECT_EQ(l->onGround, 1);
    EXPECT_EQ(l->thrown, 1);
    EXPECT_EQ(l->vy, 200);
    EXPECT_GE(l->jumpTicks, 0);
    EXPECT_LE(l->jumpTicks, 150);
}

TEST_F(LizardManTest, AlwaysFacesTheHeroAndTheLeftWhenHeIsRightAbove) {
    LizardMan* l = Lizard(5, 1);
    l->jumpTicks = 0;
    for (const auto& [hero, facing] : {std::pair{174.0, 0}, {173.0, 1}, {172.0, 1}, {500.0, 0}, {0.0, 1}}) {
        g_playerCenterX = hero;
        Step(*l);
        EXPECT_EQ(l->facing, facing) << hero; // its centre is x + 13 = 173
    }
}

TEST_F(LizardManTest, JumpsAtMinus550AfterStanding180TicksNearTheCamera) {
    LizardMan* l = Lizard(5, 0);
    l->jumpTicks = 0;
    // 180 / 0.9375 = 192 standing passes reach exactly 180; the next one passes it, and the one
    // after takes off.
    Step(*l, 193);
    EXPECT_EQ(l->onGround, 1);
    EXPECT_GT(l->jumpTicks, 180);
    EXPECT_DOUBLE_EQ(l->idleAnimTicks, 193 * TICKS_PER_PASS);
    const f64 y = l->y;
    Step(*l);
    EXPECT_EQ(l->vy, -550);
    EXPECT_EQ(l->thrown, 0);
    EXPECT_LE(l->jumpTicks, 90); // the next jump comes after 90 to 180 ticks
    EXPECT_DOUBLE_EQ(l->y, y);   // no move in the take-off pass
    // It rises about 550^2 / 2000 = 151 px (147 px stepped at 1/64 s) and lands again.
    f64 top = l->y;
    while (!l->onGround) {
        Step(*l);
        top = std::min(top, l->y);
        EXPECT_LE(l->vy, 900);
    }
    EXPECT_NEAR(y - top, 147.0, 0.1);
    EXPECT_EQ(l->idleAnimTicks, 0); // cleared in the air
}

TEST_F(LizardManTest, ThrowsOneBoomerangPerJumpOnceTheRiseSlowsTo100) {
    for (u8 facing : {u8(0), u8(1)}) {
        DeleteAllActors();
        DeleteAllShots();
        g_playerCenterX = facing ? 0 : 500;
        LizardMan* l = Lizard(5, facing);
        l->x = l->prevX = 160.7;
        l->jumpTicks = 181;
        Step(*l); // take-off
        // vy -550 + 15.625 per pass is above -100 after 29 passes, 0.45 s after take-off.
        Step(*l, 28);
        EXPECT_TRUE(ShotsOf<BoomerangShot>().empty());
        EXPECT_DOUBLE_EQ(l->vy, -550 + 28 * GRAVITY_STEP);
        const i32 ty = i32(l->y);
        Step(*l);
        ASSERT_EQ(ShotsOf<BoomerangShot>().size(), 1u);
        const BoomerangShot* b = ShotsOf<BoomerangShot>()[0];
        EXPECT_EQ(b->owner, 0);
        EXPECT_EQ(b->thrower, SLOT);
        EXPECT_EQ(b->vx, facing ? -600 : 600);
        EXPECT_EQ(b->vy, 480);
        // Its centre: (x - 17, y + 17) to the left, (x + 43, y + 17) to the right.
        EXPECT_EQ(b->x + 16, facing ? 160 - 17 : 160 + 43);
        EXPECT_EQ(b->y + 16, ty + 17);
        EXPECT_EQ(l->throwPoseTicks, 12);
        EXPECT_EQ(l->thrown, 1);
        while (!l->onGround) Step(*l);
        EXPECT_EQ(ShotsOf<BoomerangShot>().size(), 1u); // one per jump
    }
}

TEST_F(LizardManTest, FarFromTheCameraItWaitsButStillBreathes) {
    LizardMan* l = Lizard(5, 1);
    l->jumpTicks = 100;
    g_cameraX = 173 + 289; // its centre is 289 px left of the camera centre
    Step(*l, 300);
    EXPECT_EQ(l->jumpTicks, 100);
    EXPECT_EQ(l->onGround, 1);
    EXPECT_DOUBLE_EQ(l->idleAnimTicks, 300 * TICKS_PER_PASS);
    g_cameraX = 173 + 288; // at exactly 288 px it counts
    Step(*l);
    EXPECT_DOUBLE_EQ(l->jumpTicks, 100 + TICKS_PER_PASS);
}

TEST_F(LizardManTest, ALowCeilingTurnsTheJumpIntoASlowFallAndItThrowsAtOnce) {
    tile_area::FillRow(FLOOR_ROW - 3, 100); // a ceiling 18 px above its head (bottom at y 256)
    LizardMan* l = Lizard(5, 0);
    l->jumpTicks = 181;
    Step(*l);    // take-off
    Step(*l, 2); // 8.4 and 8.1 px up
    EXPECT_TRUE(ShotsOf<BoomerangShot>().empty());
    Step(*l); // meets the ceiling
    const f64 bumped = (-550 + 3 * GRAVITY_STEP) * -0.05;
    EXPECT_DOUBLE_EQ(l->vy, bumped);
    EXPECT_EQ(i32(l->y), 256);
    EXPECT_TRUE(ShotsOf<BoomerangShot>().empty());
    Step(*l);
    EXPECT_EQ(ShotsOf<BoomerangShot>().size(), 1u);
}

TEST_F(LizardManTest, HitsFollowTheOneHitRule) {
    LizardMan* l = Lizard(5, 1);
    EXPECT_EQ(l->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(l->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_score, 500u);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 160 + 13);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, 274 + 23);
}

// --- the summoned copy ---------------------------------------------------------------------------

TEST_F(LizardManTest, TheCopyDropsInKeepingItsSideAndThrowsOnlyAfterLanding) {
    g_playerCenterX = 0; // the hero on its left
    SummonedLizardMan* c = Place(SLOT, new SummonedLizardMan(160, 4 * 32, CONTACT_ENEMY, SLOT, 0));
    EXPECT_EQ(c->vy, -200);
    EXPECT_EQ(c->onGround, 0);
    c->jumpTicks = 0;
    Step(*c);
    EXPECT_DOUBLE_EQ(c->vy, -200 + 600 * DT);
    int passes = 1;
    while (!c->landed && passes < 200) {
        Step(*c);
        ++passes;
        EXPECT_EQ(c->facing, 0); // keeps its side in the air
        EXPECT_LE(c->vy, 650);
    }
    EXPECT_TRUE(ShotsOf<BoomerangShot>().empty()); // its rise out of the summoning point threw nothing
    EXPECT_EQ(i32(c->y), 274);
    Step(*c);
    EXPECT_EQ(c->facing, 1); // now it turns to the hero
    c->jumpTicks = 181;
    Step(*c);
    EXPECT_EQ(c->vy, -550);
    while (!c->onGround) Step(*c);
    EXPECT_EQ(ShotsOf<BoomerangShot>().size(), 1u);
}

TEST_F(LizardManTest, TheCopyVanishesAfter420TicksAndBlinksAfter360) {
    SummonedLizardMan* c = Place(SLOT, new SummonedLizardMan(160, 9 * 32, CONTACT_ENEMY, SLOT, 0));
    Step(*c, 448);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, i32(c->x) + 13);
    EXPECT_EQ(g_score, 0u);
    DrawRecorder rec({PIC_CHARSET_3});
    c->lifeTicks = 361;
    c->Draw();
    EXPECT_TRUE(g_sysRecord.blits.empty());
    c->lifeTicks = 359;
    c->Draw();
    EXPECT_EQ(g_sysRecord.blits.size(), 1u);
}

// --- drawing -------------------------------------------------------------------------------------

TEST_F(LizardManTest, DrawsStandingThrowingAndJumpingFrames) {
    DrawRecorder rec({PIC_CHARSET_3});
    LizardMan l(96, 64, CONTACT_ENEMY, 0, 1); // box at (96, 50)
    const struct {
        u8 facing, onGround;
        f64 idle, pose, vy;
        SysRect rect;
        i32 dx;
    } cases[] = {
        {1, 1, 0, 0, 200, {0, 192, 48, 256}, -11},    {1, 1, 7, 0, 200, {0, 256, 48, 320}, -11},
        {1, 1, 12, 0, 200, {0, 320, 48, 384}, -11},   {1, 1, 19.5, 0, 200, {0, 256, 48, 320}, -11},
        {0, 1, 20, 0, 200, {48, 192, 96, 256}, -11},  {1, 1, 0, 12, 200, {160, 0, 224, 64}, -19},
        {1, 1, 0, 8, 200, {160, 64, 224, 128}, -19},  {0, 1, 0, 4, 200, {160, 320, 224, 384}, -19},
        {1, 0, 0, 0, 101, {96, 0, 160, 64}, -19},     {1, 0, 0, 0, 100, {96, 64, 160, 128}, -19},
        {0, 0, 0, 0, -100, {96, 320, 160, 384}, -19}, {1, 0, 0, 9, -50, {352, 0, 416, 64}, -19},
        {0, 0, 0, 5, -50, {352, 256, 416, 320}, -19}, {0, 0, 0, 0.5, -50, {352, 320, 416, 384}, -19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.facing) << int(c.onGround) << " " << c.idle << " " << c.pose << " " << c.vy);
        l.facing = c.facing;
        l.onGround = c.onGround;
        l.idleAnimTicks = c.idle;
        l.throwPoseTicks = c.pose;
        l.vy = c.vy;
        ExpectDrawn(l, c.rect, 96 + c.dx, 50 - 14);
    }
}

} // namespace
