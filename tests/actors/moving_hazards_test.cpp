// Moving hazards: each one's motion and what destroys it.
#include "actors/moving_hazards.h"

#include <cmath>

#include "machine_fixture.h"
#include "world/screen_shake.h"

using namespace machine_fixture;

namespace {

// Steps sparks, fireballs, spear traps and boulders by hand in passes of 1/64 s, or 0.9375 ticks,
// and checks their motion, hits, sounds, effects and pictures. Most actors are locals that never
// enter the spawn table; the spark that gets destroyed is placed in it, because its defeat is
// recorded there. Where a start value varies, the test overwrites the field before stepping, which
// makes the outcome exact. Recorded sounds and effects add up within a test, so later counts
// include earlier passes.
class MovingHazards : public MachineTest {};

constexpr i32 SLOT = 12;

// Diagonals run 0 down-left, 1 up-left, 2 up-right, 3 down-right, with y growing downwards.
// Variant 0 moves 100 px/s along each axis and variant 1 moves 200, so one pass shifts a spark by
// 100 / 64 = 1.5625 px or 3.125 px.
TEST_F(MovingHazards, SparkFliesItsDiagonalAtItsVariantsSpeed) {
    struct Case {
        i32 variant, diagonal;
        f64 dx, dy; // per pass
    };
    const Case cases[] = {{0, 0, -100, 100}, {0, 1, -100, -100}, {0, 2, 100, -100},
                          {0, 3, 100, 100},  {1, 0, -200, 200},  {1, 2, 200, -200}};
    for (const Case& c : cases) {
        BouncingSpark s(320, 200, CONTACT_HAZARD, SLOT, c.variant);
        EXPECT_EQ(s.w, 24);
        EXPECT_EQ(s.h, 24);
        EXPECT_EQ(s.score, 100);
        EXPECT_EQ(s.hp, 1);
        EXPECT_EQ(s.contactDamage, 1);
        // A new spark may start on any of the four diagonals, so only the range is checked before
        // the case sets its own.
        EXPECT_GE(s.diagonal, 0);
        EXPECT_LE(s.diagonal, 3);
        s.diagonal = c.diagonal;
        Pass(s);
        EXPECT_DOUBLE_EQ(s.x, 320 + c.dx / 64);
        EXPECT_DOUBLE_EQ(s.y, 200 + c.dy / 64);
        EXPECT_EQ(s.diagonal, c.diagonal);
    }
}

TEST_F(MovingHazards, SparkReflectsOffWallsFloorsCeilingsAndCorners) {
    tile_area::FillColumn(2, 100);  // wall with its right edge at x = 96
    tile_area::FillColumn(20, 100); // wall with its left edge at x = 640
    tile_area::FillRow(10, 100);    // floor at y = 320
    tile_area::FillRow(1, 100);     // ceiling at y = 64
    struct Case {
        f64 x, y;
        i32 diagonal, after;
    };
    // Each start lies within a pixel of its surface, and variant 1 covers 3.125 px in a pass, so a
    // single pass makes contact. A wall swaps 0 with 3 and 1 with 2, a floor or ceiling swaps 0
    // with 1 and 2 with 3, and a corner reverses both axes: 0 with 2, 1 with 3.
    const Case cases[] = {
        {96.2, 296.8, 0, 2},  // down-left into the corner: up-right
        {96.2, 200, 0, 3},    // the left wall: down-right
        {300, 295.9, 0, 1},   // the floor: up-left
        {96.2, 64.1, 1, 3},   // up-left into the corner: down-right
        {300, 64.1, 1, 0},    // the ceiling: down-left
        {615.9, 200, 2, 1},   // up-right into the right wall: up-left
        {300, 64.1, 2, 3},    // the ceiling: down-right
        {615.9, 296.8, 3, 1}, // down-right into the corner: up-left
        {300, 295.9, 3, 2},   // the floor: up-right
    };
    for (const Case& c : cases) {
        BouncingSpark s(0, 0, CONTACT_HAZARD, SLOT, 1);
        // The fractional start is written into the fields, replacing the corner given to the
        // constructor.
        s.x = c.x;
        s.y = c.y;
        s.diagonal = c.diagonal;
        Pass(s);
        EXPECT_EQ(s.diagonal, c.after) << c.x << "," << c.y << " going " << c.diagonal;
    }
}

TEST_F(MovingHazards, SparkIsDestroyedByTheHerosHitsOnceAndPassedByCreatureShots) {
    for (i32 variant : {0, 1}) {
        auto* s = objects::Place(SLOT, new BouncingSpark(320, 200, CONTACT_HAZARD, SLOT, variant));
        // The score carries over from the first variant to the second, so gains are measured from
        // here.
        const u32 score = g_score;
        EXPECT_EQ(s->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
        EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
        // Zero damage still destroys it: the source of the hit decides, not the amount.
        EXPECT_EQ(s->TakeHit(0, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
        EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
        EXPECT_EQ(g_score, score + 100);
        const int effect = variant == 1 ? EFFECT_EXPLOSION_B : EFFECT_EXPLOSION;
        ASSERT_EQ(EffectsOf(effect).size(), 1u);
        // The explosion sits at the centre of the 24 px box: 320 + 12 and 200 + 12.
        EXPECT_EQ(EffectsOf(effect)[0].x, 332);
        EXPECT_EQ(EffectsOf(effect)[0].y, 212);
        // A melee box in the same pass finds it already destroyed: nothing more.
        EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
        EXPECT_EQ(g_score, score + 100);
        EXPECT_EQ(EffectsOf(effect).size(), 1u);
        DeleteAllActors();
        // Effects live in their own ring, apart from the actors, so it is emptied here to let the
        // next variant count from zero.
        for (Effect& e : g_effects) e = Effect{};
    }
}

TEST_F(MovingHazards, SparkDrawsByDiagonalAndVariant) {
    BouncingSpark s(320, 200, CONTACT_HAZARD, SLOT, 0);
    struct Case {
        i32 variant, diagonal;
        f64 anim;
        int left, top, dx, dy;
    };
    // The left edge is diagonal * 80 plus 40 for the second frame, and variant 1 uses the row 40
    // px lower. Frames change every 8 ticks for variant 0 and every 4 for variant 1: diagonal 1 at
    // 15.9 gives 80 + 40 = 120. The 40 px picture reaches 4 px past the box on the leading side
    // and 12 px on the trailing side.
    const Case cases[] = {
        {0, 0, 0, 0, 192, -4, -12},    {0, 0, 8, 40, 192, -4, -12},    {0, 1, 15.9, 120, 192, -4, -4},
        {0, 2, 16, 160, 192, -12, -4}, {0, 3, 3, 240, 192, -12, -12},  {1, 0, 3.9, 0, 232, -4, -12},
        {1, 0, 4, 40, 232, -4, -12},   {1, 3, 12, 280, 232, -12, -12},
    };
    for (const Case& c : cases) {
        s.variant = c.variant;
        s.diagonal = c.diagonal;
        s.animTicks = c.anim;
        const auto drawn = DrawnBy(s);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_TRUE(SameRect(drawn[0].rect, c.left, c.top, c.left + 40, c.top + 40))
            << c.diagonal << " " << c.anim;
        EXPECT_EQ(WorldX(drawn[0]), 320 + c.dx);
        EXPECT_EQ(WorldY(drawn[0]), 200 + c.dy);
    }
}

TEST_F(MovingHazards, OrbitingFireballCirclesItsCellCornerBothWays) {
    for (i32 variant : {0, 1}) {
        OrbitingFireball f(320, 160, CONTACT_HAZARD, SLOT, variant);
        EXPECT_EQ(f.x, 352); // starts right of the corner
        EXPECT_EQ(f.y, 160);
        EXPECT_EQ(f.contactDamage, 1);
        EXPECT_EQ(f.score, 0);
        f64 previous = f.angle;
        bool wrapped = false;
        // At the slowest 2.1 rad/s, 400 passes (6.25 s) still turn about 13.1 rad, so at least one
        // wrap is certain.
        for (int i = 0; i < 400; ++i) {
            Pass(f);
            // Taken in the variant's own direction, so an ordinary step is positive and a negative
            // one means the angle wrapped. Going from 6.27 to 0.03 gives -6.24, and adding 6.28318
            // restores a step of 0.04318.
            f64 step = variant == 0 ? f.angle - previous : previous - f.angle;
            if (step < 0) {
                wrapped = true; // through a full turn of 6.28318, without a jump
                step += 6.28318;
            }
            EXPECT_GE(step, 70 * 0.03 / 64 - 1e-9); // 2.1 to 4.5 rad/s
            EXPECT_LE(step, 150 * 0.03 / 64 + 1e-9);
            // Whatever the speed, the distance to the corner (320, 160) has to stay 32.
            EXPECT_NEAR(std::hypot(f.x - 320, f.y - 160), 32, 1e-9);
            previous = f.angle;
            if (i == 0) {
                EXPECT_EQ(f.y > 160, variant == 0); // increasing angle turns clockwise
            }
        }
        EXPECT_TRUE(wrapped);
        EXPECT_GE(f.angle, 0);
        EXPECT_LE(f.angle, 6.28318);
        for (HitSource src : {SOURCE_ENEMY_SHOT, SOURCE_PLAYER_SHOT, SOURCE_PLAYER_ATTACK})
            EXPECT_EQ(f.TakeHit(3, src), HIT_REPELLED);
    }
    OrbitingFireball f(320, 160, CONTACT_HAZARD, SLOT, 0);
    EXPECT_TRUE(SameRect(DrawnBy(f)[0].rect, 480, 0, 512, 32));
    EXPECT_EQ(WorldX(DrawnBy(f)[0]), 348);
    // Two passes make 1.875 ticks, enough to reach the second picture, 32 px lower on the sheet.
    Pass(f, 2);
    EXPECT_TRUE(SameRect(DrawnBy(f)[0].rect, 480, 32, 512, 64));
}

TEST_F(MovingHazards, SpearTrapsRestAtTheirBases) {
    struct Case {
        i32 variant;
        f64 x, y;
    };
    // Each 16 px base is centred along one side of the cell and lies 8 px outside it. Variant 0
    // spans y 136 to 152 above the cell's top at 160; variant 2 spans 200 to 216 below its bottom
    // at 192.
    for (const Case& c : {Case{0, 328, 136}, Case{1, 296, 168}, Case{2, 328, 200}, Case{3, 360, 168}}) {
        SpearTrap t(320, 160, CONTACT_HAZARD, SLOT, c.variant);
        EXPECT_EQ(t.x, c.x);
        EXPECT_EQ(t.y, c.y);
        EXPECT_EQ(t.baseX, c.x);
        EXPECT_EQ(t.w, 16);
        EXPECT_EQ(t.h, 16);
        EXPECT_EQ(t.contactDamage, 0);
        // The starting phase varies between traps, which is why the timing tests set cycleTicks
        // themselves.
        EXPECT_GE(t.cycleTicks, -60);
        EXPECT_LE(t.cycleTicks, 60);
        EXPECT_TRUE(DrawnBy(t).empty()); // fully withdrawn: nothing drawn
        EXPECT_EQ(t.TakeHit(1, SOURCE_PLAYER_SHOT), HIT_REPELLED);
    }
}

// The phases change only once cycleTicks has passed 120, 160, 240 and 300, not on reaching them.
// The length grows at 40 px/s in the poke and 280 px/s in the thrust, then shrinks at 100 px/s.
TEST_F(MovingHazards, SpearTrapPokesThrustsHoldsAndWithdrawsOn300Ticks) {
    SpearTrap t(320, 160, CONTACT_HAZARD, SLOT, 0); // points down from its top edge at y = 136
    t.cycleTicks = 0;
    Pass(t, 128); // 120 ticks exactly: still at rest
    EXPECT_EQ(t.h, 16);
    Pass(t); // 120.9375: the poke, harmless
    EXPECT_DOUBLE_EQ(t.lengthY, 16 + 40.0 / 64);
    EXPECT_EQ(t.contactDamage, 0);
    Pass(t, 7); // 127.5
    EXPECT_TRUE(EffectsOf(EFFECT_FLASH).empty());
    Pass(t); // 128.4375: the flash at the tip
    ASSERT_EQ(EffectsOf(EFFECT_FLASH).size(), 1u);
    EXPECT_EQ(EffectsOf(EFFECT_FLASH)[0].x, 328 - 4);
    EXPECT_EQ(EffectsOf(EFFECT_FLASH)[0].y, 136 + t.h + 12);
    // The poke needs 26 passes to grow from 16 to 32 at 0.625 px each, and after that the length
    // waits at 32 for the thrust.
    Pass(t, 33); // 159.375
    EXPECT_EQ(t.h, 32);
    EXPECT_EQ(t.contactDamage, 0);
    Pass(t); // 160.3125: the thrust hurts
    EXPECT_EQ(t.contactDamage, 2);
    EXPECT_EQ(Played(SND_SWORD_A), 1);
    // The length keeps its fraction while the box height drops it: 32 + 4.375 = 36.375 gives 36.
    EXPECT_EQ(t.h, i32(32 + 280.0 / 64));
    // The 64 px thrust is done in 15 passes, so the spear is already held at 96 here, and its
    // sound has not repeated.
    Pass(t, 42); // 199.6875
    EXPECT_EQ(t.h, 96);
    EXPECT_EQ(Played(SND_SWORD_A), 1);
    EXPECT_EQ(t.y, 136);
    Pass(t, 43); // 240 exactly: still holding
    EXPECT_EQ(t.h, 96);
    Pass(t); // withdrawing
    EXPECT_DOUBLE_EQ(t.lengthY, 96 - 100.0 / 64);
    EXPECT_EQ(t.h, 94);
    EXPECT_EQ(t.contactDamage, 2);
    // Withdrawing 80 px at 1.5625 px a pass takes 52 passes, so the length has stopped at 16 well
    // before 300. The damage stays at 2 until the reset.
    Pass(t, 63); // 300 exactly: still withdrawing, back in its base
    EXPECT_EQ(t.cycleTicks, 300);
    EXPECT_EQ(t.h, 16);
    EXPECT_EQ(t.contactDamage, 2);
    Pass(t); // the reset
    EXPECT_EQ(t.cycleTicks, 0);
    EXPECT_EQ(t.contactDamage, 0);
    EXPECT_EQ(t.flashed, 0);
    // The flashed mark limits the flash to one per cycle; the reset clears it for the next.
    EXPECT_EQ(EffectsOf(EFFECT_FLASH).size(), 1u);
}

// These spears grow towards smaller coordinates, so the position must move back by just what the
// length gains. Variant 2 starts at y 200 with length 16, which puts the fixed edge at 216.
TEST_F(MovingHazards, UpwardAndLeftwardSpearsKeepTheirFarEdge) {
    for (i32 variant : {2, 3}) {
        SpearTrap t(320, 160, CONTACT_HAZARD, SLOT, variant);
        t.cycleTicks = 0;
        const bool up = variant == 2;
        // Uses the fractional lengths, since the truncated box size would make the edge appear to
        // wobble by up to a pixel.
        const auto farEdge = [&] { return up ? t.y + t.lengthY : t.x + t.lengthX; };
        const f64 edge = up ? 216 : 376; // the cell's bottom or right edge plus 24
        for (int pass = 1; pass <= 320; ++pass) {
            Pass(t);
            EXPECT_NEAR(farEdge(), edge, 1e-9) << pass;
        }
        // Out by 16 after the poke, by 80 after the thrust, as drawn.
        t.cycleTicks = 0;
        // 170 passes are 159.375 ticks, the end of the poke; the 43 after them reach 199.6875,
        // with the spear fully out.
        Pass(t, 170);
        EXPECT_EQ(up ? t.y : t.x, (up ? t.baseY : t.baseX) - 16);
        Pass(t, 43);
        EXPECT_EQ(up ? t.y : t.x, (up ? t.baseY : t.baseX) - 80);
        const auto drawn = DrawnBy(t);
        ASSERT_EQ(drawn.size(), 1u);
        if (up) {
            // Only the 80 px beyond the base are drawn, not the whole length of 96.
            EXPECT_TRUE(SameRect(drawn[0].rect, 224, 192, 240, 272));
            EXPECT_EQ(WorldY(drawn[0]), i32(t.y) - 7);
        } else {
            EXPECT_TRUE(SameRect(drawn[0].rect, 224, 160, 304, 176));
            EXPECT_EQ(WorldX(drawn[0]), i32(t.x) - 7);
        }
    }
}

TEST_F(MovingHazards, RandomBounceBoulderBouncesOnceThenFallsThroughTheGround) {
    tile_area::FillRow(10, 100); // ground at y = 320
    RandomBounceBoulder b(320, 128, CONTACT_ENEMY, SLOT);
    EXPECT_EQ(b.y, 123); // the box's bottom on the cell's bottom
    EXPECT_EQ(b.h, 37);
    EXPECT_EQ(b.contactDamage, 2);
    EXPECT_EQ(b.formId, 0);
    EXPECT_EQ(b.vy, 120);
    // The sideways speed varies, so it is only checked to lie within 150 px/s either way.
    EXPECT_GE(b.vx, -150);
    EXPECT_LE(b.vx, 150);
    Pass(b);
    EXPECT_DOUBLE_EQ(b.vy, 120 + 270.0 / 64);
    int passes = 1;
    // The pass limit ends the loop even if the boulder never lands; the assertion after it then
    // reports that.
    while (!b.landed && passes < 200) {
        Pass(b);
        ++passes;
    }
    ASSERT_EQ(b.landed, 1);
    EXPECT_EQ(i32(b.y) + 37, 320);
    EXPECT_GE(b.vy, -320);
    EXPECT_LE(b.vy, -220);
    EXPECT_EQ(Played(SND_HIT_A), 1);
    EXPECT_EQ(g_shakeAmplitude, 3);
    EXPECT_EQ(g_shakeDuration, 10);
    // Even the strongest rebound, 320 px/s against a gravity of 270 px/s², is back at ground level
    // after about 2.4 s, and 400 passes last 6.25 s. The sound count still being 1 shows that the
    // second meeting with the ground is no landing.
    Pass(b, 400);
    EXPECT_GT(b.y, 320 + 32); // it came back down and sank through
    EXPECT_EQ(b.landed, 0);
    EXPECT_EQ(Played(SND_HIT_A), 1);
    EXPECT_EQ(b.TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_REPELLED);
}

TEST_F(MovingHazards, BouncingBoulderHopsAlongAndTurnsAtWalls) {
    tile_area::FillRow(10, 100);    // ground at y = 320
    tile_area::FillColumn(14, 100); // a wall at x = 448
    tile_area::FillColumn(4, 100);  // and one at x = 160
    BouncingBoulder b(320, 288, CONTACT_ENEMY, SLOT, 0);
    EXPECT_EQ(b.vx, 90);
    EXPECT_EQ(b.vy, -300);
    // Serves only to check the start speed of the other variant; it is never stepped, so it adds
    // no sounds.
    BouncingBoulder left(320, 288, CONTACT_ENEMY, SLOT, 1);
    EXPECT_EQ(left.vx, -90);
    Pass(b);
    EXPECT_DOUBLE_EQ(b.vy, -300 + 500.0 / 64);
    EXPECT_DOUBLE_EQ(b.x, 320 + 90.0 / 64);
    int hops = 0;
    bool turned = false;
    // A flight from the ground and back lasts 2 * 300 / 500 = 1.2 s, about 77 passes, so 600 leave
    // room for several hops. The wall on the right is 104 px away, some 74 passes at 90 px/s.
    for (int i = 0; i < 600; ++i) {
        const f64 vy = b.vy;
        Pass(b);
        // A landing sets vy back to exactly -300; comparing with the value before the pass counts
        // each one once.
        if (b.vy == -300 && vy != -300) ++hops;
        if (b.vx < 0) turned = true;
        EXPECT_LE(i32(b.x) + 24, 448);
        EXPECT_GE(i32(b.x), 160);
    }
    EXPECT_TRUE(turned);
    EXPECT_GE(hops, 3);
    // One sound per landing and none for turning at a wall.
    EXPECT_EQ(Played(SND_HIT_A), hops);
    const auto drawn = DrawnBy(b);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(SameRect(drawn[0].rect, 448, 0, 480, 40));
    // The 32 px picture is centred over the 24 px box, 4 px out on each side.
    EXPECT_EQ(WorldX(drawn[0]), i32(b.x) - 4);
}

TEST_F(MovingHazards, BouncingBoulderDropsBackFromACeiling) {
    tile_area::FillRow(6, 100); // a ceiling with its bottom at y = 224
    BouncingBoulder b(320, 256, CONTACT_ENEMY, SLOT, 0);
    // Gravity alone would leave vy at -300 + 10 * 7.8125 = -221.875 after these passes, so a
    // downward speed can only come from meeting the ceiling.
    Pass(b, 10);
    EXPECT_GE(b.y, 224);
    EXPECT_GT(b.vy, 0);
}

} // namespace
