// Guns and darts: the dart's line-up, shake, flight, burst and turn-back; the turret's aim and
// bursts; the cannon's flame at the hero; the fountain's sprays.
#include "actors/guns.h"

#include <cmath>

#include "machine_fixture.h"
#include "shots/trap_shots.h"

using namespace machine_fixture;

namespace {

class Guns : public MachineTest {};

// The spawn table index given to every actor here; a test that checks `defeated` reads this entry.
constexpr i32 SLOT = 40;

TEST_F(Guns, AnUpwardDartTriggersOnlyWhenTheHeroIsWhollyAboveAndWithin32Px) {
    // Code 103 on cell (320, 320): the dart's box at (336, 320).
    struct Case {
        // The hero's left edge and his feet; the box in these tests is 28 px wide and 45 px high.
        f64 heroX, heroBottom;
        bool triggers;
    };
    const Case cases[] = {
        {300, 319, true}, {300, 320, false}, {300, 360, false}, // feet above its top, level, below
        {277, 200, true}, {276, 200, false},                    // 31 and 32 px left of it
        {383, 200, true}, {384, 200, false},                    // 31 and 32 px right of it
    };
    for (const Case& c : cases) {
        // A new dart for each row, so a trigger from one row cannot carry over to the next.
        DartBlock d(320, 320, CONTACT_HAZARD, SLOT, 0);
        EXPECT_EQ(d.x, 336);
        EXPECT_EQ(d.y, 320);
        // PutHero takes the top-left corner: feet at 319 give a top of 274, one pixel clear of the
        // dart's top at 320.
        PutHero(c.heroX, c.heroBottom - 45);
        Pass(d);
        EXPECT_EQ(d.triggered, c.triggers) << c.heroX << "," << c.heroBottom;
    }
}

TEST_F(Guns, SideDartsTriggerWhenTheHeroIsLevelAndWhollyOnTheirSide) {
    // Code 104 (right) and 106 (left) on cell (320, 320): boxes at (336, 336) and (320, 336).
    DartBlock right(320, 320, CONTACT_HAZARD, SLOT, 1);
    DartBlock left(320, 320, CONTACT_HAZARD, SLOT, 3);
    EXPECT_EQ(right.x, 336);
    EXPECT_EQ(right.y, 336);
    EXPECT_EQ(left.x, 320);
    EXPECT_EQ(left.y, 336);
    // The right dart's box ends at 336 + 16 = 352, so 353 is just clear of it.
    PutHero(353, 320); // right of the right dart's box, level with it
    Pass(right);
    Pass(left);
    EXPECT_EQ(right.triggered, 1);
    EXPECT_EQ(left.triggered, 0);
    // 291 + 28 = 319, one pixel short of the left dart's edge at 320.
    PutHero(291, 320); // wholly left of the left dart: its right edge at 319
    Pass(left);
    EXPECT_EQ(left.triggered, 1);
    DartBlock down(320, 320, CONTACT_HAZARD, SLOT, 2);
    // The downward dart's box spans y 336 to 352, so a hero top of 353 is just below it, while his
    // x range of 330 to 358 covers the dart's.
    PutHero(330, 353); // wholly below
    Pass(down);
    EXPECT_EQ(down.triggered, 1);
}

TEST_F(Guns, ADartShakesFor19TicksThenFliesAndBurstsOnTheCeilingWithoutPoints) {
    tile_area::FillRow(2, 100); // a ceiling with its bottom at y = 96
    auto* d = objects::Place(SLOT, new DartBlock(320, 320, CONTACT_HAZARD, SLOT, 0));
    // Feet at 145 and an x range that covers the dart's: the very first pass triggers it and
    // already counts towards the shake.
    PutHero(330, 100);
    // The offset follows the whole ticks elapsed: passes end at 0.9375, 1.875, 2.8125, 3.75 and so
    // on, giving steps 0, 1, 2, 3, and the pattern starts again at step 5.
    const int shakes[] = {0, 1, 2, -2, -1, 0, 1};
    for (int s : shakes) {
        Pass(*d);
        EXPECT_EQ(d->jitterX, s);
        EXPECT_EQ(d->jitterY, 0);
        EXPECT_EQ(d->x, 336); // it stays in place while it shakes
    }
    Pass(*d, 13); // 20 passes: 18.75 ticks
    EXPECT_EQ(d->launched, 0);
    Pass(*d); // 19.6875: away
    EXPECT_EQ(d->launched, 1);
    EXPECT_EQ(d->jitterX, 0);
    EXPECT_EQ(Played(SND_ACT_WAV14), 1);
    // The launching pass already accelerates: 700 px/s² over 1/64 s.
    EXPECT_DOUBLE_EQ(d->vy, -700.0 / 64);
    const u32 score = g_score;
    int passes = 0;
    while (!g_spawnTable[SLOT].defeated && passes < 200) {
        Pass(*d);
        ++passes;
        EXPECT_GE(d->vy, -1000);
    }
    ASSERT_EQ(g_spawnTable[SLOT].defeated, 1);
    // The dart ends flush with the ceiling's underside, not inside the tile.
    EXPECT_EQ(i32(d->y), 96);
    // Bursting on a tile leaves the score alone, unlike a hit by the hero, which pays 100.
    EXPECT_EQ(g_score, score);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT).size(), 1u);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT)[0].x, 344);
}

TEST_F(Guns, TheHerosHitsDestroyADartForPointsAndCreatureShotsPassThrough) {
    // Both point down and share the box (336, 336); variants from 4 up are the returning kind,
    // which explodes instead of showing the plain defeat effect.
    for (i32 variant : {2, 6}) {
        auto* d = objects::Place(SLOT, new DartBlock(320, 320, CONTACT_HAZARD, SLOT, variant));
        const u32 score = g_score;
        EXPECT_EQ(d->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
        EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
        // Even a hit of 0 damage destroys it: the source of the hit decides, not its strength.
        EXPECT_EQ(d->TakeHit(0, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
        // A second hit still reports HIT_DESTROYED but must add neither points nor another effect,
        // as the checks below confirm.
        EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED); // the same pass: once
        EXPECT_EQ(g_score, score + 100);
        const int effect = variant >= 4 ? EFFECT_EXPLOSION : EFFECT_DEFEAT;
        ASSERT_EQ(EffectsOf(effect).size(), 1u);
        EXPECT_EQ(EffectsOf(effect)[0].x, 344);
        EXPECT_EQ(EffectsOf(effect)[0].y, 344);
        DeleteAllActors();
        // Old effects must go, or the next variant's count of one would include them.
        for (Effect& e : g_effects) e = Effect{};
    }
}

TEST_F(Guns, AReturningDartPassesTheHeroTurnsBackOnceBrakesAndComesBack) {
    // Code 108 (right, returning) on cell (160, 320): box (176, 336).
    auto* d = objects::Place(SLOT, new DartBlock(160, 320, CONTACT_HAZARD, SLOT, 5));
    PutHero(300, 320); // centre x 314
    // The same 21 passes as for a plain dart: 20 end at 18.75 ticks, the 21st at 19.6875.
    Pass(*d, 21);
    ASSERT_EQ(d->launched, 1);
    std::vector<f64> xs{d->x};
    while (!d->turned && xs.size() < 200) {
        Pass(*d);
        xs.push_back(d->x);
    }
    ASSERT_EQ(d->turned, 1);
    // Turning adds 2 to the variant, so the returning right dart (5) becomes the returning left
    // one (7).
    EXPECT_EQ(d->variant, 7);
    // It turned in the first pass that began with its centre past 314, jumping back 16 px.
    ASSERT_GE(xs.size(), 3u);
    // The last entry was stored after the turn and its jump, so the turning pass began at the one
    // before it; half the dart's width, 8, gives the centre.
    EXPECT_GT(xs[xs.size() - 2] + 8, 314);
    EXPECT_LE(xs[xs.size() - 3] + 8, 314);
    ASSERT_EQ(EffectsOf(EFFECT_FLASH).size(), 1u);
    const f64 vx = d->vx;
    EXPECT_GT(vx, 0); // its speed is kept
    Pass(*d);
    // Facing left while still moving right, it slows by 17.1875 px/s a pass; once the speed is
    // negative the usual 700 px/s² applies again.
    EXPECT_DOUBLE_EQ(d->vx, vx - 1100.0 / 64); // braking hard
    while (d->vx > 0) Pass(*d);
    // The loop can stop at exactly 0, so one more pass makes sure the speed is negative before its
    // sign is checked.
    Pass(*d);
    EXPECT_DOUBLE_EQ(d->vx < 0 ? -1.0 : 1.0, -1.0);
    const f64 before = d->vx;
    Pass(*d);
    EXPECT_DOUBLE_EQ(d->vx, before - 700.0 / 64); // flying left now
    PutHero(0, 320);                              // passed again: no second turn
    Pass(*d, 5);
    EXPECT_EQ(d->variant, 7);
    EXPECT_EQ(EffectsOf(EFFECT_FLASH).size(), 1u);
}

TEST_F(Guns, DartsDrawTheirDirectionAndReturningDartsBlinkInFlight) {
    struct Case {
        i32 variant;
        u8 launched;
        f64 blink;
        // The source corner in the picture, then the drawing offset from the box. Right and down
        // darts sit in the far half of their cell, so 16 px are taken off to draw from the cell's
        // edge.
        int left, top, dx, dy;
    };
    const Case cases[] = {
        {0, 0, 0, 8, 384, 0, 0}, {1, 0, 0, 0, 424, -16, 0}, {2, 0, 0, 8, 448, 0, -16},
        {3, 0, 0, 0, 488, 0, 0}, {4, 0, 0, 8, 384, 0, 0},   {4, 1, 6.9, 40, 384, 0, 0},
        {4, 1, 7, 8, 384, 0, 0}, {7, 1, 14, 32, 488, 0, 0}, {0, 1, 1, 8, 384, 0, 0},
    };
    for (const Case& c : cases) {
        DartBlock d(320, 320, CONTACT_HAZARD, SLOT, c.variant);
        d.launched = c.launched;
        // In flight a returning dart switches frames every 7 ticks, starting with the one 32 px to
        // the right: 6.9 gives 8 + 32 = 40, 7 gives 8, and 14 gives 0 + 32 for the left dart.
        // Plain darts ignore this timer.
        d.blinkTicks = c.blink;
        const auto drawn = DrawnBy(d);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].rect.left, c.left) << c.variant << " " << c.blink;
        EXPECT_EQ(drawn[0].rect.top, c.top);
        EXPECT_EQ(WorldX(drawn[0]), i32(d.x) + c.dx);
        EXPECT_EQ(WorldY(drawn[0]), i32(d.y) + c.dy);
    }
    DartBlock shaking(320, 320, CONTACT_HAZARD, SLOT, 0);
    shaking.jitterX = -2;
    EXPECT_EQ(WorldX(DrawnBy(shaking)[0]), 334);
}

TEST_F(Guns, TheTurretAimsUpLevelOrDownAtTheHeroAndAlwaysFiresToItsSide) {
    // Code 111 (fires left) on cell (320, 224): box (344, 232), centre (348, 240).
    struct Case {
        f64 heroCX, heroCY;
        i32 aim;
    };
    // From the centre (348, 240), a hero at y 189 is 51 px up over 100 across, a slope of 0.51, so
    // the aim is up; at 191 it is 0.49 and stays level.
    const Case cases[] = {
        {248, 189, -1}, {248, 191, 0}, {248, 289, 0}, {248, 291, 1}, // 100 px away: slope 0.5 each way
        {448, 100, -1},                                              // above and to its right: still up
        {348, 240, -1}, // on its centre: both offsets become 0.0001, a slope of 1
        {348, 200, -1},
    };
    for (const Case& c : cases) {
        WallTurret t(320, 224, CONTACT_PLATFORM, SLOT, 0);
        EXPECT_EQ(t.x, 344);
        EXPECT_EQ(t.y, 232);
        g_playerCenterX = c.heroCX;
        g_playerCenterY = c.heroCY;
        Pass(t);
        EXPECT_EQ(t.aim, c.aim) << c.heroCX << "," << c.heroCY;
    }
    WallTurret right(320, 224, CONTACT_PLATFORM, SLOT, 1);
    EXPECT_EQ(right.x, 320);
    EXPECT_EQ(right.facingRight, 1);
    EXPECT_EQ(right.rapidFire, 0);
    WallTurret rapid(320, 224, CONTACT_PLATFORM, SLOT, 3);
    EXPECT_EQ(rapid.facingRight, 1);
    EXPECT_EQ(rapid.rapidFire, 1);
    // The starting timer is checked as a range, not a value; below 0 it delays the first burst by
    // up to 30 ticks.
    EXPECT_GE(rapid.stateTicks, -30);
    EXPECT_LE(rapid.stateTicks, 0);
}

TEST_F(Guns, ANormalTurretFiresThreeShotsABurstAtJustAbove15_29And43) {
    WallTurret t(320, 224, CONTACT_PLATFORM, SLOT, 0);
    g_playerCenterX = 100;
    g_playerCenterY = 240; // level, to the left
    t.stateTicks = 119.5;
    Pass(t); // 120.4375: the burst begins
    EXPECT_EQ(t.firing, 1);
    // The timer restarts from 0, dropping the 0.4375 left over, so shot times count from the pass
    // that began the burst.
    EXPECT_EQ(t.stateTicks, 0);
    EXPECT_EQ(t.barrelLit, 1);
    std::vector<int> firedAt;
    for (int pass = 1; pass <= 70; ++pass) {
        const i32 before = t.shotCount;
        Pass(t);
        if (t.shotCount > before) firedAt.push_back(pass);
    }
    // The limits are strict: pass 16 ends at exactly 15 ticks and does not fire, pass 17 does.
    EXPECT_EQ(firedAt, (std::vector<int>{17, 31, 46})); // 15.9375, 29.0625, 43.125 ticks
    EXPECT_EQ(t.firing, 0);                             // ended above 57
    const auto shots = ShotsOf<EnergyBallShot>();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0]->owner, 0);
    EXPECT_EQ(shots[0]->vx, -210);
    EXPECT_EQ(shots[0]->vy, 0);
    // Adding 6 turns the shot's corner into its centre, which lies on the muzzle 26 px left of the
    // box.
    EXPECT_EQ(shots[0]->x + 6, 344 - 26);
    EXPECT_EQ(shots[0]->y + 6, 232 + 8);
    ASSERT_EQ(EffectsOf(EFFECT_MUZZLE_FLASH).size(), 3u);
    EXPECT_EQ(EffectsOf(EFFECT_MUZZLE_FLASH)[0].x, 318);
}

TEST_F(Guns, AfterALongFrameTheTurretCatchesUpOneShotAPass) {
    WallTurret t(320, 224, CONTACT_PLATFORM, SLOT, 0);
    g_playerCenterX = 100;
    g_playerCenterY = 240;
    t.stateTicks = 121;
    // This pass only begins the burst and sets the timer to 0.
    Pass(t);
    g_frameSeconds = 0.5f; // 30 ticks at once: two shots are due
    Pass(t);
    // At 30 ticks both the 15 and the 29 limit have passed, but a pass fires at most one shot; the
    // second follows at 30.9375, and the third has to wait for 43.
    EXPECT_EQ(t.shotCount, 1);
    g_frameSeconds = 1.0f / 64;
    Pass(t);
    EXPECT_EQ(t.shotCount, 2);
    Pass(t);
    EXPECT_EQ(t.shotCount, 2);
}

TEST_F(Guns, TurretMuzzlesAndSpeedsByAimSideAndRapidFire) {
    struct Case {
        i32 variant, aim;
        int mx, my; // the muzzle from the box's corner
        f64 vx, vy;
        int effect;
    };
    // Left turrets' boxes at (344, 232), right turrets' at (320, 232); the box is 8 wide.
    const Case cases[] = {
        {0, -1, -16, -15, -150, -150, EFFECT_MUZZLE_FLASH},
        {0, 1, -16, 31, -150, 150, EFFECT_MUZZLE_FLASH},
        {1, -1, 24, -15, 150, -150, EFFECT_MUZZLE_FLASH},
        {1, 0, 34, 8, 210, 0, EFFECT_MUZZLE_FLASH},
        {1, 1, 24, 31, 150, 150, EFFECT_MUZZLE_FLASH},
        {2, 0, -26, 8, -560, 0, EFFECT_MUZZLE_FLASH_SHORT},
        {3, -1, 24, -15, 400, -400, EFFECT_MUZZLE_FLASH_SHORT},
        {3, 1, 24, 31, 400, 400, EFFECT_MUZZLE_FLASH_SHORT},
    };
    for (const Case& c : cases) {
        DeleteAllShots();
        for (Effect& e : g_effects) e = Effect{};
        WallTurret t(320, 224, CONTACT_PLATFORM, SLOT, c.variant);
        // Aim is written and FireShot called directly, so neither the hero's place nor the burst
        // timer plays a part.
        t.aim = c.aim;
        t.FireShot();
        EXPECT_EQ(t.shotCount, 1);
        EXPECT_EQ(t.barrelLit, 0);
        EXPECT_EQ(t.reloadTicks, c.variant >= 2 ? 0.5 : 9);
        const auto shots = ShotsOf<EnergyBallShot>();
        ASSERT_EQ(shots.size(), 1u) << c.variant << " " << c.aim;
        EXPECT_EQ(shots[0]->x + 6, t.x + c.mx) << c.variant << " " << c.aim;
        EXPECT_EQ(shots[0]->y + 6, t.y + c.my);
        // Diagonal shots carry the speed on both axes: 150 each way is about 212 px/s, close to
        // the level 210, and 400 each way is about 566, close to 560.
        EXPECT_EQ(shots[0]->vx, c.vx);
        EXPECT_EQ(shots[0]->vy, c.vy);
        EXPECT_EQ(EffectsOf(c.effect).size(), 1u);
    }
}

TEST_F(Guns, ARapidTurretFiresTwentyShotsThreeTicksApart) {
    WallTurret t(320, 224, CONTACT_PLATFORM, SLOT, 2);
    g_playerCenterX = 100;
    g_playerCenterY = 240;
    t.stateTicks = 160.5;
    Pass(t);
    ASSERT_EQ(t.firing, 1);
    int passes = 0;
    while (t.firing && passes < 200) {
        Pass(t);
        ++passes;
    }
    EXPECT_EQ(ShotsOf<EnergyBallShot>().size(), 20u);
    // 80 passes make exactly 75 ticks, which is not yet above the limit; the 81st ends at 75.9375.
    EXPECT_EQ(passes, 81); // ended in the first pass above 75 ticks
}

TEST_F(Guns, TurretsAreDestroyedByTheHeroAndDrawTheirBarrel) {
    auto* t = objects::Place(SLOT, new WallTurret(320, 224, CONTACT_PLATFORM, SLOT, 1));
    const u32 score = g_score;
    EXPECT_EQ(t->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(t->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_score, score + 100);
    ASSERT_EQ(EffectsOf(EFFECT_EXPLOSION).size(), 1u);
    // The box's centre: 320 + 4 and 232 + 8.
    EXPECT_EQ(EffectsOf(EFFECT_EXPLOSION)[0].x, 324);
    EXPECT_EQ(EffectsOf(EFFECT_EXPLOSION)[0].y, 240);
    struct Case {
        i32 variant, aim;
        u8 lit;
        // The picture's column depends on the side and moves 32 px right when the barrel is lit;
        // its row moves 48 px down for each step of aim. Left turrets draw 24 px left of their
        // box, back at the cell's edge.
        int left, top, dx;
    };
    for (const Case& c : {Case{0, -1, 0, 224, 0, -24}, Case{0, 0, 1, 256, 48, -24}, Case{1, 1, 0, 288, 96, 0},
                          Case{1, 0, 1, 320, 48, 0}}) {
        WallTurret w(320, 224, CONTACT_PLATFORM, SLOT, c.variant);
        w.aim = c.aim;
        w.barrelLit = c.lit;
        const auto drawn = DrawnBy(w);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_TRUE(SameRect(drawn[0].rect, c.left, c.top, c.left + 32, c.top + 48));
        EXPECT_EQ(WorldX(drawn[0]), i32(w.x) + c.dx);
        EXPECT_EQ(WorldY(drawn[0]), 216);
    }
}

TEST_F(Guns, TheCannonFiresAFlameAtTheHerosCentreEvery48Ticks) {
    // On cell (320, 224): box (324, 229), centre (336, 241).
    AimedCannon c(320, 224, CONTACT_PLATFORM, SLOT);
    EXPECT_EQ(c.x, 324);
    EXPECT_EQ(c.y, 229);
    EXPECT_EQ(c.TakeHit(5, SOURCE_PLAYER_SHOT), HIT_SOLID);
    // The offsets 300 and -400 make a distance of 500, so the direction is exactly (0.6, -0.8) and
    // the flame's 170 px/s splits into 102 and -136.
    g_playerCenterX = 336 + 300;
    g_playerCenterY = 241 - 400;
    Pass(c, 51); // 47.8125 ticks
    EXPECT_TRUE(ShotsOf<CannonFlameShot>().empty());
    Pass(c); // 48.75
    auto flames = ShotsOf<CannonFlameShot>();
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_EQ(flames[0]->x + 14, 336);
    EXPECT_EQ(flames[0]->y + 14, 241);
    EXPECT_DOUBLE_EQ(flames[0]->vx, 170 * 0.6);
    EXPECT_DOUBLE_EQ(flames[0]->vy, -170 * 0.8);
    EXPECT_EQ(flames[0]->owner, 0);
    EXPECT_EQ(c.fireTicks, 0);
    // The timer went back to 0 rather than keeping the 0.75 over, so the next flame again takes
    // the full 52 passes.
    Pass(c, 52);
    EXPECT_EQ(ShotsOf<CannonFlameShot>().size(), 2u);
    // Straight below it: dx 0 becomes a tiny positive step, the flame goes straight down.
    g_playerCenterX = 336;
    g_playerCenterY = 241 + 100;
    Pass(c, 52);
    // The list is a copy taken earlier and must be fetched again to include the new flame.
    flames = ShotsOf<CannonFlameShot>();
    ASSERT_EQ(flames.size(), 3u);
    EXPECT_NEAR(flames[2]->vx, 0, 1e-4);
    EXPECT_NEAR(flames[2]->vy, 170, 1e-9);
    // Its frames follow its own timer.
    c.animTicks = 1.9;
    EXPECT_EQ(DrawnBy(c)[0].rect.top, 384);
    c.animTicks = 2;
    EXPECT_EQ(DrawnBy(c)[0].rect.top, 416);
    EXPECT_EQ(WorldX(DrawnBy(c)[0]), 320);
}

TEST_F(Guns, TheFountainSpraysTenFireballsAndStartsAgainAtARandomPhase) {
    FireFountain f(320, 320, CONTACT_NONE, SLOT);
    EXPECT_GE(f.stateTicks, 0);
    EXPECT_LE(f.stateTicks, 100);
    EXPECT_TRUE(DrawnBy(f).empty());
    EXPECT_EQ(f.TakeHit(3, SOURCE_PLAYER_ATTACK), HIT_IGNORED);
    f.stateTicks = 149.5;
    Pass(f); // 150.4375: the first
    auto balls = ShotsOf<FireballShot>();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0]->x + 14, 336);
    EXPECT_EQ(balls[0]->y + 14, 352);
    // Launch speeds vary from ball to ball, so ranges are checked: 720 to 740 px/s upwards and at
    // most 10 sideways.
    EXPECT_LE(balls[0]->vy, -720);
    EXPECT_GE(balls[0]->vy, -740);
    EXPECT_LE(std::fabs(balls[0]->vx), 10);
    // A long frame: several are due, one comes a pass.
    g_frameSeconds = 1.0f;
    Pass(f); // 210.4375
    EXPECT_EQ(f.shotCount, 2);
    g_frameSeconds = 1.0f / 64;
    // One ball a pass makes up the backlog, and the later ones come as they fall due; the count
    // then holds at 10 until the spray ends.
    Pass(f, 35);                // 243.25 ticks
    EXPECT_EQ(f.shotCount, 10); // and no more
    EXPECT_EQ(ShotsOf<FireballShot>().size(), 10u);
    int passes = 0;
    // A shot count back at 0 marks the end of the spray: seven passes from 243.25 reach 249.8125,
    // the eighth 250.75.
    while (f.shotCount != 0 && passes < 20) {
        Pass(f);
        ++passes;
    }
    EXPECT_EQ(passes, 8);          // the first pass above 250
    EXPECT_GE(f.stateTicks, -100); // the next spray is set 100 to 250 ticks away
    EXPECT_LE(f.stateTicks, 50);
    // Starting again only resets the count and timer; no ball leaves in that pass.
    EXPECT_EQ(ShotsOf<FireballShot>().size(), 10u);
}

} // namespace
