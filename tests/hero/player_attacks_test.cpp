// The motion step: its timers, the ordinary physics, the knock-back, and the motions of forms 2 to
// 12, pass by pass at 1/64 s (0.9375 ticks a pass).
#include <cmath>

#include "hero/attack_fixture.h"
#include "platform/asset_manifest.h"

using namespace attacks;

namespace {

using Motion = AttackTest;

TEST_F(Motion, TheKnockBackPushesBackAt65AndEndsAfter30Ticks) {
    Become(FORM_DEVIL_KID);
    InTheAir(-100);
    g_playerActing = 1;
    g_playerHurt = 1;
    g_walkAnimTicks = 7;
    g_jumpHeld = 1;
    Pass();
    EXPECT_DOUBLE_EQ(g_playerX, 320 - 65 * DT); // facing right, pushed left
    EXPECT_EQ(g_playerVY, 0);                   // an upward speed becomes 0
    EXPECT_EQ(g_walkAnimTicks, 0);
    EXPECT_EQ(g_jumpHeld, 0);
    Pass(31); // 30 ticks
    EXPECT_EQ(g_playerHurt, 1);
    Pass();
    EXPECT_EQ(g_playerHurt, 0);
    EXPECT_EQ(g_playerActing, 0);
    EXPECT_EQ(g_actionTicks, 0);

    // Facing left he is pushed right; with Piko's gravity up a downward speed becomes 0.
    Become(FORM_PIKO);
    InTheAir(50);
    g_gravityNormal = 0;
    g_playerFacing = 0;
    g_playerActing = 1;
    g_playerHurt = 1;
    Pass();
    EXPECT_DOUBLE_EQ(g_playerX, 320 + 65 * DT);
    EXPECT_EQ(g_playerVY, 0);
}

TEST_F(Motion, OnTheGroundAMotionCannotSteerAndSlidesToAStopAtTwiceTheBraking) {
    Become(FORM_SPRING_HOPPER);
    Start();
    g_playerFacing = 0;
    g_playerVX = 200;
    g_buttonHeld[BUTTON_RIGHT] = 1;
    Pass();
    EXPECT_DOUBLE_EQ(g_playerVX, 200 - 2 * g_groundBrake * DT);
    EXPECT_EQ(g_playerFacing, 0);
    EXPECT_EQ(g_playerVY, 200); // the ground reset
    g_playerVX = -59;
    Pass();
    EXPECT_EQ(g_playerVX, 0);
}

TEST_F(Motion, InTheAirAMotionSteersExceptTheRedDoll) {
    Become(FORM_SPRING_HOPPER);
    InTheAir();
    Start();
    g_playerFacing = 0;
    g_playerVX = 100;
    g_buttonHeld[BUTTON_RIGHT] = 1;
    Pass();
    EXPECT_EQ(g_playerFacing, 1);
    EXPECT_DOUBLE_EQ(g_playerVX, 100 + g_airAccel * DT);
    EXPECT_DOUBLE_EQ(g_playerVY, g_gravity * DT); // plain gravity, no bands

    Become(FORM_LITTLE_DOLL_RED);
    InTheAir();
    Start();
    g_buttonHeld[BUTTON_ATTACK] = 1;
    g_buttonHeld[BUTTON_LEFT] = 1;
    g_playerVX = 100;
    Pass();
    EXPECT_EQ(g_playerFacing, 1);
    EXPECT_DOUBLE_EQ(g_playerVX, 100 - g_airBrake * 0.5 * DT);
}

TEST_F(Motion, SpringHopperKicksFor20Ticks) {
    Become(FORM_SPRING_HOPPER);
    Start();
    EXPECT_EQ(PassesToEnd(), 22); // 21 passes make 19.6875 ticks, 22 make 20.625
    EXPECT_TRUE(Ended());
}

TEST_F(Motion, MuscleBuilderChargesAt460ShakingEvery4TicksAndEndsWithAPush) {
    Become(FORM_MUSCLE_BUILDER);
    Start(0);
    g_crushMode = 1;
    g_bodyAttackPower = 2;
    Pass(4);
    EXPECT_DOUBLE_EQ(g_playerX, 320 + 4 * 460 * DT);
    EXPECT_EQ(g_playerVY, 200);
    const u32 effects = g_effectCursor;
    Pass(); // s passes 4 ticks: a ground step
    EXPECT_EQ(g_actionStepTicks, 0);
    const std::vector<SpawnedEffect> dust = {
        {EFFECT_DUST, i32(320 + 5 * 460 * DT + 24), i32(g_playerY) + 94 + 4}};
    EXPECT_EQ(EffectsSince(effects), dust);
    EXPECT_EQ(g_shakeAmplitude, 1);
    EXPECT_EQ(g_shakeDuration, 4);
    EXPECT_EQ(Played(SND_HIT_A), 1);
    EXPECT_EQ(PassesToEnd(), 33 - 5);
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(g_bodyAttackPower, 0);
    EXPECT_EQ(g_playerVX, 180);
    EXPECT_EQ(g_invulnerable, 1);
    EXPECT_EQ(g_invulnerableTicks, 55);
}

TEST_F(Motion, MuscleBuilderChargingInTheAirHangsAndTrailsAJet) {
    tile_area::Make(40, 20);
    Become(FORM_MUSCLE_BUILDER);
    InTheAir(300);
    g_playerY = 300; // bottom at 394, not on a cell boundary
    Start(0);
    const u32 effects = g_effectCursor;
    Pass(5);
    EXPECT_EQ(g_playerVY, 0);
    EXPECT_EQ(g_playerY, 300);
    const std::vector<SpawnedEffect> jet = {{EFFECT_JET, i32(g_playerX + 24), 300 + 94 + 8}};
    EXPECT_EQ(EffectsSince(effects), jet);
    // With its bottom pixel row on a multiple of 32 it is lifted a pixel.
    g_playerY = 416 - 94 + 1; // bottom pixel row 416
    Pass();
    EXPECT_EQ(g_playerY, 416 - 94);
}

TEST_F(Motion, MuscleBuilderIsThrownBackByAWallWithin30Ticks) {
    Become(FORM_MUSCLE_BUILDER);
    Start(0);
    g_crushMode = 1;
    g_bodyAttackPower = 2;
    StartPlayerAttack(4);
    Pass(2);
    g_playerTouchRight = 1;
    const f64 y = g_playerY;
    Pass();
    EXPECT_EQ(g_formSubState, 1);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(g_playerVY, -260);
    EXPECT_EQ(g_playerOnGround, 0);
    EXPECT_EQ(g_playerY, y + 1 - 1); // the pass's ground reset, then lifted off
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(g_shakeAmplitude, 2);
    EXPECT_EQ(g_shakeDuration, 12);
    EXPECT_EQ(Played(SND_DAMAGE), 1);
    EXPECT_EQ(ActiveBoxes(), 0);
    // The recoil: back at 115 px/s with double gravity, for 30 ticks in the air.
    g_playerTouchRight = 0;
    const f64 x = g_playerX;
    Pass();
    EXPECT_DOUBLE_EQ(g_playerX, x - 115 * DT);
    EXPECT_DOUBLE_EQ(g_playerVY, -260 + 2 * g_gravity * DT);
    EXPECT_EQ(PassesToEnd(), 32);
}

TEST_F(Motion, MuscleBuilderDropsBurstsAndRebounds) {
    Become(FORM_MUSCLE_BUILDER);
    InTheAir();
    Start(2);
    Pass();
    EXPECT_DOUBLE_EQ(g_playerY, 300 - (70 - 3 * TICKS_PER_PASS) * DT);
    EXPECT_EQ(g_playerVY, 0);
    Pass(15); // 15 ticks
    EXPECT_EQ(g_formSubState, 2);
    Pass();
    EXPECT_EQ(g_formSubState, 3);
    EXPECT_EQ(g_crushMode, 1);
    EXPECT_EQ(g_bodyAttackPower, 3);
    EXPECT_EQ(g_attackCounter, 1u);
    f64 y = g_playerY;
    Pass();
    EXPECT_DOUBLE_EQ(g_playerY, y + (700 + 25 * TICKS_PER_PASS) * DT);
    g_actionTicks = 20;
    y = g_playerY;
    Pass();
    EXPECT_DOUBLE_EQ(g_playerY, y + 1200 * DT);
    // Reaching the ground: the landing, its box and a burst at once.
    g_playerOnGround = 1;
    Pass();
    EXPECT_EQ(g_formSubState, 4);
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(Played(SND_STG_15), 1);
    EXPECT_EQ(g_shakeAmplitude, 2);
    const PlayerHitBox& box = LatestBox();
    EXPECT_EQ(box.dx, -24);
    EXPECT_EQ(box.dy, 79);
    EXPECT_EQ(box.w, 96);
    const u32 effects = g_effectCursor;
    Pass();
    const std::vector<SpawnedEffect> burst = {{EFFECT_WIDE_BURST, i32(g_playerX) + 24, i32(g_playerY) + 94}};
    EXPECT_EQ(EffectsSince(effects), burst);
    Pass(9); // 10.3125 ticks at the 11th pass of the landing
    EXPECT_EQ(g_formSubState, 4);
    Pass();
    EXPECT_EQ(g_formSubState, 5);
    EXPECT_EQ(g_playerVY, -370);
    EXPECT_EQ(g_playerOnGround, 0);
    // The rebound ends on the ground after 8 ticks.
    Pass(3);
    g_playerOnGround = 1;
    EXPECT_EQ(PassesToEnd(), 9 - 3);
}

TEST_F(Motion, GuardianThrustsAndTheChargedThrustSendsAGroundShock) {
    Become(FORM_GUARDIAN);
    Start(0);
    Pass(17); // 15.9375
    EXPECT_EQ(Played(SND_THROW01), 0);
    Pass();
    EXPECT_EQ(Played(SND_THROW01), 1);
    EXPECT_EQ(PassesToEnd(), 39 - 18);
    EXPECT_EQ(Played(SND_THROW01), 1);

    Start(1);
    EXPECT_EQ(PassesToEnd(), 50); // 46.875 ticks
    EXPECT_EQ(Played(SND_THROW01), 2);

    Start(2);
    Pass(18);
    ASSERT_EQ(g_shotRequests.size(), 1u);
    const ShotRequest& s = g_shotRequests[0];
    EXPECT_EQ(s.type, SHOT_GROUND_SHOCK);
    EXPECT_EQ(s.x, i32(g_playerX) + 24 + 48);
    EXPECT_EQ(s.y, i32(g_playerY) + 29);
    EXPECT_EQ(s.vx, 440);
    EXPECT_EQ(s.vy, 0);
    EXPECT_EQ(s.extra, 0);
    EXPECT_EQ(g_shakeAmplitude, 2);
    EXPECT_EQ(g_shakeDuration, 12);
    EXPECT_EQ(PassesToEnd(), 39 - 18);
    EXPECT_EQ(g_shotRequests.size(), 1u);
    EXPECT_EQ(g_chargeStep, 0u);

    g_playerFacing = 0;
    Start(2);
    Pass(18);
    ASSERT_EQ(g_shotRequests.size(), 2u);
    EXPECT_EQ(g_shotRequests[1].x, i32(g_playerX) - 48);
    EXPECT_EQ(g_shotRequests[1].vx, -440);
}

TEST_F(Motion, TorchFlowerStreamsAFlameEvery6TicksTurningWithTheButtons) {
    Become(FORM_TORCH_FLOWER);
    Start();
    g_flameAngle = 1.570795;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass();
    ASSERT_EQ(g_shotRequests.size(), 1u);
    const f64 speed = 160 * (500 - TICKS_PER_PASS) * 0.01;
    EXPECT_EQ(g_shotRequests[0].type, SHOT_TORCH_FIRE);
    EXPECT_EQ(g_shotRequests[0].x, 320 + 24);
    EXPECT_EQ(g_shotRequests[0].extra, -1);
    EXPECT_NEAR(g_shotRequests[0].vx, 0, 0.01);
    EXPECT_DOUBLE_EQ(g_shotRequests[0].vy, -speed * std::sin(1.570795));
    Pass(5); // 5.625 ticks
    EXPECT_EQ(g_shotRequests.size(), 1u);
    Pass(); // 6.5625
    EXPECT_EQ(g_shotRequests.size(), 2u);
    // Left tilts the flame up to 30 degrees, and it eases back at 0.64 rad/s without passing up.
    g_buttonHeld[BUTTON_LEFT] = 1;
    Pass(40);
    EXPECT_EQ(g_flameAngle, 2.094393);
    g_buttonHeld[BUTTON_LEFT] = 0;
    Pass();
    EXPECT_DOUBLE_EQ(g_flameAngle, 2.094393 - 0.64 * DT);
    g_flameAngle = 1.570795 + 0.001;
    Pass();
    EXPECT_EQ(g_flameAngle, 1.570795);
    g_buttonHeld[BUTTON_RIGHT] = 1;
    Pass(40);
    EXPECT_EQ(g_flameAngle, 1.047196);
    // It lasts at most 240 ticks: 41 flames.
    EXPECT_EQ(PassesToEnd(), 257 - 89); // 240.9375 ticks at the 257th pass
    EXPECT_EQ(g_shotRequests.size(), 41u);
    EXPECT_EQ(g_flameAngle, 1.570795);
    EXPECT_EQ(g_chargeStep, 0u);
}

TEST_F(Motion, TorchFlowerStopsWhenTheButtonIsReleased) {
    Become(FORM_TORCH_FLOWER);
    Start();
    g_flameAngle = 2;
    g_buttonHeld[BUTTON_ATTACK] = 0;
    EXPECT_EQ(PassesToEnd(), 1);
    EXPECT_TRUE(g_shotRequests.empty());
    EXPECT_EQ(g_flameAngle, 1.570795);
}

TEST_F(Motion, OctoJellyBlowsOneBubbleWhileFewerThanTwoShotsLive) {
    Become(FORM_OCTO_JELLY);
    Start();
    Pass();
    ASSERT_EQ(g_shotRequests.size(), 1u);
    const ShotRequest& s = g_shotRequests[0];
    EXPECT_EQ(s.type, SHOT_BUBBLE);
    EXPECT_EQ(s.x, 320 + 14);
    EXPECT_EQ(s.y, i32(g_playerY) + 4);
    EXPECT_EQ(s.vx, 80);
    EXPECT_EQ(s.vy, -100);
    EXPECT_EQ(PassesToEnd(), 11 - 1);
    EXPECT_EQ(g_shotRequests.size(), 1u);

    // Clinging to a wall on the right it blows away from it, from higher up, whatever its facing.
    g_wallCling = 2;
    g_playerVY = 0;
    const f64 y = g_playerY;
    Start();
    Pass();
    ASSERT_EQ(g_shotRequests.size(), 2u);
    EXPECT_EQ(g_shotRequests[1].vx, -80);
    EXPECT_EQ(g_shotRequests[1].y, i32(g_playerY) + 10);
    // The clinging jelly stays on its wall: gravity changes its speed but does not move it.
    EXPECT_EQ(g_playerVY, g_gravity * DT);
    EXPECT_EQ(g_playerY, y);

    // Two shots alive: none.
    g_wallCling = 0;
    Start();
    EXPECT_EQ(g_playerShotCount, 2);
    PassesToEnd();
    EXPECT_EQ(g_shotRequests.size(), 2u);
}

TEST_F(Motion, AirForceKidDashesFor50TicksAndBrakesToAStop) {
    Become(FORM_AIR_FORCE_KID);
    InTheAir(100);
    Start(0);
    g_buttonHeld[BUTTON_UP] = 1;
    Pass();
    EXPECT_DOUBLE_EQ(g_playerVX, 1150 * DT);
    EXPECT_EQ(g_playerVY, 0);
    EXPECT_DOUBLE_EQ(g_playerY, 300 - 100 * DT);
    g_buttonHeld[BUTTON_UP] = 0;
    Pass(52); // 49.6875 ticks
    EXPECT_EQ(g_playerVX, 380);
    EXPECT_EQ(g_formSubState, 0);
    StartPlayerAttack(5);
    Pass(); // 50.625: the brake
    EXPECT_EQ(g_formSubState, 1);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(ActiveBoxes(), 0);
    Pass();
    EXPECT_DOUBLE_EQ(g_playerVX, 380 - 1150 * DT);
    // Within 80 px/s it stops, and a stopped coast ends the motion.
    g_playerVX = 80;
    EXPECT_EQ(PassesToEnd(), 1);
    EXPECT_EQ(g_formSubState, 0);
}

TEST_F(Motion, AirForceKidBrakesAtOnceOnTheOppositePressAndDashesAgainThreeTimesAJump) {
    Become(FORM_AIR_FORCE_KID);
    InTheAir();
    Start(0);
    Pass(3);
    g_buttonPressed[BUTTON_LEFT] = 1;
    Pass();
    EXPECT_EQ(g_formSubState, 1);
    g_buttonPressed[BUTTON_LEFT] = 0;
    // A press of the attack button while coasting starts the next dash, turned to the held side;
    // its box is placed before the turn, on the side it faced.
    g_playerVX = 300;
    g_flapCount = 1;
    g_buttonPressed[BUTTON_ATTACK] = 1;
    g_buttonHeld[BUTTON_LEFT] = 1;
    Pass();
    EXPECT_EQ(g_formSubState, 0);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(g_flapCount, 2);
    EXPECT_EQ(g_playerFacing, 0);
    EXPECT_EQ(Played(SND_WIND1), 1);
    EXPECT_EQ(LatestBox().dx, 36);
    // The third dash of a jump is the last.
    g_buttonPressed[BUTTON_RIGHT] = 1; // against its new facing: brakes
    Pass();
    EXPECT_EQ(g_formSubState, 1);
    g_buttonPressed[BUTTON_RIGHT] = 0;
    g_flapCount = 3;
    Pass();
    EXPECT_EQ(g_formSubState, 1);
    EXPECT_NE(g_playerVX, 0);
}

TEST_F(Motion, YankeeMonkeyLeapsAfterA14TickWindUp) {
    Become(FORM_YANKEE_MONKEY);
    Start(0);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass(14); // 13.125
    EXPECT_EQ(g_formSubState, 0);
    const u32 effects = g_effectCursor;
    Pass();
    EXPECT_EQ(g_formSubState, 2);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(g_playerVX, 500);
    EXPECT_EQ(g_playerVY, -600);
    EXPECT_EQ(g_playerOnGround, 0);
    EXPECT_EQ(g_crushMode, 1);
    EXPECT_EQ(g_bodyAttackPower, 1);
    EXPECT_EQ(g_attackCounter, 1u);
    EXPECT_EQ(Played(SND_JET2), 1);
    const std::vector<SpawnedEffect> dash = {{EFFECT_DASH, i32(g_playerX + 12), i32(g_playerY + 36)}};
    EXPECT_EQ(EffectsSince(effects), dash);
    // The leap: 3.6 times gravity.
    const f64 x = g_playerX;
    Pass();
    EXPECT_DOUBLE_EQ(g_playerX, x + 500 * DT);
    EXPECT_DOUBLE_EQ(g_playerVY, -600 + 3.6 * g_gravity * DT);
}

TEST_F(Motion, YankeeMonkeyReleasedDuringTheWindUpDoesNothing) {
    Become(FORM_YANKEE_MONKEY);
    Start(0);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass(5);
    g_buttonHeld[BUTTON_ATTACK] = 0;
    Pass();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(g_crushMode, 0);
}

TEST_F(Motion, YankeeMonkeyBouncesOffWallsAndChainsLeapsOnLanding) {
    Become(FORM_YANKEE_MONKEY);
    InTheAir(-500);
    Start(2);
    g_crushMode = 1;
    g_playerVX = 500;
    g_playerTouchRight = 1;
    const u32 effects = g_effectCursor;
    Pass();
    EXPECT_EQ(g_formSubState, 4);
    EXPECT_EQ(g_playerVX, -100);
    EXPECT_EQ(g_playerVY, -200); // a rise faster than 200 is cut
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(g_shakeAmplitude, 1);
    EXPECT_EQ(g_shakeDuration, 8);
    const std::vector<SpawnedEffect> spark = {{EFFECT_SPARK, i32(g_playerX) + 24, i32(g_playerCenterY)}};
    EXPECT_EQ(EffectsSince(effects), spark);
    g_playerTouchRight = 0;
    EXPECT_EQ(PassesToEnd(), 33);
    EXPECT_EQ(g_playerVX, 0);

    // Landing with the button and left held: the next leap turns to the left.
    Become(FORM_YANKEE_MONKEY);
    Start(2);
    g_playerVX = 500;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    g_buttonHeld[BUTTON_LEFT] = 1;
    Pass();
    EXPECT_EQ(g_formSubState, 1);
    EXPECT_EQ(g_playerFacing, 0);
    EXPECT_EQ(g_playerVX, -430);
    EXPECT_EQ(g_playerVY, -550);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(g_attackCounter, 1u);
    g_playerOnGround = 1;
    g_buttonHeld[BUTTON_LEFT] = 0;
    Pass();
    EXPECT_EQ(g_formSubState, 1); // leapt again, still to the left
    EXPECT_EQ(g_playerVX, -430);
    EXPECT_EQ(g_attackCounter, 2u);

    // Landing without the button: the hop out of it, which ends on the ground.
    g_playerOnGround = 1;
    g_buttonHeld[BUTTON_ATTACK] = 0;
    Pass();
    EXPECT_EQ(g_formSubState, 3);
    EXPECT_EQ(g_playerVX, -210);
    EXPECT_EQ(g_playerVY, -350);
    EXPECT_EQ(g_crushMode, 0);
    Pass();
    EXPECT_DOUBLE_EQ(g_playerVX, -210 + 300 * DT);
    g_playerOnGround = 1;
    EXPECT_EQ(PassesToEnd(), 1);
    EXPECT_EQ(g_formSubState, 0);
}

TEST_F(Motion, PikoThrowsItsHeadOnceAfter10Ticks) {
    Become(FORM_PIKO);
    Start();
    g_playerVX = 0;
    Pass(10); // 9.375
    EXPECT_TRUE(g_shotRequests.empty());
    Pass();
    ASSERT_EQ(g_shotRequests.size(), 1u);
    const ShotRequest& s = g_shotRequests[0];
    EXPECT_EQ(s.type, SHOT_PIKO_HEAD);
    EXPECT_EQ(s.x, 320 + 16);
    EXPECT_EQ(s.y, i32(g_playerY) + 8);
    EXPECT_DOUBLE_EQ(s.vx, 170);
    EXPECT_DOUBLE_EQ(s.vy, 200.0 / 3 - 460); // the ground reset's 200 px/s
    EXPECT_EQ(s.extra, -1);
    EXPECT_EQ(PassesToEnd(), 19 - 11);
    EXPECT_EQ(g_shotRequests.size(), 1u);

    // With gravity up, from its feet and downwards; and only while no shot lives.
    DeleteAllShots();
    g_playerShotCount = 0;
    g_gravityNormal = 0;
    g_playerFacing = 0;
    Start();
    Pass(11);
    ASSERT_EQ(g_shotRequests.size(), 2u);
    EXPECT_EQ(g_shotRequests[1].y, i32(g_playerY) + 30 - 8);
    EXPECT_DOUBLE_EQ(g_shotRequests[1].vx, -170);
    EXPECT_DOUBLE_EQ(g_shotRequests[1].vy, -200.0 / 3 + 460);
    Start();
    PassesToEnd();
    EXPECT_EQ(g_shotRequests.size(), 2u);
}

TEST_F(Motion, PlasmaBitPulsesItsFieldEvery10TicksWhileHeld) {
    Become(FORM_PLASMA_BIT);
    Start();
    g_plasmaField = 1;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    Pass(10);
    EXPECT_EQ(ActiveBoxes(), 0);
    Pass(); // 10.3125
    EXPECT_EQ(ActiveBoxes(), 1);
    EXPECT_EQ(LatestBox().w, 56);
    EXPECT_EQ(g_plasmaPulseTicks, 0);
    EXPECT_EQ(Played(SND_JET3), 1);
    Pass(11);
    EXPECT_EQ(ActiveBoxes(), 2);
    g_buttonHeld[BUTTON_ATTACK] = 0;
    Pass();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(g_plasmaField, 0);
    EXPECT_EQ(ActiveBoxes(), 0);
}

} // namespace
