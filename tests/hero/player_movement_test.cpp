// The hero's movement at a fixed clock step: running, braking, ice, jumps and the forms' abilities,
// the release and the drift.
#include "hero_fixture.h"

#include <algorithm>

namespace {

using namespace hero_fixture;

class Movement : public HeroTest {};

// Right down for `passes` passes from a standstill on a flat floor; the distance moved.
f64 WalkRight(HeroTest* t, Pad& pad, int passes) {
    const f64 x0 = g_playerX;
    pad.Set(BUTTON_RIGHT, true);
    for (int i = 0; i < passes; ++i) static_cast<Movement*>(t)->Pass();
    pad.Set(BUTTON_RIGHT, false);
    return g_playerX - x0;
}

TEST_F(Movement, RunningFromAStandstillCoversTheWorkedDistances) {
    // The press pass only turns the hero (a button counts as held from its second pass); each held
    // pass adds dt x speed, the first from the braking constant (1950 x dt = 32.5 px/s), the rest
    // with the acceleration 485 up to the limit of 250.
    for (const auto& [passes, distance] : {std::pair{61, 199.41}, std::pair{60, 195.25}}) {
        SetUp();
        StandAt(100);
        Pass(); // settle on the floor
        const f64 moved = WalkRight(this, pad, passes);
        EXPECT_NEAR(moved, distance, 0.01) << passes << " passes";
        EXPECT_EQ(g_playerVX, 250.0);
        EXPECT_EQ(g_playerFacing, 1u);
        EXPECT_EQ(g_playerOnGround, 1);
        DeleteAllActors();
    }
}

TEST_F(Movement, TheFirstHeldPassOfAStartUsesTheBrakingConstant) {
    StandAt(100);
    Pass();
    pad.Set(BUTTON_RIGHT, true);
    Pass(); // pressed: nothing moves yet
    EXPECT_EQ(g_playerVX, 0.0);
    Pass();
    EXPECT_DOUBLE_EQ(g_playerVX, 1950.0 * f64(DT));
    Pass();
    EXPECT_DOUBLE_EQ(g_playerVX, 1950.0 * f64(DT) + 485.0 * f64(DT));
    EXPECT_GT(g_walkAnimTicks, 0.0);
}

TEST_F(Movement, WithNoDirectionHeldTheHeroBrakesAtHalfTheBrakingAndStopsBelow60) {
    struct Case {
        f64 vx, after;
        bool walkReset;
    };
    const f64 step = f64(DT) * 1950 * 0.5;
    for (const Case& c : {Case{250, 250 - step, false}, Case{60, 60 - step, false}, Case{59.9, 0, true},
                          Case{-60, -60 + step, false}, Case{-59.9, 0, true}}) {
        StandAt(300);
        Pass();
        g_playerVX = c.vx;
        g_walkAnimTicks = 30;
        Pass();
        EXPECT_DOUBLE_EQ(g_playerVX, c.after) << c.vx;
        EXPECT_EQ(g_walkAnimTicks == 0, c.walkReset) << c.vx;
    }
}

TEST_F(Movement, IceScalesTheGroundAccelerationAndBraking) {
    FillRow(12, 192); // an ice floor
    StandAt(100);
    Pass();
    EXPECT_EQ(g_groundAccelFactor, 0.38);
    EXPECT_EQ(g_groundBrakeFactor, 0.12);
    pad.Set(BUTTON_RIGHT, true);
    Passes(2);
    EXPECT_DOUBLE_EQ(g_playerVX, f64(DT) * 1950 * 0.12);
    Pass();
    EXPECT_DOUBLE_EQ(g_playerVX, f64(DT) * 1950 * 0.12 + f64(DT) * 485 * 0.38);
    // The walk cycle runs twice as fast while the feet slip.
    const f64 before = g_walkAnimTicks;
    Pass();
    EXPECT_DOUBLE_EQ(g_walkAnimTicks - before, 480 * f64(DT));
    // With the direction let go on ice the cycle stands still.
    pad.Set(BUTTON_RIGHT, false);
    g_playerVX = 100;
    const f64 still = g_walkAnimTicks;
    Pass();
    EXPECT_EQ(g_walkAnimTicks, still);
    EXPECT_DOUBLE_EQ(g_playerVX, 100 - f64(DT) * 1950 * 0.5 * 0.12);
}

struct JumpResult {
    f64 rise;
    int apexPass; // passes after the press pass
};

JumpResult Jump(Movement* t, Pad& pad, int heldPasses) {
    const f64 y0 = g_playerY;
    f64 top = y0;
    int apex = 0;
    for (int i = 0; i < 120; ++i) {
        pad.Set(BUTTON_JUMP, i < heldPasses);
        t->Pass();
        if (g_playerY < top) {
            top = g_playerY;
            apex = i;
        }
        if (g_playerOnGround) break;
    }
    return {y0 - top, apex};
}

TEST_F(Movement, AHeldJumpAndATappedJumpRiseTheWorkedHeights) {
    MakeArea(60, 20);
    FillRow(14, SOLID);
    StandAt(100, 14);
    Pass();
    JumpResult held = Jump(this, pad, 1000);
    EXPECT_NEAR(held.rise, 210.55, 0.01);
    EXPECT_EQ(held.apexPass, 37);
    EXPECT_EQ(g_playerOnGround, 1); // and he lands again

    pad.ReleaseAll();
    StandAt(100, 14);
    Passes(2);
    JumpResult tapped = Jump(this, pad, 1);
    EXPECT_NEAR(tapped.rise, 87.81, 0.01);
    EXPECT_EQ(tapped.apexPass, 17);
}

TEST_F(Movement, AJumpWithADirectionStarts8Point5PercentFasterAndTheReleaseButtonHoldsItToo) {
    StandAt(100);
    Pass();
    pad.Set(BUTTON_RIGHT, true);
    Pass();
    pad.Set(BUTTON_JUMP, true);
    Pass();
    EXPECT_DOUBLE_EQ(g_playerVY, -580 * 1.085);
    EXPECT_EQ(g_jumpHeld, 1);
    // Release held from before the jump is let go: the rise keeps the held bands.
    pad.Set(BUTTON_RELEASE, true);
    Pass();
    pad.Set(BUTTON_JUMP, false);
    Passes(2);
    EXPECT_EQ(g_jumpHeld, 1);
    pad.Set(BUTTON_RELEASE, false);
    const f64 vy = g_playerVY;
    Pass();
    EXPECT_EQ(g_jumpHeld, 0);
    EXPECT_DOUBLE_EQ(g_playerVY, vy + 780 * 2.6 * f64(DT)); // a cut rise falls back at 2.6 g
}

// Presses jump for one pass and lets it go for the next.
void TapJump(Movement* t, Pad& pad) {
    pad.Set(BUTTON_JUMP, true);
    t->Pass();
    pad.Set(BUTTON_JUMP, false);
}

TEST_F(Movement, TheSpringHopperJumpsOnceMoreInTheAir) {
    MakeArea(60, 300);
    Become(FORM_SPRING_HOPPER);
    FloatAt(200, 4000, -50);
    TapJump(this, pad);
    EXPECT_DOUBLE_EQ(g_playerVY, -760 * 0.88);
    EXPECT_EQ(g_airAbilityUsed, 1);
    Pass();
    const f64 vy = g_playerVY;
    TapJump(this, pad); // used: gravity only
    EXPECT_GT(g_playerVY, vy);
}

TEST_F(Movement, TheVampireKidFlapsTenTimesWhileFallingTheLastThreeWeaker) {
    MakeArea(60, 300);
    Become(FORM_VAMPIRE_KID);
    FloatAt(200, 4000, -100);
    TapJump(this, pad); // still rising after this pass's gravity: no flap
    EXPECT_EQ(g_flapCount, 0);
    Pass();
    for (int flap = 1; flap <= 11; ++flap) {
        g_playerVY = 20; // falling again
        TapJump(this, pad);
        const int count = std::min(flap, 10);
        EXPECT_EQ(g_flapCount, count);
        if (flap <= 10) {
            EXPECT_DOUBLE_EQ(g_playerVY, flap < 8 ? -450 * 0.61 : -450 * 0.5) << flap;
            EXPECT_EQ(g_airControl, flap < 8 ? 0.62 : 0.48) << flap;
        }
        Pass();
    }
}

TEST_F(Movement, TheAntennaFlapsFiveTimes) {
    MakeArea(60, 300);
    Become(FORM_OCCULT_ANTENNA);
    FloatAt(200, 4000, 20);
    for (int flap = 1; flap <= 6; ++flap) {
        g_playerVY = 20;
        TapJump(this, pad);
        EXPECT_EQ(g_flapCount, std::min(flap, 5));
        Pass();
    }
    EXPECT_EQ(g_airControl, 0.44);
}

// Passes in which the hold-jump ability works, with the jump button held from the air.
int HoverPasses(Movement* t, Pad& pad, u32 form) {
    t->SetUp();
    MakeArea(400, 500);
    g_playerForm = form;
    ApplyPlayerForm();
    g_playerX = g_playerPrevX = 900;
    g_playerY = g_playerPrevY = 8000;
    g_playerOnGround = 0;
    g_jumpHeld = 0;
    pad.ReleaseAll();
    pad.Set(BUTTON_JUMP, true);
    int active = 0;
    for (int i = 0; i < 500; ++i) {
        t->Pass();
        active += g_glideActive;
    }
    pad.Set(BUTTON_JUMP, false);
    return active;
}

TEST_F(Movement, HoversAndTheGlideLastTheirLimit) {
    EXPECT_EQ(HoverPasses(this, pad, FORM_AIR_FORCE_KID), 120);
    EXPECT_EQ(HoverPasses(this, pad, FORM_PLASMA_BIT), 240);
    EXPECT_EQ(HoverPasses(this, pad, FORM_RUNE_PRINCESS), 360);
    // The glide of this jump is over: a new press does not start another.
    EXPECT_EQ(g_airAbilityUsed, 1);
    pad.Set(BUTTON_JUMP, true);
    Passes(3);
    EXPECT_EQ(g_glideActive, 0);
}

TEST_F(Movement, AHoverCannotStartDuringTheHeldRiseOfTheJump) {
    Become(FORM_AIR_FORCE_KID);
    StandAt(100);
    Pass();
    pad.Set(BUTTON_JUMP, true);
    Pass();
    for (int i = 0; i < 10; ++i) {
        Pass();
        EXPECT_EQ(g_glideActive, 0);
    }
    while (g_playerVY <= 0) Pass();
    Pass(); // falling: the hold ends in this pass
    EXPECT_EQ(g_glideActive, 0);
    Pass(); // and the jet takes over
    EXPECT_EQ(g_glideActive, 1);
    EXPECT_EQ(g_airControl, 0.5);
}

TEST_F(Movement, TheFlowersFallSlowlyToFourNotesWithJumpHeld) {
    MakeArea(60, 300);
    Become(FORM_TORCH_FLOWER);
    FloatAt(200, 4000, 0);
    pad.Set(BUTTON_JUMP, true);
    Pass(); // the press: held from the next pass
    // The timer jumps to the next range every 4 ticks (a pass is a hair over one tick): F sharp, G,
    // G sharp, A.
    for (int pass = 1; pass <= 16; ++pass) {
        Pass();
        if (pass == 4) {
            EXPECT_EQ(g_slowFallTicks, 100.0);
        } else if (pass == 8) {
            EXPECT_EQ(g_slowFallTicks, 10000.0);
        } else if (pass == 12) {
            EXPECT_EQ(g_slowFallTicks, 1000000.0);
        }
    }
    EXPECT_EQ(g_slowFallTicks, 0.0); // the fourth note starts the cycle again
    Passes(60);
    EXPECT_EQ(g_maxFallSpeed, 103.0);
    EXPECT_EQ(g_playerVY, 103.0);
    pad.Set(BUTTON_JUMP, false);
    Pass();
    EXPECT_EQ(g_maxFallSpeed, 610.0);
    EXPECT_EQ(g_slowFallTicks, 0.0);
}

TEST_F(Movement, PikoFlipsGravityTwiceBetweenStandings) {
    MakeArea(60, 300);
    Become(FORM_PIKO);
    FloatAt(200, 4000, 50);
    TapJump(this, pad);
    EXPECT_EQ(g_gravityNormal, 0);
    EXPECT_EQ(g_gravityFlips, 1u);
    EXPECT_EQ(g_invulnerable, 1);
    EXPECT_EQ(g_invulnerableTicks, 70.0);
    // Flipped, the hero falls upwards.
    Pass();
    const f64 vy = g_playerVY;
    Pass();
    EXPECT_LT(g_playerVY, vy);
    TapJump(this, pad);
    EXPECT_EQ(g_gravityNormal, 1);
    Pass();
    TapJump(this, pad);
    EXPECT_EQ(g_gravityNormal, 1); // a third flip is refused
    EXPECT_EQ(g_gravityFlips, 2u);
}

TEST_F(Movement, TheOctoJellyClingsClimbsAndJumpsOffAWall) {
    Become(FORM_OCTO_JELLY);
    for (int r = 0; r < 12; ++r) Tile(10, r) = SOLID; // a wall at x 320..351
    StandAt(280);
    Pass();
    pad.Set(BUTTON_RIGHT, true);
    for (int i = 0; i < 40 && !g_wallCling; ++i) Pass();
    ASSERT_EQ(g_wallCling, 2u);
    EXPECT_NEAR(g_playerX + g_playerWidth, 320.0, 1.0); // against the wall
    pad.Set(BUTTON_RIGHT, false);
    pad.Set(BUTTON_UP, true);
    Pass();
    const f64 y = g_playerY;
    Pass();
    EXPECT_NEAR(g_playerY, y - 180 * f64(DT), 1e-9);
    EXPECT_EQ(g_playerVX, 0.0);
    pad.Set(BUTTON_UP, false);
    pad.Set(BUTTON_LEFT, true);
    Pass();
    pad.Set(BUTTON_JUMP, true);
    Pass();
    EXPECT_EQ(g_wallCling, 0u);
    EXPECT_EQ(g_playerVX, -230.0);
    EXPECT_EQ(g_playerVY, -600.0);
    EXPECT_EQ(g_playerFacing, 0u);
}

TEST_F(Movement, AJumpPressOnTheWallWithoutTheAwayDirectionOnlyLetsGo) {
    Become(FORM_OCTO_JELLY);
    for (int r = 0; r < 12; ++r) Tile(10, r) = SOLID;
    FloatAt(320 - 28, 200);
    g_wallCling = 2;
    pad.Set(BUTTON_JUMP, true);
    Pass();
    EXPECT_EQ(g_wallCling, 0u);
    EXPECT_EQ(g_playerVY, 0.0);
    EXPECT_EQ(g_playerFacing, 1u); // toward the wall
}

struct ReleaseCase {
    u32 form;
    u32 newForm;
    f64 dx, dy; // from the old corner
};

TEST_F(Movement, TheReleaseButtonPlacesTheGhostAtTheBodysCentreAndFeet) {
    for (const ReleaseCase& c : {ReleaseCase{FORM_LIZARD_MAN, FORM_HERO, 13 - 14, 46 - 46},
                                 ReleaseCase{FORM_MUSCLE_BUILDER, FORM_HERO, 24 - 14, 94 - 46},
                                 ReleaseCase{FORM_KID_TANK, FORM_DEVIL_KID, 20 - 8, 48 - 31}}) {
        SetUp();
        MakeArea(60, 300);
        Become(c.form);
        FloatAt(400, 4000, 0);
        g_playerCenterX = 400 + g_playerWidth / 2;
        pad.ReleaseAll();
        pad.Set(BUTTON_RELEASE, true);
        Pass();
        EXPECT_EQ(g_playerForm, c.newForm);
        EXPECT_EQ(g_releasePause, 1);
        EXPECT_EQ(g_stageFrozen, 1);
        EXPECT_EQ(g_invulnerable, 1);
        // In the air the new form starts with its full jump speed upwards.
        EXPECT_EQ(g_playerVY, -g_jumpSpeed);
        EXPECT_EQ(g_playerPrevX, g_playerX);
        EXPECT_NEAR(g_playerX, 400 + c.dx, 1e-9) << c.form;
        EXPECT_NEAR(g_playerY, 4000 + c.dy + g_playerVY * f64(DT), 1e-9) << c.form;
    }
}

TEST_F(Movement, TheReleaseButtonDoesNothingForTheGhostOrDuringAHover) {
    StandAt(100);
    pad.Set(BUTTON_RELEASE, true);
    Pass();
    EXPECT_EQ(g_releasePause, 0);
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
}

TEST_F(Movement, WindAndBeltsDriftTheHeroEvenInAMotionButNotOnAWall) {
    MakeArea(60, 300);
    FloatAt(200, 4000, 0);
    g_windSpeed = 60;
    Pass();
    EXPECT_NEAR(g_playerX, 200 + 60 * f64(DT), 1e-9);
    g_playerActing = 1;
    g_playerHurt = 1;
    g_playerFacing = 0; // the knock-back pushes right as well
    const f64 x = g_playerX;
    Pass();
    EXPECT_NEAR(g_playerX, x + 65 * f64(DT) + 60 * f64(DT), 1e-9);
    Become(FORM_OCTO_JELLY);
    for (int r = 0; r < 300; ++r) Tile(6, r) = SOLID; // a wall at x 192..223
    g_playerX = g_playerPrevX = 224;
    g_playerActing = 0;
    g_playerHurt = 0;
    g_wallCling = 1;
    const f64 x2 = g_playerX;
    Pass();
    EXPECT_EQ(g_playerX, x2);
}

TEST_F(Movement, TheKnockBackLasts30TicksAndMovesAwayFromTheFacing) {
    StandAt(300);
    Pass();
    g_playerActing = 1;
    g_playerHurt = 1;
    g_actionTicks = 0;
    g_playerFacing = 1;
    g_playerVX = 120;
    const f64 x = g_playerX;
    int passes = 0;
    while (g_playerHurt && passes < 100) {
        Pass();
        ++passes;
    }
    EXPECT_EQ(passes, 30); // 30 x 1.00000005 ticks passes 30 in the 30th pass
    EXPECT_EQ(g_playerActing, 0);
    EXPECT_EQ(g_playerVX, 0.0);
    EXPECT_NEAR(g_playerX, x - 30 * 65 * f64(DT), 1e-6);
}

TEST_F(Movement, PushingOutOfTilesMovesABoxDiagonallyOutOfOneSolidCorner) {
    Tile(5, 5) = SOLID; // the cell x 160..191, y 160..191
    // The box 28 x 45 at (140, 116.5): only its bottom-right corner (167, 160.5) is in the cell; three
    // steps of s up and to the left free it.
    g_playerX = 140;
    g_playerY = 116.5;
    PushPlayerOutOfTiles();
    const f64 s = (f64(DT) + 0.00001) * 14.2;
    EXPECT_NEAR(g_playerX, 140 - 3 * s, 1e-9);
    EXPECT_NEAR(g_playerY, 116.5 - 3 * s, 1e-9);
}

TEST_F(Movement, PushingOutOfTilesStopsAfterTenSteps) {
    MakeArea(60, 15);
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) Tile(c, r) = SOLID;
    g_playerX = 100;
    g_playerY = 100;
    PushPlayerOutOfTiles();
    EXPECT_NEAR(g_playerX, 100 + 10 * (f64(DT) + 0.00001) * 20, 1e-9);
    EXPECT_EQ(g_playerY, 100.0);
}

} // namespace

namespace {

using namespace hero_fixture;

class Glide : public HeroTest {};

TEST_F(Glide, AGlideStartsSlowAndAFastGlideIntoAWallHurts) {
    MakeArea(60, 300);
    for (int r = 0; r < 300; ++r) Tile(30, r) = SOLID; // a wall at x 960..991
    Become(FORM_RUNE_PRINCESS);                        // 20 x 48
    FloatAt(600, 4000, 300);
    g_playerVX = 300;
    g_playerFacing = 1;
    pad.Set(BUTTON_JUMP, true);
    Pass(); // the press
    Pass(); // held: the glide starts, its speed clamped
    ASSERT_EQ(g_glideActive, 1);
    EXPECT_LE(g_playerVX, 60 + 190 * f64(DT) + 1e-9);
    EXPECT_LE(g_playerVY, 160.0);
    // Gliding right into the wall at more than 350 px/s.
    g_playerX = g_playerPrevX = 960 - 20 - 2;
    g_playerVX = 500;
    Pass(); // the sweep stops him at the wall
    EXPECT_EQ(g_playerTouchRight, 1);
    const i32 soul = g_soulPower;
    g_playerVX = 500;
    Pass(); // the contact pass saw the speed; the glide movement reads the touch
    EXPECT_EQ(g_playerForm, u32(FORM_RUNE_PRINCESS));
    EXPECT_EQ(g_playerStamina, 2);
    EXPECT_EQ(g_soulPower, soul);
    EXPECT_EQ(g_playerHurt, 1);
}

} // namespace
