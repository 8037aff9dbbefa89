// The form table and ApplyPlayerForm.
#include <gtest/gtest.h>

#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "flow_fixture.h"
#include "hero/player_state.h"
#include "world/hit_boxes.h"
#include "world/shot_ring.h"

using flow_fixture::CountedShot;

// Five rows are compared field by field: the first (0), the last (25) and three between. The
// twelve numbers of a row follow the order of the comparisons below, from width to maxFallSpeed.
TEST(FormTable, HasARowPerFormAsTheDesignGivesIt) {
    // An ASSERT, because the loop below indexes the table up to row 25, which exists only with 26
    // rows.
    ASSERT_EQ(FORM_ROW_COUNT, 26);
    struct Row {
        int form;
        FormParameters p;
    };
    const Row rows[] = {
        {0, {28, 45, 0, 250, 485, 1950, 220, 360, 770, 580, 780, 640}},
        {6, {24, 60, 5, 200, 200, 2900, 200, 330, 920, 710, 1540, 1060}},
        {11, {24, 30, 3, 260, 480, 1350, 220, 400, 680, 505, 780, 690}},
        {20, {40, 136, 8, 205, 290, 2300, 205, 350, 540, 600, 1260, 1340}},
        {25, {16, 30, 1, 410, 500, 2200, 410, 320, 930, 590, 930, 700}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.form);
        const FormParameters& t = g_formParameters[r.form];
        EXPECT_EQ(t.width, r.p.width);
        EXPECT_EQ(t.height, r.p.height);
        EXPECT_EQ(t.stamina, r.p.stamina);
        EXPECT_EQ(t.groundMaxSpeed, r.p.groundMaxSpeed);
        EXPECT_EQ(t.groundAccel, r.p.groundAccel);
        EXPECT_EQ(t.groundBrake, r.p.groundBrake);
        EXPECT_EQ(t.airMaxSpeed, r.p.airMaxSpeed);
        EXPECT_EQ(t.airAccel, r.p.airAccel);
        EXPECT_EQ(t.airBrake, r.p.airBrake);
        EXPECT_EQ(t.jumpSpeed, r.p.jumpSpeed);
        EXPECT_EQ(t.gravity, r.p.gravity);
        EXPECT_EQ(t.maxFallSpeed, r.p.maxFallSpeed);
    }
}

TEST(ApplyPlayerForm, LoadsTheRowOfTheFormAndTheHerosRowOutsideOneToTwentyFive) {
    struct Case {
        u32 form;
        i32 width, height, stamina;
        f64 groundMaxSpeed, maxFallSpeed;
    };
    // Form 26 is the first number past the table, 31 and 1000 lie further out. All three expect
    // the numbers of form 0: 28 x 45, stamina 0, ground speed 250, fall speed 640.
    const Case cases[] = {
        {0, 28, 45, 0, 250, 640},    {5, 48, 94, 6, 180, 610},  {19, 40, 48, 5, 315, 980},
        {24, 16, 36, 1, 265, 810},   {26, 28, 45, 0, 250, 640}, {31, 28, 45, 0, 250, 640},
        {1000, 28, 45, 0, 250, 640},
    };
    // The cases run one after another on the same globals, so each call must overwrite what the
    // previous form loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        g_playerForm = c.form;
        ApplyPlayerForm();
        EXPECT_EQ(g_playerWidth, c.width);
        EXPECT_EQ(g_playerHeight, c.height);
        EXPECT_EQ(g_playerStamina, c.stamina);
        EXPECT_EQ(g_groundMaxSpeed, c.groundMaxSpeed);
        EXPECT_EQ(g_maxFallSpeed, c.maxFallSpeed);
    }
}

// The form is applied once, its state is then spoiled by hand, and the second call must bring
// everything back although g_playerForm has not changed.
TEST(ApplyPlayerForm, ReloadsTheSameFormAsAChangeAndKeepsTheBoxCorner) {
    g_playerForm = FORM_GOLDEN_ARMOR;
    ApplyPlayerForm();
    // The corner is the one thing set here that must survive; the fraction .5 would show any
    // rounding to whole pixels.
    g_playerX = 100.5;
    g_playerY = 56;
    g_playerStamina = 1;
    g_airMaxSpeed = 420; // a glide overwrote it
    g_maxFallSpeed = 103;
    g_formSubState = 3;
    g_gravityNormal = 0;
    g_gravityFlips = 2;
    g_plasmaField = 1;
    g_plasmaPulseTicks = 5;
    g_glideActive = 1;
    g_hoverEffectTicks = -4;
    g_hoverTicks = 30;
    g_airControl = 0.5;
    g_glideSpeedCap = 300;
    g_wallCling = 2;
    g_climbUp = 0;
    g_chargeActive = 1;
    g_chargeTicks = 40;
    g_starTicks = 100;
    g_starSparkleTicks = 3;
    g_formTicks = 12;
    // All eleven values are non-zero, so a field that the second call leaves alone shows up as a
    // leftover.
    for (PlayerHitBox& box : g_playerHitBoxes) box = PlayerHitBox{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ApplyPlayerForm();
    EXPECT_EQ(g_playerStamina, 8);
    EXPECT_EQ(g_airMaxSpeed, 205);
    EXPECT_EQ(g_maxFallSpeed, 1340);
    EXPECT_EQ(g_playerX, 100.5);
    EXPECT_EQ(g_playerY, 56);
    EXPECT_EQ(g_playerHeight, 136);
    EXPECT_EQ(g_formSubState, 0u);
    // Zero is not the rest value everywhere: g_gravityNormal and g_climbUp go back to 1 and
    // g_airControl to 1.0, which is why those three were spoiled with 0, 0 and 0.5.
    EXPECT_EQ(g_gravityNormal, 1);
    EXPECT_EQ(g_gravityFlips, 0u);
    EXPECT_EQ(g_plasmaField, 0);
    EXPECT_EQ(g_plasmaPulseTicks, 0);
    EXPECT_EQ(g_glideActive, 0);
    EXPECT_EQ(g_hoverEffectTicks, 0);
    EXPECT_EQ(g_hoverTicks, 0);
    EXPECT_EQ(g_airControl, 1.0);
    EXPECT_EQ(g_glideSpeedCap, 0);
    EXPECT_EQ(g_wallCling, 0u);
    EXPECT_EQ(g_climbUp, 1);
    EXPECT_EQ(g_chargeActive, 0);
    EXPECT_EQ(g_chargeTicks, 0);
    EXPECT_EQ(g_starTicks, 0);
    EXPECT_EQ(g_starSparkleTicks, 0);
    EXPECT_EQ(g_formTicks, 0);
    for (const PlayerHitBox& box : g_playerHitBoxes) {
        EXPECT_EQ(box.active, 0);
        EXPECT_EQ(box.x, 0);
        EXPECT_EQ(box.w, 0);
        EXPECT_EQ(box.damage, 0);
        EXPECT_EQ(box.durationTicks, 0);
        EXPECT_EQ(box.delayTicks, 0);
    }
}

// The star comes first, so the lizard man's zeros prove that the next form takes crush mode and
// attack power away again.
TEST(ApplyPlayerForm, OnlyTheStarCrushesWithPowerTen) {
    g_playerForm = FORM_STAR_KID;
    ApplyPlayerForm();
    EXPECT_EQ(g_crushMode, 1);
    EXPECT_EQ(g_bodyAttackPower, 10);
    g_playerForm = FORM_LIZARD_MAN;
    ApplyPlayerForm();
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(g_bodyAttackPower, 0);
}

TEST(ApplyPlayerForm, EnteringThePikoFormRemovesExactlyTheHerosShots) {
    // Hero shots in slots 3, 10 and 42 (one of them marked for removal), creature shots in 4 and 50.
    for (int slot : {3, 10, 42}) g_shotRing[slot].shot = new CountedShot(1);
    // The constructor argument becomes the shot's owner: 1 for the hero, 0 for a creature.
    for (int slot : {4, 50}) g_shotRing[slot].shot = new CountedShot(0);
    // One hero shot and one creature shot carry the mark: the first mark must go with its shot,
    // the second must stay.
    g_shotRing[10].removeMark = 1;
    g_shotRing[50].removeMark = 1;
    // The shots were put straight into the ring, so their count is set by hand to match.
    g_playerShotCount = 3;

    // Any other form leaves the ring alone.
    g_playerForm = FORM_PLASMA_BIT;
    ApplyPlayerForm();
    EXPECT_EQ(CountedShot::alive, 5);
    EXPECT_EQ(g_playerShotCount, 3);

    g_playerForm = FORM_PIKO;
    ApplyPlayerForm();
    // The count falls in the destructor, so 5 - 3 = 2 shows that the hero's shots were deleted and
    // not merely dropped from the ring.
    EXPECT_EQ(CountedShot::alive, 2);
    EXPECT_EQ(g_playerShotCount, 0);
    for (int slot : {3, 10, 42}) {
        EXPECT_EQ(g_shotRing[slot].shot, nullptr);
        EXPECT_EQ(g_shotRing[slot].removeMark, 0);
    }
    ASSERT_NE(g_shotRing[4].shot, nullptr);
    ASSERT_NE(g_shotRing[50].shot, nullptr);
    EXPECT_EQ(g_shotRing[50].removeMark, 1);
    // The two creature shots are still in the ring, so it is emptied before the test ends.
    DeleteAllShots();
}
