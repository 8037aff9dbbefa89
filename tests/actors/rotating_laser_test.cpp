// The rotating laser: the beam's length to a wall and in the open, where it hurts the hero, the
// sparks at the wall, the turn and the drawing.
#include "actors/rotating_laser.h"

#include <cmath>

#include "machine_fixture.h"
#include "sys/surface.h"

using namespace machine_fixture;

namespace {

class RotatingLaserTest : public MachineTest {};

constexpr i32 SLOT = 20;
// A laser on cell (160, 224): box (164, 229), the cast starting at (172, 236).
constexpr f64 OX = 172, OY = 236;

TEST_F(RotatingLaserTest, InTheOpenTheBeamRuns512StepsAndThrowsNoSpark) {
    tile_area::Make(60, 30);
    RotatingLaser laser(160, 224, CONTACT_PLATFORM, SLOT, 0);
    EXPECT_EQ(laser.x, 164);
    EXPECT_EQ(laser.y, 229);
    EXPECT_EQ(laser.beamEndX, 176);
    EXPECT_EQ(laser.beamEndY, 241);
    for (HitSource s : {SOURCE_ENEMY_SHOT, SOURCE_PLAYER_SHOT, SOURCE_PLAYER_ATTACK})
        EXPECT_EQ(laser.TakeHit(2, s), HIT_SOLID);
    Pass(laser, 10);
    EXPECT_DOUBLE_EQ(laser.beamEndX, OX + 511 * laser.cosAngle);
    EXPECT_DOUBLE_EQ(laser.beamEndY, OY + 511 * laser.sinAngle);
    EXPECT_NEAR(std::hypot(laser.beamEndX - OX, laser.beamEndY - OY), 511, 1e-9);
    EXPECT_TRUE(EffectsOf(EFFECT_LASER_SPARK).empty());
    // Off the top of the area the cells are open too: the beam still runs its 512 steps.
    laser.angle = 4.712; // nearly straight up
    Pass(laser);
    EXPECT_LT(laser.beamEndY, 0);
    EXPECT_NEAR(std::hypot(laser.beamEndX - OX, laser.beamEndY - OY), 511, 1e-9);
}

TEST_F(RotatingLaserTest, TheBeamEndsOnTheFirstSolidPixelAndSparksThereEvery4Ticks) {
    tile_area::Make(60, 30);
    tile_area::FillColumn(10, 100); // a wall from x = 320
    RotatingLaser laser(160, 224, CONTACT_PLATFORM, SLOT, 0);
    Pass(laser);
    EXPECT_EQ(i32(laser.beamEndX), 320);
    EXPECT_LT(std::hypot(laser.beamEndX - OX, laser.beamEndY - OY), 150);
    EXPECT_TRUE(EffectsOf(EFFECT_LASER_SPARK).empty());
    Pass(laser, 3); // 3.75 ticks
    EXPECT_TRUE(EffectsOf(EFFECT_LASER_SPARK).empty());
    Pass(laser); // 4.6875 ticks
    ASSERT_EQ(EffectsOf(EFFECT_LASER_SPARK).size(), 1u);
    EXPECT_EQ(EffectsOf(EFFECT_LASER_SPARK)[0].x, i32(laser.beamEndX));
    EXPECT_EQ(EffectsOf(EFFECT_LASER_SPARK)[0].y, i32(laser.beamEndY));
    EXPECT_EQ(laser.sparkTicks, 0);
    Pass(laser, 5);
    EXPECT_EQ(EffectsOf(EFFECT_LASER_SPARK).size(), 2u);
}

TEST_F(RotatingLaserTest, TheBeamHurtsTheHeroWhereItCrossesHisBoxBeyond24Px) {
    tile_area::Make(60, 30);
    RotatingLaser laser(160, 224, CONTACT_PLATFORM, SLOT, 0);
    laser.angle = -0.0001; // the pass's turn brings the beam to about 0.02 rad: along y = 236..239
    g_invulnerable = 0;
    // Next to the emitter, within the first 24 px: not hurt.
    PutHero(OX + 2, OY - 20, 20, 45);
    Pass(laser);
    EXPECT_TRUE(EffectsOf(EFFECT_SPARK).empty());
    // Further along: the first test inside his box (every 8 px, at 31, 39, ...) sparks there and
    // hurts him by 2, once; the later tests meet an invulnerable hero.
    g_playerForm = 0;
    g_soulPower = 8;
    PutHero(OX + 60, OY - 20, 28, 45);
    laser.angle = -0.0001;
    Pass(laser);
    const auto sparks = EffectsOf(EFFECT_SPARK);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0].x, i32(OX + 63 * laser.cosAngle)); // step 63: the first past x = 232
    EXPECT_EQ(sparks[0].y, i32(OY + 63 * laser.sinAngle));
    EXPECT_EQ(g_soulPower, 6);
    EXPECT_EQ(g_invulnerable, 1);
    EXPECT_EQ(g_playerFacing, 0u); // the beam met him left of his centre
    laser.angle = -0.0001;
    Pass(laser);
    EXPECT_EQ(g_soulPower, 6); // the beam still crosses him: no second hurt
    EXPECT_EQ(EffectsOf(EFFECT_SPARK).size(), 1u);
    // An invulnerable hero is not sparked.
    for (Effect& e : g_effects) e = Effect{};
    g_invulnerable = 1;
    laser.angle = -0.0001;
    Pass(laser);
    EXPECT_TRUE(EffectsOf(EFFECT_SPARK).empty());
    g_invulnerable = 0;
}

TEST_F(RotatingLaserTest, TheAngleWrapsWithoutAJumpBothWays) {
    struct Case {
        i32 variant;
        f64 start;
        bool up;
        f64 fastest; // rad/s
    };
    for (const Case& c : {Case{0, 6.283, true, 1.3}, Case{1, 0.0005, false, 1.3}, Case{2, 6.2831, true, 2.6},
                          Case{3, 0.0001, false, 2.6}}) {
        RotatingLaser laser(160, 224, CONTACT_PLATFORM, SLOT, c.variant);
        laser.angle = c.start;
        Pass(laser);
        if (c.up) {
            EXPECT_GT(laser.angle, 0) << c.variant;
            EXPECT_LT(laser.angle, 0.05) << c.variant;
            EXPECT_LE(laser.angle + 6.28318 - c.start, c.fastest / 64 + 1e-12);
            EXPECT_GE(laser.angle + 6.28318 - c.start, c.fastest / 1.3 / 64 - 1e-12);
        } else {
            EXPECT_GT(laser.angle, 6.2) << c.variant;
            EXPECT_LE(c.start + 6.28318 - laser.angle, c.fastest / 64 + 1e-12);
            EXPECT_GE(c.start + 6.28318 - laser.angle, c.fastest / 1.3 / 64 - 1e-12);
        }
        EXPECT_DOUBLE_EQ(laser.sinAngle, std::sin(laser.angle));
    }
}

TEST_F(RotatingLaserTest, DrawsTheEmitterAndTheBeamInTheColourOfItsFrame) {
    RotatingLaser laser(160, 224, CONTACT_PLATFORM, SLOT, 0);
    laser.beamEndX = 300.7;
    laser.beamEndY = 250.2;
    struct Case {
        f64 anim;
        int top;
        int r, g, b;
    };
    const Case cases[] = {{1.9, 64, 255, 171, 166},
                          {2, 96, 190, 223, 161},
                          {5, 128, 151, 157, 255},
                          {7.5, 160, 244, 165, 252},
                          {8, 64, 255, 171, 166}};
    for (const Case& c : cases) {
        laser.animTicks = c.anim;
        g_sysRecord.lines.clear();
        const auto drawn = DrawnBy(laser);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_TRUE(SameRect(drawn[0].rect, 128, c.top, 160, c.top + 32)) << c.anim;
        EXPECT_EQ(WorldX(drawn[0]), 160);
        EXPECT_EQ(WorldY(drawn[0]), 224);
        ASSERT_EQ(g_sysRecord.lines.size(), 1u);
        const SysLineRecord& l = g_sysRecord.lines[0];
        EXPECT_EQ(l.x0 + (i32(g_cameraX) - 319), 176);
        EXPECT_EQ(l.y0 + (i32(g_cameraY) - 239), 240);
        EXPECT_EQ(l.x1 + (i32(g_cameraX) - 319), 300);
        EXPECT_EQ(l.y1 + (i32(g_cameraY) - 239), 250);
        EXPECT_EQ(l.width, 2);
        EXPECT_EQ(l.value, SysRgb565(c.r, c.g, c.b)) << c.anim;
    }
}

} // namespace
