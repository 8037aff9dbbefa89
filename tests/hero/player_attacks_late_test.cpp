// The motions of forms 14 to 24, pass by pass at 1/64 s (0.9375 ticks a pass).
#include <cmath>

#include "hero/attack_fixture.h"
#include "platform/asset_manifest.h"

using namespace attacks;

namespace {

using LateMotion = AttackTest;

// Steps each motion at 0.9375 ticks a pass and brackets its limits between two neighbouring
// passes, reading the results from the shot requests, the effects, the sounds and the hero's
// globals. Start puts the current form into its motion, at a given sub-state where one is passed,
// so a test can enter a later stage directly. Here the motion ends at 36 passes, as 35 give just
// 32.8125 ticks. A press during it fires and sets the timer back to 0, so a full 36 passes follow
// again.
TEST_F(LateMotion, ArmyManiacRefiresOnEveryPressAndEndsAfter33Ticks) {
    Become(FORM_ARMY_MANIAC);
    Start();
    EXPECT_EQ(PassesToEnd(), 36); // 33.75 ticks
    EXPECT_TRUE(g_shotRequests.empty());

    Start();
    Pass(9);
    g_buttonPressed[BUTTON_ATTACK] = 1;
    // The cursor is read before the pass, so EffectsSince returns just what this shot spawned.
    const u32 effects = g_effectCursor;
    Pass();
    g_buttonPressed[BUTTON_ATTACK] = 0;
    EXPECT_EQ(g_actionTicks, 0); // restarted
    ASSERT_EQ(g_shotRequests.size(), 1u);
    const ShotRequest& s = g_shotRequests[0];
    EXPECT_EQ(s.type, SHOT_BULLET);
    EXPECT_EQ(s.x, 320 + 50);
    EXPECT_EQ(s.y, i32(g_playerY) + 22);
    EXPECT_EQ(s.vx, 800);
    EXPECT_EQ(s.vy, 0);
    const std::vector<SpawnedEffect> fx = {{EFFECT_MUZZLE_BLAST_B, s.x - 6, s.y - 3},
                                           {EFFECT_MUZZLE_FLASH, s.x, s.y}};
    EXPECT_EQ(EffectsSince(effects), fx);
    EXPECT_EQ(PassesToEnd(), 36);

    // In the air facing left, from the raised gun; the refire keeps the upward speed.
    InTheAir(-300);
    g_playerFacing = 0;
    Start();
    g_buttonPressed[BUTTON_ATTACK] = 1;
    const u32 effects2 = g_effectCursor;
    Pass();
    ASSERT_EQ(g_shotRequests.size(), 2u);
    const ShotRequest& a = g_shotRequests[1];
    EXPECT_EQ(a.x, 320 - 26);
    EXPECT_EQ(a.y, i32(g_playerY) + 17);
    EXPECT_EQ(a.vx, -800);
    // Facing left mirrors the blast's x offset from -6 to +6, and the raised gun uses the other
    // blast effect.
    EXPECT_EQ(EffectsSince(effects2)[0], (SpawnedEffect{EFFECT_MUZZLE_BLAST_A, a.x + 6, a.y - 3}));
    EXPECT_DOUBLE_EQ(g_playerVY, -300 + g_gravity * DT);
}

TEST_F(LateMotion, RunePrincessSpinsWhileHeldAndThrowsASaberByHerCharge) {
    Become(FORM_RUNE_PRINCESS);
    Start(0);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass();
    // The spin runs on the ticks so far plus 30, the same sum that sets the saber's speed on
    // release.
    EXPECT_DOUBLE_EQ(g_spinTicks, (TICKS_PER_PASS + 30) * DT * 0.8);
    // Both directions held: right wins.
    g_playerFacing = 0;
    g_buttonHeld[BUTTON_LEFT] = g_buttonHeld[BUTTON_RIGHT] = 1;
    Pass(9); // 9.375 ticks
    EXPECT_EQ(g_playerFacing, 1);
    g_buttonHeld[BUTTON_LEFT] = g_buttonHeld[BUTTON_RIGHT] = 0;
    // An attack is started by hand here so that the count of 0 active boxes after the throw shows
    // that the release takes them down.
    StartPlayerAttack(6);
    g_buttonHeld[BUTTON_ATTACK] = 0;
    Pass(); // released at 10.3125: a level-1 saber, silently
    ASSERT_EQ(g_shotRequests.size(), 1u);
    const ShotRequest& s = g_shotRequests[0];
    EXPECT_EQ(s.type, SHOT_RUNE_SABER);
    EXPECT_EQ(s.x, 320 + 10);
    EXPECT_EQ(s.y, i32(g_playerY) - 16);
    // Eleven passes are 10.3125 ticks, so the speed is (10.3125 + 30) * 3.5 = 141.09375.
    EXPECT_DOUBLE_EQ(s.vx, (11 * TICKS_PER_PASS + 30) * 3.5);
    EXPECT_EQ(s.vy, 250);
    EXPECT_EQ(s.extra, 1);
    EXPECT_EQ(Played(SND_BOOM_A), 0);
    EXPECT_EQ(g_formSubState, 1);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(ActiveBoxes(), 0);
    EXPECT_EQ(PassesToEnd(), 22); // 20.625 ticks
    EXPECT_EQ(g_formSubState, 0);
}

TEST_F(LateMotion, RunePrincessThrowsByHerselfAfter180TicksAtLevel4) {
    Become(FORM_RUNE_PRINCESS);
    g_playerFacing = 0;
    Start(0);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    // 192 * 0.9375 is exactly 180, and the throw comes only above it, at pass 193 with 180.9375
    // ticks. Facing left, the speed is then -(180.9375 + 30) * 3.5 = -738.28125.
    Pass(192); // 180 ticks: still spinning
    EXPECT_TRUE(g_shotRequests.empty());
    Pass();
    ASSERT_EQ(g_shotRequests.size(), 1u);
    EXPECT_EQ(g_shotRequests[0].extra, 4);
    EXPECT_DOUBLE_EQ(g_shotRequests[0].vx, -(193 * TICKS_PER_PASS + 30) * 3.5);
    EXPECT_EQ(Played(SND_BOOM_A), 1);
    // The levels by the ticks of the spin: up to 60, 120, 180.
    struct Case {
        // The pairs sit on either side of a limit: 64 passes are exactly 60 ticks and still level
        // 1, 65 are 60.9375 and level 2; 128 are exactly 120 and level 2, 129 are 120.9375 and
        // level 3.
        int passes, level;
    } cases[] = {{64, 1}, {65, 2}, {128, 2}, {129, 3}};
    for (const Case& c : cases) {
        g_shotRequests.clear();
        Start(0);
        g_buttonHeld[BUTTON_ATTACK] = 1;
        // The pass that sees the release adds its own ticks before the level is chosen, so one
        // pass fewer is held.
        Pass(c.passes - 1);
        g_buttonHeld[BUTTON_ATTACK] = 0;
        Pass();
        ASSERT_EQ(g_shotRequests.size(), 1u) << c.passes;
        EXPECT_EQ(g_shotRequests[0].extra, c.level) << c.passes;
    }
}

TEST_F(LateMotion, PersianKnightSlashesAndAFullChargeThrusts) {
    Become(FORM_PERSIAN_KNIGHT);
    Start(0);
    Pass(16); // 15 ticks
    EXPECT_EQ(g_formSubState, 0);
    Pass(); // without the button the slash ends
    EXPECT_TRUE(Ended());

    Start(0);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    // The same 17th pass that ended the slash above leads into the charge when the button is held,
    // with the timer back at 0.
    Pass(17);
    EXPECT_EQ(g_formSubState, 1);
    EXPECT_EQ(g_actionTicks, 0);
    Pass(37); // 34.6875: not yet full
    EXPECT_EQ(Played(SND_BOOM_A), 0);
    Pass(); // 35.625: full, once
    EXPECT_EQ(Played(SND_BOOM_A), 1);
    // Reaching the full charge lifts the timer by 1000, here to 1035.625. The sound does not
    // repeat in the passes after it.
    EXPECT_DOUBLE_EQ(g_actionTicks, 1000 + 38 * TICKS_PER_PASS);
    Pass(5);
    EXPECT_EQ(Played(SND_BOOM_A), 1);
    g_buttonHeld[BUTTON_ATTACK] = 0;
    Pass();
    EXPECT_EQ(g_formSubState, 2);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(g_crushMode, 1);
    EXPECT_EQ(g_bodyAttackPower, 2);
    EXPECT_EQ(g_attackCounter, 1u);
    EXPECT_EQ(Played(SND_JET2), 1);
    EXPECT_EQ(Played(SND_SWORD_B), 1);
    // The thrust: 1150 px/s forward for at most 15 ticks.
    const f64 x = g_playerX;
    // Sixteen passes are exactly 15 ticks and still thrust, covering 16 * 1150 / 64 = 287.5 px.
    // The 17th goes over the limit and turns the thrust into the slide.
    Pass(16);
    EXPECT_DOUBLE_EQ(g_playerX, x + 16 * 1150 * DT);
    EXPECT_EQ(g_playerVY, 0);
    EXPECT_EQ(g_formSubState, 2);
    Pass();
    EXPECT_EQ(g_formSubState, 3);
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(g_playerVX, 280);
    EXPECT_EQ(g_invulnerable, 1);
    EXPECT_EQ(g_invulnerableTicks, 55);
    // The slide after it brakes at 1050 px/s on the ground and ends after 22 ticks.
    Pass();
    EXPECT_DOUBLE_EQ(g_playerVX, 280 - 1050 * DT);
    // The slide takes 24 passes (22.5 ticks), as 23 give 21.5625. One of them has already run.
    EXPECT_EQ(PassesToEnd(), 24 - 1);
    EXPECT_EQ(g_playerVY, 200);
    EXPECT_EQ(g_formSubState, 0);
}

TEST_F(LateMotion, PersianKnightReleasedDuringTheChargeEndsAndAWallStopsTheThrust) {
    Become(FORM_PERSIAN_KNIGHT);
    Start(1);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    // Thirty passes are 28.125 ticks, short of the full charge, so the release ends the motion
    // instead of thrusting.
    Pass(30);
    g_buttonHeld[BUTTON_ATTACK] = 0;
    Pass();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(g_crushMode, 0);

    g_playerFacing = 0;
    Start(2);
    // Starting at sub-state 2 skips the release that turns crush mode on, so it is set by hand.
    g_crushMode = 1;
    Pass(2);
    // Set after two passes, long before the 15 ticks are up, so the wall alone must be what ends
    // the thrust.
    g_playerTouchLeft = 1;
    Pass();
    EXPECT_EQ(g_formSubState, 3);
    EXPECT_EQ(g_playerVX, -280);
    // In the air the slide hangs and brakes at 700 px/s.
    InTheAir(100);
    Pass();
    // One pass of braking takes 700 / 64 = 10.9375 off the speed, giving -269.0625. The downward
    // speed of 100 is dropped.
    EXPECT_DOUBLE_EQ(g_playerVX, -280 + 700 * DT);
    EXPECT_EQ(g_playerVY, 0);
}

TEST_F(LateMotion, SnowFlowerHoldsItsCloudUpTo100TicksAndThrowsItFasterTheLonger) {
    Become(FORM_SNOW_FLOWER);
    Start();
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass(19);
    g_buttonHeld[BUTTON_ATTACK] = 0;
    EXPECT_EQ(PassesToEnd(), 1);
    ASSERT_EQ(g_shotRequests.size(), 1u);
    EXPECT_EQ(g_shotRequests[0].type, SHOT_SNOW_CLOUD);
    EXPECT_EQ(g_shotRequests[0].x, 320 + 24);
    EXPECT_EQ(g_shotRequests[0].y, i32(g_playerY));
    EXPECT_EQ(g_shotRequests[0].vx, 0);
    // Twenty passes are 18.75 ticks, so the cloud goes up at (18.75 + 100) * 4.12 = 489.25 px/s.
    EXPECT_DOUBLE_EQ(g_shotRequests[0].vy, -(20 * TICKS_PER_PASS + 100) * 4.12);
    EXPECT_EQ(g_shotRequests[0].extra, 1); // its facing

    g_playerFacing = 0;
    Start();
    g_buttonHeld[BUTTON_ATTACK] = 1;
    // At 106 passes the hold is 99.375 ticks, still under 100, so the cloud leaves by itself at
    // the 107th with the button down.
    EXPECT_EQ(PassesToEnd(), 107); // 100.3125 ticks
    EXPECT_DOUBLE_EQ(g_shotRequests[1].vy, -(107 * TICKS_PER_PASS + 100) * 4.12);
    EXPECT_EQ(g_shotRequests[1].extra, 0);
}

TEST_F(LateMotion, KidTankSweepsItsBarrelBeepsAndFiresTowardTheAimPoint) {
    Become(FORM_KID_TANK);
    // As the attack button places the cannon.
    Start(0);
    // One pass turns the barrel by 1.570795 / 64, about 0.0245, so it goes from -0.03 to about
    // -0.0055.
    g_cannonAngle = -0.03;
    g_cannonSweepBack = 1;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass();
    const f64 step = 1.570795 * DT;
    EXPECT_DOUBLE_EQ(g_cannonAngle, -0.03 + step);
    EXPECT_DOUBLE_EQ(g_cannonAimX, 320 + 54 + 128 * std::cos(g_cannonAngle));
    // Screen y grows downward, so the sine is subtracted to make a positive angle point up.
    EXPECT_DOUBLE_EQ(g_cannonAimY, g_playerY + 21 - 128 * std::sin(g_cannonAngle));
    EXPECT_EQ(Played(SND_PI), 1);
    EXPECT_EQ(g_actionTicks, -8);
    // The beep sets the timer to -8, and 9 passes add 8.4375, so it beeps on passes 1, 10 and 19.
    // The next would come on pass 28, one after the 27 run here.
    Pass(26); // a beep whenever the timer passes 0 again: every 9 passes
    EXPECT_EQ(Played(SND_PI), 3);
    // Up to straight up, then down to -0.5 and back.
    g_cannonAngle = 1.570795 - step / 2;
    Pass();
    EXPECT_EQ(g_cannonAngle, 1.570795);
    EXPECT_EQ(g_cannonSweepBack, 0);
    g_cannonAngle = -0.5 + step / 2;
    Pass();
    EXPECT_EQ(g_cannonAngle, -0.5);
    EXPECT_EQ(g_cannonSweepBack, 1);

    g_cannonAngle = 0.5;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass();
    const f64 a = g_cannonAngle;
    g_buttonHeld[BUTTON_ATTACK] = 0;
    const u32 effects = g_effectCursor;
    Pass();
    EXPECT_EQ(g_formSubState, 1);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(g_shakeAmplitude, 1);
    EXPECT_EQ(g_shakeDuration, 8);
    ASSERT_EQ(g_shotRequests.size(), 1u);
    const ShotRequest& s = g_shotRequests[0];
    EXPECT_EQ(s.type, SHOT_CANNON_SHELL);
    EXPECT_EQ(s.x, 320 + 54);
    EXPECT_EQ(s.y, i32(g_playerY) + 21);
    // Toward the aim point 128 px from the barrel's root, at 840 px/s.
    const f64 theta = std::atan2(g_cannonAimY - (g_playerY + 21), g_cannonAimX - (g_playerX + 54));
    EXPECT_NEAR(theta, -a, 0.01); // the root sits a pixel lower after the pass's ground step
    EXPECT_DOUBLE_EQ(s.vx, 840 * std::cos(theta));
    EXPECT_DOUBLE_EQ(s.vy, 840 * std::sin(theta));
    const std::vector<SpawnedEffect> sparkle = {{EFFECT_ICE_SPARKLE, 320 + 54, i32(g_playerY) + 11}};
    EXPECT_EQ(EffectsSince(effects), sparkle);
    // The recoil: 66 px/s backward for 12 ticks.
    const f64 x = g_playerX;
    Pass();
    EXPECT_DOUBLE_EQ(g_playerX, x - 66 * DT);
    // The recoil ends at 13 passes, 12.1875 ticks, and one has run already.
    EXPECT_EQ(PassesToEnd(), 13 - 1);
}

TEST_F(LateMotion, KidTankFacingLeftSweepsBetweenUpAndBehind) {
    Become(FORM_KID_TANK);
    g_playerFacing = 0;
    Start(0);
    // To the left the sweep runs from 1.570795, straight up, to 3.64159, about half a radian below
    // level. The flag's sense is mirrored too: set, it lowers the angle here, where to the right
    // it raises it.
    g_cannonAngle = 3.17159;
    g_cannonSweepBack = 1;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass();
    EXPECT_DOUBLE_EQ(g_cannonAngle, 3.17159 - 1.570795 * DT);
    EXPECT_DOUBLE_EQ(g_cannonAimX, 320 - 14 + 128 * std::cos(g_cannonAngle));
    g_cannonAngle = 1.570795 + 0.001;
    Pass();
    EXPECT_EQ(g_cannonAngle, 1.570795);
    EXPECT_EQ(g_cannonSweepBack, 0);
    g_cannonAngle = 3.64159 - 0.001;
    Pass();
    EXPECT_EQ(g_cannonAngle, 3.64159);
    EXPECT_EQ(g_cannonSweepBack, 1);
    // Aimed straight along a component, that component of the direction is not 0.
    g_buttonHeld[BUTTON_ATTACK] = 0;
    // The aim point is put exactly above the barrel's root, which makes the horizontal difference
    // 0. The direction then gets 0.00001 in its place, and the shell still leaves at almost
    // exactly 840 px/s upward.
    g_cannonAimX = g_playerX - 14;
    g_cannonAimY = g_playerY + 21 - 128;
    Pass();
    EXPECT_EQ(g_cannonDirX, 0.00001);
    EXPECT_EQ(g_shotRequests[0].x, 320 - 14);
    EXPECT_NEAR(g_shotRequests[0].vy, -840, 1e-6);
}

TEST_F(LateMotion, GoldenArmorFiresAnEightShotFanThenChargesWhileHeld) {
    Become(FORM_GOLDEN_ARMOR);
    Start(0);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    // One shot each time the ticks reach 4 per shot fired: passes 1, 5, 9, 13, 18, 22, 26, 30.
    const int firstPasses[8] = {1, 5, 9, 13, 18, 22, 26, 30};
    // The pairs are x and y speeds, each about 800 px/s in length. The fan starts steeply downward
    // and ends level.
    const f64 fan[8][2] = {{273.6, 752}, {400, 692.8}, {514.4, 612.8}, {612.8, 514.4},
                           {692.8, 400}, {752, 273.6}, {788, 139.2},   {800, 0}};
    int pass = 0;
    for (int k = 0; k < 8; ++k) {
        while (pass < firstPasses[k]) {
            Pass();
            ++pass;
        }
        ASSERT_EQ(g_shotRequests.size(), size_t(k + 1)) << "pass " << pass;
        const ShotRequest& s = g_shotRequests[k];
        EXPECT_EQ(s.type, SHOT_BUSTER_GATLING);
        EXPECT_EQ(s.x, 320 + 14);
        EXPECT_EQ(s.y, i32(g_playerY) + 11);
        EXPECT_EQ(s.vx, fan[k][0]);
        EXPECT_EQ(s.vy, fan[k][1]);
    }
    // With the button held the charge follows at once.
    EXPECT_EQ(g_formSubState, 1);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(g_chargeStep, 0u);
    // The charge levels come at 20, 40, 60 and 80 ticks, seen here at passes 22, 43, 65 and 86.
    // Each adds a box and leaves the earlier ones up, so four are active at the end.
    Pass(21); // 19.6875
    EXPECT_EQ(ActiveBoxes(), 0);
    Pass(); // 20.625: the first level's box and its sound
    EXPECT_EQ(ActiveBoxes(), 1);
    EXPECT_EQ(LatestBox().w, 32);
    EXPECT_EQ(Played(SND_RPG_20), 1);
    Pass(21); // 40.3125
    EXPECT_EQ(LatestBox().w, 48);
    Pass(22); // 60.9375
    EXPECT_EQ(LatestBox().w, 56);
    Pass(21); // 80.625
    EXPECT_EQ(LatestBox().w, 64);
    EXPECT_EQ(ActiveBoxes(), 4);
    g_buttonHeld[BUTTON_ATTACK] = 0;
    Pass();
    ASSERT_EQ(g_shotRequests.size(), 9u);
    const ShotRequest& c = g_shotRequests[8];
    EXPECT_EQ(c.type, SHOT_BUSTER_CHARGE);
    EXPECT_EQ(c.x, 320 + 80);
    EXPECT_EQ(c.y, i32(g_playerY) + 32);
    EXPECT_EQ(c.vx, 800);
    EXPECT_EQ(c.vy, 400);
    // The level reached goes along with the shot, and the same pass ends the motion and removes
    // the boxes.
    EXPECT_EQ(c.extra, 4);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(ActiveBoxes(), 0);
}

TEST_F(LateMotion, GoldenArmorReleasedEarlyFiresTheVolleyAndNoChargeWithin20Ticks) {
    Become(FORM_GOLDEN_ARMOR);
    g_playerFacing = 0;
    Start(0);
    // With the button up no charge follows, so the motion ends in the pass of the eighth shot, at
    // 28.125 ticks.
    EXPECT_EQ(PassesToEnd(), 30);
    ASSERT_EQ(g_shotRequests.size(), 8u);
    EXPECT_EQ(g_shotRequests[0].vx, -273.6);

    Start(1);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass(21);
    g_buttonHeld[BUTTON_ATTACK] = 0;
    Pass(); // 20.625 ticks: level 1, from the left side
    ASSERT_EQ(g_shotRequests.size(), 9u);
    EXPECT_EQ(g_shotRequests[8].x, 320 - 40);
    EXPECT_EQ(g_shotRequests[8].vx, -800);
    EXPECT_EQ(g_shotRequests[8].extra, 1);
    Start(1);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    // Twenty held passes and the one of the release make 19.6875 ticks, just short of the first
    // level, so the shot count stays at 9.
    Pass(20);
    g_buttonHeld[BUTTON_ATTACK] = 0;
    Pass(); // 19.6875: nothing
    EXPECT_EQ(g_shotRequests.size(), 9u);
    EXPECT_TRUE(Ended());
}

TEST_F(LateMotion, HologramSphereDashesFor12TicksThenHangsUntil24) {
    Become(FORM_HOLOGRAM_SPHERE);
    InTheAir(200);
    Start();
    g_buttonHeld[BUTTON_RIGHT] = 1;
    Pass(12); // 11.25 ticks
    // Each pass moves 1300 / 64 = 20.3125 px, so twelve make 243.75. The fall of 200 given at the
    // start has no effect, and y stays at 300.
    EXPECT_DOUBLE_EQ(g_playerX, 320 + 12 * 1300 * DT);
    EXPECT_EQ(g_playerY, 300);
    EXPECT_EQ(g_playerVY, 0);
    const u32 effects = g_effectCursor;
    Pass(); // 12.1875: it stops, and the warp shows once
    EXPECT_DOUBLE_EQ(g_playerX, 320 + 12 * 1300 * DT);
    const std::vector<SpawnedEffect> warp = {{EFFECT_WARP_1B, i32(g_playerX) + 14, 300 + 17}};
    EXPECT_EQ(EffectsSince(effects), warp);
    // The hang ends at pass 26, with 24.375 ticks. Thirteen have run.
    EXPECT_EQ(PassesToEnd(), 26 - 13);
    EXPECT_EQ(EffectsSince(effects).size(), 1u);
    EXPECT_EQ(g_chargeStep, 0u);
}

TEST_F(LateMotion, HologramSphereDashesDiagonallyAt910OnEachAxisAndUpByDefault) {
    struct Case {
        bool left, right, up, down;
        f64 dx, dy;
        u32 facing;
    } cases[] = {
        {true, false, true, false, -910, -910, 0}, {true, true, false, true, -910, 910, 0},
        {false, true, true, false, 910, -910, 1},  {false, false, false, true, 0, 1300, 1},
        {false, false, true, true, 0, -1300, 1},   {false, false, false, false, 0, -1300, 1},
    };
    for (const Case& c : cases) {
        Become(FORM_HOLOGRAM_SPHERE);
        InTheAir();
        Start();
        g_buttonHeld[BUTTON_LEFT] = c.left;
        g_buttonHeld[BUTTON_RIGHT] = c.right;
        g_buttonHeld[BUTTON_UP] = c.up;
        g_buttonHeld[BUTTON_DOWN] = c.down;
        Pass();
        EXPECT_DOUBLE_EQ(g_playerX, 320 + c.dx * DT);
        EXPECT_DOUBLE_EQ(g_playerY, 300 + c.dy * DT);
        EXPECT_EQ(g_playerFacing, c.facing);
    }
}

TEST_F(LateMotion, RedDollBreathesAWeavingStreamFor42To200Ticks) {
    Become(FORM_LITTLE_DOLL_RED);
    Start();
    g_playerVX = 0;
    EXPECT_EQ(PassesToEnd(), 45); // a tap breathes 42 ticks: 42.1875 at the 45th pass
    // A puff each time the ticks reach 5 per puff: at t 0.9375, 5.625, 10.3125, ...
    EXPECT_EQ(g_shotRequests.size(), 9u);
    const ShotRequest& first = g_shotRequests[0];
    const f64 t = TICKS_PER_PASS;
    EXPECT_EQ(first.type, SHOT_PETIT_BREATH);
    EXPECT_EQ(first.x, 320 + 8);
    EXPECT_DOUBLE_EQ(first.vx, 200 - 0.8 * t);
    // The sine makes the stream weave, and the factor 225 / (t + 225) narrows it as the breath
    // goes on.
    EXPECT_DOUBLE_EQ(first.vy, -90 * 225 * std::sin(t / 10) / (t + 225));
    const f64 t2 = 6 * TICKS_PER_PASS;
    EXPECT_DOUBLE_EQ(g_shotRequests[1].vy, -90 * 225 * std::sin(t2 / 10) / (t2 + 225));

    g_shotRequests.clear();
    g_playerFacing = 0;
    g_playerVX = -90;
    Start();
    g_buttonHeld[BUTTON_ATTACK] = 1;
    EXPECT_EQ(PassesToEnd(), 214); // 200.625 ticks
    // On the ground the doll slides to a stop; the first puff carries its speed.
    EXPECT_DOUBLE_EQ(g_shotRequests[0].vx, (-90 + 2 * g_groundBrake * DT) / 1.5 - 200 + 0.8 * t);
    // The 40th puff is due at 195 ticks. The one due at 200 does not come, as the breath ends in
    // the pass that reaches 200.625.
    EXPECT_EQ(g_shotRequests.size(), 40u); // t/5 reaches 0 .. 39 below 200 ticks
}

TEST_F(LateMotion, BlueDollSpraysAStarOfThreeCrystalsTurningEachVolley) {
    Become(FORM_LITTLE_DOLL_BLUE);
    Start();
    Pass();
    ASSERT_EQ(g_shotRequests.size(), 3u);
    const f64 v = 200 - TICKS_PER_PASS / 2.4;
    // The three directions lie 120 degrees apart, with 0.866 and 0.5 as the sine and cosine of 60
    // degrees: one straight up, two downward to the sides.
    const f64 odd[3][2] = {{0, -v}, {0.866 * v, 0.5 * v}, {-0.866 * v, 0.5 * v}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_shotRequests[i].type, SHOT_PETIT_FREEZE);
        EXPECT_EQ(g_shotRequests[i].x, 320 + 8);
        EXPECT_EQ(g_shotRequests[i].y, i32(g_playerY) + 18);
        EXPECT_DOUBLE_EQ(g_shotRequests[i].vx, odd[i][0]);
        EXPECT_DOUBLE_EQ(g_shotRequests[i].vy, odd[i][1]);
    }
    EXPECT_EQ(Played(SND_ACT_WAV21), 1);
    Pass(7); // 7.5 ticks: the second volley
    ASSERT_EQ(g_shotRequests.size(), 6u);
    const f64 v2 = 200 - 8 * TICKS_PER_PASS / 2.4;
    // The second volley is the first turned over: one crystal straight down, the others upward to
    // the sides. Its speed has dropped to 200 - 7.5 / 2.4 = 196.875.
    EXPECT_DOUBLE_EQ(g_shotRequests[3].vy, v2);
    EXPECT_DOUBLE_EQ(g_shotRequests[4].vx, 0.866 * v2);
    EXPECT_DOUBLE_EQ(g_shotRequests[4].vy, -0.5 * v2);
    // A tap sprays for 28 ticks.
    EXPECT_EQ(PassesToEnd(), 30 - 8);
    // Four volleys of three crystals fit into the 30 passes, 28.125 ticks, of a tap.
    EXPECT_EQ(g_shotRequests.size(), 12u);
}

} // namespace
