// Trap shots: their table rows, their flights and how each ends.
#include "shots/trap_shots.h"

#include "actors/machine_fixture.h"

using namespace machine_fixture;

namespace {

// Places trap shots in chosen ring slots, steps or hits them, and checks their motion, removal
// marks, effects, sounds and drawn rectangles. The energy ball and the cannon flame fly straight,
// the fireball arcs, and the creeping fire goes from flight to landed to burning out in shrinking
// steps. A shot that ends is only marked; it stays in its slot, so a test can still read, step or
// hit it afterwards. Tiles and the hero's position have to be set before the steps that depend on
// them, and the sound record has to be cleared after construction where only later sounds count.
class TrapShots : public MachineTest {
  protected:
    // The type number is not derived from T, so the caller must pass the one that belongs to the
    // class, such as 2 with EnergyBallShot. Owner 0 is the enemy's side.
    template <class T> T* Make(int slot, int type, int cx, int cy, f64 vx, f64 vy, u8 owner = 0) {
        return objects::PlaceShot(slot, new T(slot, type, cx, cy, vx, vy), owner);
    }
};

TEST_F(TrapShots, EachTypeTakesItsRowAndCentresItsBox) {
    struct Case {
        Shot* shot;
        int w, h, damage, lifetime, sound;
    };
    // All four are built before the first check, in slots of their own. Each plays its launch
    // sound as it is made, which gives the one SND_STG_18 and three SND_FIRE00 counted at the end.
    const Case cases[] = {
        {Make<EnergyBallShot>(0, 2, 100, 200, 5, 6), 12, 12, 1, 240, SND_STG_18},
        {Make<CreepingFireShot>(1, 10, 100, 200, 5, 6), 28, 28, 1, 500, SND_FIRE00},
        {Make<FireballShot>(2, 12, 100, 200, 5, 6), 28, 28, 1, 400, SND_FIRE00},
        {Make<CannonFlameShot>(3, 31, 100, 200, 5, 6), 28, 28, 1, 400, SND_FIRE00},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shot->w, c.w);
        EXPECT_EQ(c.shot->h, c.h);
        EXPECT_EQ(c.shot->x, 100 - c.w / 2);
        EXPECT_EQ(c.shot->y, 200 - c.h / 2);
        EXPECT_EQ(c.shot->prevX, c.shot->x);
        EXPECT_EQ(c.shot->damage, c.damage);
        EXPECT_EQ(c.shot->lifetime, c.lifetime);
        EXPECT_EQ(c.shot->vx, 5);
        EXPECT_EQ(c.shot->vy, 6);
        EXPECT_EQ(c.shot->age, 0);
    }
    EXPECT_EQ(Played(SND_STG_18), 1);
    EXPECT_EQ(Played(SND_FIRE00), 3);
}

TEST_F(TrapShots, EnergyBallAndCannonFlameFlyStraightAndEndOnTheFirstTile) {
    tile_area::FillColumn(12, 100); // a wall at x = 384
    EnergyBallShot* ball = Make<EnergyBallShot>(4, 2, 200, 200, 256, -64);
    CannonFlameShot* flame = Make<CannonFlameShot>(5, 31, 200, 100, 256, 0);
    objects::StepShot(*ball);
    // The 12 px box centred on 200 starts at 194, and 256 / 64 moves it 4 px in a pass.
    EXPECT_EQ(ball->x, 194 + 4);
    EXPECT_EQ(ball->y, 194 - 1); // no gravity
    // The ball has 178 px to go before it touches the wall, 44.5 passes at 4 px, so 60 more passes
    // are ample.
    for (int i = 0; i < 60 && !objects::Marked(4); ++i) objects::StepShot(*ball);
    EXPECT_TRUE(objects::Marked(4));
    EXPECT_EQ(i32(ball->x) + 12, 384); // against the wall
    ASSERT_EQ(EffectsOf(EFFECT_SHOT_POP).size(), 1u);
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP)[0].x, i32(ball->x) + 6);
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP)[0].y, i32(ball->y) + 6);
    objects::StepShot(*ball); // marked already: no second pop
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP).size(), 1u);
    for (int i = 0; i < 60 && !objects::Marked(5); ++i) objects::StepShot(*flame);
    EXPECT_TRUE(objects::Marked(5));
    EXPECT_EQ(flame->vy, 0);
}

TEST_F(TrapShots, WhatEachShotDoesWithTheResultOfAHit) {
    struct Case {
        HitResult result;
        // Given to the cannon flame alone. Its grace against HIT_SOLID includes age 15 itself and
        // is over at 15.5.
        f64 age;
        bool ballEnds, fireballEnds, flameEnds;
        int ballSound; // the sound the energy ball plays
    };
    const Case cases[] = {
        {HIT_IGNORED, 0, false, false, false, 0},         {HIT_REPELLED, 0, true, true, true, SND_SWORD_G},
        {HIT_SOLID, 15, true, true, false, SND_STG_18}, // the flame's own cannon for 15 ticks
        {HIT_SOLID, 15.5, true, true, true, SND_STG_18},  {HIT_BLOCK_BROKEN, 0, true, true, true, SND_STG_18},
        {HIT_DESTROYED, 0, true, true, true, SND_STG_18}, {HIT_HURT, 0, true, true, true, SND_STG_18},
    };
    for (const Case& c : cases) {
        g_sysRecord.Clear();
        EnergyBallShot* ball = Make<EnergyBallShot>(10, 2, 200, 200, 100, 0);
        FireballShot* fireball = Make<FireballShot>(11, 12, 200, 200, 100, 0);
        CannonFlameShot* flame = Make<CannonFlameShot>(12, 31, 200, 200, 100, 0);
        CreepingFireShot* fire = Make<CreepingFireShot>(13, 10, 200, 200, 100, 0);
        flame->age = c.age;
        // Cleared again because building the shots plays sounds too: the ball's launch is
        // SND_STG_18, the same sound that most of its hits play, and would be counted with them.
        g_sysRecord.Clear();
        ball->OnHit(c.result);
        fireball->OnHit(c.result);
        flame->OnHit(c.result);
        fire->OnHit(c.result);
        EXPECT_EQ(objects::Marked(10), c.ballEnds) << c.result;
        EXPECT_EQ(objects::Marked(11), c.fireballEnds) << c.result;
        EXPECT_EQ(objects::Marked(12), c.flameEnds) << c.result << " " << c.age;
        EXPECT_FALSE(objects::Marked(13)); // the creeping fire only begins to burn out
        EXPECT_EQ(fire->fizzling, c.result != HIT_IGNORED);
        if (c.ballSound) {
            EXPECT_EQ(Played(c.ballSound), 1) << c.result;
            // The ball is marked by now, yet a further hit still plays its sound.
            ball->OnHit(c.result); // the ball's sounds play every time
            EXPECT_EQ(Played(c.ballSound), 2) << c.result;
        } else {
            // Covers all four shots: an ignored hit is silent for each of them.
            EXPECT_TRUE(g_sysRecord.sounds.empty());
        }
        // The next round uses the same slots, so the shots are freed here and the slots reset,
        // which also drops the removal marks.
        delete g_shotRing[10].shot;
        delete g_shotRing[11].shot;
        delete g_shotRing[12].shot;
        delete g_shotRing[13].shot;
        for (int s = 10; s <= 13; ++s) g_shotRing[s] = ShotSlot{};
    }
}

TEST_F(TrapShots, FireballArcsUnderGravityAndExplodesOnTheFloor) {
    tile_area::FillRow(13, 100);
    FireballShot* f = Make<FireballShot>(0, 12, 200, 300, 10, -730);
    objects::StepShot(*f);
    // Gravity is added before the move is checked: 750 / 64 = 11.71875, leaving -718.28125 after
    // one pass.
    EXPECT_DOUBLE_EQ(f->vy, -730 + 750.0 / 64);
    EXPECT_DOUBLE_EQ(f->x, 186 + 10.0 / 64);
    auto drawn = DrawnBy(*f);
    EXPECT_TRUE(SameRect(drawn[0].rect, 320, 192, 352, 232)); // rising, first frame
    // The 32 by 40 sprite is drawn around the 28 px box, 2 px out at the left and 4 px above its
    // top.
    EXPECT_EQ(WorldX(drawn[0]), i32(f->x) - 2);
    EXPECT_EQ(WorldY(drawn[0]), i32(f->y) - 4);
    int passes = 1;
    // The arc takes about 130 passes: it rises some 355 px before it comes down on the floor at y
    // 416.
    while (!objects::Marked(0) && passes < 400) {
        objects::StepShot(*f);
        ++passes;
        EXPECT_LE(f->vy, 900);
    }
    EXPECT_TRUE(objects::Marked(0));
    EXPECT_EQ(i32(f->y) + 28, 416);
    ASSERT_EQ(EffectsOf(EFFECT_EXPLOSION).size(), 1u);
    EXPECT_EQ(EffectsOf(EFFECT_EXPLOSION)[0].x, i32(f->x) + 14);
    drawn = DrawnBy(*f);
    EXPECT_EQ(drawn[0].rect.top, 88); // the falling frames
    // A fireball marked by a hit that meets the tiles in its last update explodes there again.
    FireballShot* g = Make<FireballShot>(1, 12, 100, 401, 0, 300); // 1 px above the floor
    // The bottom edge is at 415 and one pass moves it almost 5 px, so the next step is sure to
    // reach the floor.
    g->OnHit(HIT_HURT);
    EXPECT_EQ(EffectsOf(EFFECT_EXPLOSION).size(), 2u);
    objects::StepShot(*g);
    EXPECT_EQ(EffectsOf(EFFECT_EXPLOSION).size(), 3u);
}

TEST_F(TrapShots, CreepingFireStopsAtAWallSlidesDownAndCreepsTowardsTheHero) {
    tile_area::FillRow(13, 100);
    tile_area::FillColumn(12, 100); // a wall at x = 384
    PutHero(500, 371);              // beyond the wall, to the right
    CreepingFireShot* f = Make<CreepingFireShot>(0, 10, 300, 200, 200, -30);
    objects::StepShot(*f);
    EXPECT_EQ(f->vy, -30); // no gravity in flight
    EXPECT_EQ(f->landed, 0);
    int passes = 1;
    while (!f->landed && passes < 100) {
        objects::StepShot(*f);
        ++passes;
    }
    // landed is set by the first tile met, here the wall, while the fire is still high above the
    // floor.
    ASSERT_EQ(f->landed, 1);
    EXPECT_EQ(f->vx, 0);
    EXPECT_EQ(f->vy, 70);
    const f64 wallX = f->x;
    EXPECT_EQ(i32(wallX) + 28, 384);
    // Creeping into the wall, it keeps touching it and is set back to 70 px/s: it slides down slowly.
    for (int i = 0; i < 400 && i32(f->y) + 28 < 416; ++i) {
        objects::StepShot(*f);
        // One pass of gravity, 500 / 64 = 7.8125, is the most that can build up before contact
        // with the wall sets the speed back to 70.
        EXPECT_LE(f->vy, 70 + 500.0 / 64);
        EXPECT_EQ(i32(f->x), i32(wallX));
    }
    EXPECT_EQ(i32(f->y) + 28, 416); // on the floor
    // The hero on the left now: it creeps left at 40 px/s.
    PutHero(100, 371);
    const f64 x = f->x;
    objects::StepShot(*f);
    EXPECT_DOUBLE_EQ(f->x, x - 40.0 / 64);
}

TEST_F(TrapShots, LandedFireRidesBeltsAtFullSpeedAndCreepsOnlyOnTheEnemySide) {
    tile_area::FillRow(13, 173); // a belt running right at 90 px/s
    PutHero(1000, 371);
    for (u8 owner : {0, 1}) {
        // The owner doubles as the slot number, so the two fires do not share a slot. At centre y
        // 402 the 28 px box rests exactly on the floor at 416.
        CreepingFireShot* f = Make<CreepingFireShot>(owner, 10, 200, 402, 0, 0, owner);
        f->landed = 1;
        // These passes let the belt take hold before the distance of a single pass is measured.
        objects::StepShot(*f, 3);
        const f64 x = f->x;
        objects::StepShot(*f);
        // The hero stands to the right, so creeping adds to the belt: 130 / 64 = 2.03125 px for
        // the enemy's fire, 90 / 64 = 1.40625 px for the hero's.
        EXPECT_DOUBLE_EQ(f->x - x, (90.0 + (owner == 0 ? 40 : 0)) / 64) << int(owner);
    }
}

TEST_F(TrapShots, CreepingFireBurnsOutAt350TicksInFourShrinkingSteps) {
    tile_area::FillRow(13, 100);
    CreepingFireShot* f = Make<CreepingFireShot>(0, 10, 200, 402, 0, 0);
    // Update sees the age from before the pass adds its 0.9375, so the three steps below run at
    // 349, 349.9375 and 350.875, and only the last is past 350.
    f->age = 349;
    objects::StepShot(*f); // age 349 when updated
    EXPECT_EQ(f->fizzling, 0);
    objects::StepShot(*f); // 349.9375
    EXPECT_EQ(f->fizzling, 0);
    objects::StepShot(*f); // 350.875
    EXPECT_EQ(f->fizzling, 1);
    EXPECT_EQ(f->landed, 1);
    EXPECT_EQ(Played(SND_STEAM_E), 0);
    objects::StepShot(*f); // it still moves in this pass, then stands
    EXPECT_EQ(Played(SND_STEAM_E), 1);
    EXPECT_EQ(f->fizzleStep, 1);
    // Taken after the last pass that moves the fire, so the offsets below come from the shrinking
    // alone.
    const f64 x0 = f->x, y0 = f->y;
    struct Step {
        int passes; // passes since burning out began
        int step, size;
        f64 dx, dy;
    };
    // A size lasts 4 ticks: 4 passes make 3.75, still step 1, and the fifth makes 4.6875, step 2.
    // Each step takes 7 px off the box and lowers its top by 7, so the bottom edge stays put,
    // while x moves in by 4, 4 and 3 to keep it about centred.
    const Step steps[] = {{4, 1, 28, 0, 0},   {5, 2, 21, 4, 7},   {8, 2, 21, 4, 7},  {9, 3, 14, 8, 14},
                          {12, 3, 14, 8, 14}, {13, 4, 7, 11, 21}, {17, 4, 7, 11, 21}};
    int done = 1;
    for (const Step& s : steps) {
        // The table counts passes from the start of burning out, so only the difference from the
        // row before is run.
        objects::StepShot(*f, s.passes - done);
        done = s.passes;
        EXPECT_EQ(f->fizzleStep, s.step) << s.passes;
        EXPECT_EQ(f->w, s.size) << s.passes;
        EXPECT_EQ(f->h, s.size);
        EXPECT_EQ(f->x, x0 + s.dx) << s.passes;
        EXPECT_EQ(f->y, y0 + s.dy) << s.passes;
        EXPECT_FALSE(objects::Marked(0)) << s.passes;
    }
    objects::StepShot(*f); // 16.875 ticks
    EXPECT_TRUE(objects::Marked(0));
    EXPECT_EQ(Played(SND_STEAM_E), 1);
}

TEST_F(TrapShots, CreepingFireDrawsItsStates) {
    CreepingFireShot* f = Make<CreepingFireShot>(0, 10, 200, 200, 0, 0);
    for (u32 n = 0; n < 8; ++n) {
        f->animCount = n;
        const auto drawn = DrawnBy(*f);
        // Each of the four flight frames lasts two counts: 5 / 2 = 2 gives the frame from x 192 to
        // 224.
        EXPECT_TRUE(SameRect(drawn[0].rect, 128 + 32 * i32(n / 2), 144, 160 + 32 * i32(n / 2), 176)) << n;
        EXPECT_EQ(WorldX(drawn[0]), 186 - 2);
    }
    f->landed = 1;
    f->animCount = 1;
    EXPECT_TRUE(SameRect(DrawnBy(*f)[0].rect, 0, 136, 32, 176));
    f->animCount = 2;
    EXPECT_TRUE(SameRect(DrawnBy(*f)[0].rect, 32, 136, 64, 176));
    // The step alone picks this picture: fizzling is not set and the box keeps its 28 px. The
    // small flame is drawn level with the top of the box, without the raised offset of a taller
    // sprite.
    f->fizzleStep = 4;
    const auto drawn = DrawnBy(*f);
    EXPECT_TRUE(SameRect(drawn[0].rect, 104, 168, 112, 176));
    EXPECT_EQ(WorldY(drawn[0]), 186);
}

} // namespace
