// The cosmo laser on small tile fixtures: its flight, its reflections, its streak and its end.
#include "shots/cosmo_laser.h"

#include <cmath>

#include "actors/object_fixture.h"
#include "world/box_move.h"

using namespace objects;

namespace {

using CosmoLaserTest = ObjectTest;

CosmoLaserShot* Laser(int slot, i32 cx, i32 cy, f64 vx, f64 vy) {
    return PlaceShot(slot, new CosmoLaserShot(slot, SHOT_COSMO_LASER, cx, cy, vx, vy), 0);
}

TEST_F(CosmoLaserTest, StartsAsADotOnItsCentre) {
    CosmoLaserShot* l = Laser(0, 100, 120, 740, 740);
    EXPECT_EQ(l->x, 92);
    EXPECT_EQ(l->y, 112);
    EXPECT_EQ(l->w, 16);
    EXPECT_EQ(l->h, 16);
    EXPECT_EQ(l->damage, 1);
    EXPECT_EQ(l->lifetime, 400);
    EXPECT_EQ(l->streakLength, 1);
    EXPECT_EQ(l->tailX, 100);
    EXPECT_EQ(l->tailY, 120);
    EXPECT_EQ(l->lastVX, 740);
    EXPECT_EQ(l->lastVY, 740);
}

TEST_F(CosmoLaserTest, FliesStraightAndItsStreakGrowsTo100InAbout008Seconds) {
    CosmoLaserShot* l = Laser(0, 100, 100, 740, 740);
    StepShot(*l, 5);
    EXPECT_DOUBLE_EQ(l->x, 92 + 5 * 740 * DT);
    EXPECT_DOUBLE_EQ(l->y, 92 + 5 * 740 * DT);
    EXPECT_DOUBLE_EQ(l->streakLength, 1 + 5 * 1250 * DT); // 98.66: not yet full
    StepShot(*l);
    EXPECT_EQ(l->streakLength, 100);
    EXPECT_DOUBLE_EQ(l->colourTicks, 6 * 60 * DT);
    // The tail lies 100 px back along the flight, up and to the left.
    const f64 angle = std::atan2(740.0, 740.0) + 3.14159;
    EXPECT_DOUBLE_EQ(l->tailX, l->x + 8 + std::cos(angle) * 100);
    EXPECT_DOUBLE_EQ(l->tailY, l->y + 8 + std::sin(angle) * 100);
    EXPECT_NEAR(l->tailX, l->x + 8 - 70.71, 0.01);
    EXPECT_NEAR(l->tailY, l->y + 8 - 70.71, 0.01);
    EXPECT_EQ(EffectsOf(EFFECT_BUBBLE), 0);
}

TEST_F(CosmoLaserTest, ZigzagsBetweenFloorAndCeilingFlashingAtEachBounce) {
    MakeArea(200, 15);
    tile_area::FillRow(3, 100); // ceiling up to y 128
    tile_area::FillRow(7, 100); // floor from y 224
    CosmoLaserShot* l = Laser(0, 60, 140, 740, 740);
    int bounces = 0;
    f64 vy = l->vy;
    for (int i = 0; i < 200; ++i) {
        StepShot(*l);
        EXPECT_GE(l->y, 128);
        EXPECT_LE(i32(l->y) + 16, 224); // within the pixel above the floor
        EXPECT_EQ(l->vx, 740); // no wall in the way
        if (l->vy != vy) {
            ++bounces;
            EXPECT_EQ(l->vy, -vy);
            // The streak starts again at every bounce.
            EXPECT_EQ(l->streakLength, 1);
            vy = l->vy;
        }
    }
    EXPECT_GE(bounces, 10);
    EXPECT_EQ(EffectsOf(EFFECT_BUBBLE), bounces);
    EXPECT_FALSE(Marked(0)); // reflected, never ended by the tiles
}

TEST_F(CosmoLaserTest, AWallReversesItsHorizontalSpeedAndACornerBoth) {
    tile_area::FillColumn(6, 100); // wall from x 192
    CosmoLaserShot* l = Laser(0, 150, 100, 740, 0);
    for (int i = 0; i < 10 && l->vx > 0; ++i) StepShot(*l);
    EXPECT_EQ(l->vx, -740);
    EXPECT_EQ(l->vy, 0);
    EXPECT_EQ(i32(l->x), 192 - 16); // stopped at the wall in the pass it turned
    EXPECT_EQ(EffectsOf(EFFECT_BUBBLE), 1);

    tile_area::FillRow(10, 100); // floor from y 320, a corner with the wall at (192, 320)
    CosmoLaserShot* c = Laser(1, 160, 288, 740, 740);
    for (int i = 0; i < 10 && c->vx > 0; ++i) StepShot(*c);
    EXPECT_EQ(c->vx, -740);
    EXPECT_EQ(c->vy, -740);
}

TEST_F(CosmoLaserTest, APassThatBreaksABlockNeitherSweepsNorBounces) {
    tile_area::FillColumn(6, 100);
    tile_area::Tile(5, 3) = 153; // a breakable block in front of the wall, x 160..191
    CosmoLaserShot* l = Laser(0, 140, 112, 740, 0);
    int broke = -1;
    for (int i = 0; i < 6; ++i) {
        StepShot(*l);
        if (tile_area::Tile(5, 3) == 0 && broke < 0) {
            broke = i;
            break;
        }
    }
    ASSERT_GE(broke, 0);
    EXPECT_EQ(l->vx, 740);  // no bounce in that pass
    EXPECT_TRUE(Marked(0)); // the broken block ends it through OnHit
    EXPECT_EQ(EffectsOf(EFFECT_BUBBLE), 1);
}

TEST_F(CosmoLaserTest, TurnedFromOutsideItsStreakStartsAgain) {
    CosmoLaserShot* l = Laser(0, 100, 100, 740, 740);
    StepShot(*l, 8);
    ASSERT_EQ(l->streakLength, 100);
    l->vx = -l->vx; // a plasma field or a bumper
    l->vy = -l->vy;
    StepShot(*l);
    EXPECT_DOUBLE_EQ(l->streakLength, 1 + 1250 * DT);
    StepShot(*l);
    EXPECT_DOUBLE_EQ(l->streakLength, 1 + 2 * 1250 * DT);
}

TEST_F(CosmoLaserTest, HitsEndItWithOneFlash) {
    CosmoLaserShot* l = Laser(0, 100, 100, 740, 740);
    l->OnHit(HIT_IGNORED);
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(EffectsOf(EFFECT_BUBBLE), 0);
    for (HitResult r : {HIT_REPELLED, HIT_DESTROYED, HIT_HURT, HIT_SOLID, HIT_BLOCK_BROKEN}) {
        DeleteAllShots();
        for (Effect& e : g_effects) e = Effect{};
        CosmoLaserShot* s = Laser(2, 100, 100, 740, 740);
        s->OnHit(r);
        EXPECT_TRUE(Marked(2)) << r;
        ASSERT_EQ(EffectsOf(EFFECT_BUBBLE), 1) << r;
        EXPECT_EQ(FirstEffectOf(EFFECT_BUBBLE)->x, 100);
        EXPECT_EQ(FirstEffectOf(EFFECT_BUBBLE)->y, 100);
        s->OnHit(r); // a second hit in the same pass shows nothing more
        EXPECT_EQ(EffectsOf(EFFECT_BUBBLE), 1) << r;
    }
}

TEST_F(CosmoLaserTest, DrawsATintedStreakWithAWhiteCoreExactlyBehindAFlatFlight) {
    DrawRecorder rec({});
    CosmoLaserShot* l = Laser(0, 100, 100, 740, 0);
    StepShot(*l, 8);
    const struct {
        f64 ticks;
        int r, g, b;
    } tints[] = {{0, 235, 151, 146}, {1.5, 235, 151, 146}, {2, 170, 203, 141}, {5.9, 131, 137, 235},
                 {6, 224, 145, 232}, {15, 224, 145, 232},  {16, 235, 151, 146}};
    for (const auto& t : tints) {
        l->colourTicks = t.ticks;
        g_sysRecord.Clear();
        l->Draw();
        ASSERT_EQ(g_sysRecord.lines.size(), 2u);
        const SysLineRecord& tint = g_sysRecord.lines[0];
        const SysLineRecord& core = g_sysRecord.lines[1];
        EXPECT_EQ(tint.width, 3);
        EXPECT_EQ(tint.value, SysRgb565(t.r, t.g, t.b)) << t.ticks;
        EXPECT_EQ(core.width, 1);
        EXPECT_EQ(core.value, SysRgb565(255, 255, 255));
        EXPECT_EQ(tint.x0, i32(l->x) + 8);
        EXPECT_EQ(tint.y0, 100);
        EXPECT_EQ(tint.x1, i32(l->x) + 8 - 100);
        EXPECT_EQ(tint.y1, 100); // the zero vertical speed does not tilt it
        EXPECT_EQ(core.x1, tint.x1);
    }
}

} // namespace
