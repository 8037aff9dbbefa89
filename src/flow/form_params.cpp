#include "flow/form_params.h"

#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "world/hit_boxes.h"
#include "world/shot_ring.h"

// clang-format off
const FormParameters g_formParameters[FORM_ROW_COUNT] = {
    // width height stamina  groundMax accel brake  airMax accel brake  jump gravity maxFall
    {28,  45, 0, 250, 485, 1950, 220, 360,  770, 580,  780,  640}, // FORM_HERO
    {16,  30, 2, 300, 660, 2700, 270, 310,  630, 560,  950,  800}, // FORM_DEVIL_KID
    {22,  55, 3, 275, 410, 1000, 190, 250,  590, 760,  900,  770}, // FORM_SPRING_HOPPER
    {26,  46, 4, 280, 555, 2250, 315, 500,  650, 650, 1290,  890}, // FORM_LIZARD_MAN
    {16,  30, 1, 235, 470, 1820, 260, 500,  680, 450,  600,  530}, // FORM_VAMPIRE_KID
    {48,  94, 6, 180, 600, 2040, 230, 380,  590, 500,  780,  610}, // FORM_MUSCLE_BUILDER
    {24,  60, 5, 200, 200, 2900, 200, 330,  920, 710, 1540, 1060}, // FORM_GUARDIAN
    {48,  22, 3, 140, 160, 2250, 300, 480,  520, 530,  820,  610}, // FORM_TORCH_FLOWER
    {28,  28, 2, 200, 420, 3500, 230, 430,  700, 600,  880,  660}, // FORM_OCTO_JELLY
    {16,  30, 1, 250, 530, 2050, 190, 260,  620, 450,  650,  450}, // FORM_AIR_FORCE_KID
    {24,  36, 4, 330, 820, 2350, 360, 760, 1020, 670,  900,  690}, // FORM_YANKEE_MONKEY
    {24,  30, 3, 260, 480, 1350, 220, 400,  680, 505,  780,  690}, // FORM_PIKO
    {30,  30, 1, 270, 510, 1660, 245, 280,  580, 605, 1040,  880}, // FORM_PLASMA_BIT
    {24,  46, 2, 225, 550, 1900, 250, 390,  580, 640,  880,  730}, // FORM_OCCULT_ANTENNA
    {18,  56, 3, 225, 600, 1770, 180, 320,  600, 570, 1050, 1020}, // FORM_ARMY_MANIAC
    {26,  46, 4, 230, 490, 1930, 210, 360,  840, 560,  730,  550}, // FORM_SALAMANDER
    {20,  48, 3, 200, 470, 1850, 220, 310,  810, 460,  660,  520}, // FORM_RUNE_PRINCESS
    {16,  44, 4, 310, 740, 2100, 285, 440,  770, 660, 1040,  840}, // FORM_PERSIAN_KNIGHT
    {48,  22, 3, 240, 340, 1850, 220, 230,  600, 640,  900,  610}, // FORM_SNOW_FLOWER
    {40,  48, 5, 315, 270, 1100, 190, 280,  600, 565, 1170,  980}, // FORM_KID_TANK
    {40, 136, 8, 205, 290, 2300, 205, 350,  540, 600, 1260, 1340}, // FORM_GOLDEN_ARMOR
    {30,  30, 2, 280, 490, 1960, 230, 320,  570, 545,  870,  820}, // FORM_HOLOGRAM_SPHERE
    {16,  36, 1, 290, 670, 2200, 325, 550,  730, 600,  910,  720}, // FORM_LITTLE_DOLL_RED
    {16,  36, 1, 350, 750, 1850, 315, 350,  680, 530,  850,  700}, // FORM_LITTLE_DOLL_GREEN
    {16,  36, 1, 265, 690, 3200, 210, 290,  590, 750, 1090,  810}, // FORM_LITTLE_DOLL_BLUE
    {16,  30, 1, 410, 500, 2200, 410, 320,  930, 590,  930,  700}, // FORM_STAR_KID
};
// clang-format on

// Entering the Piko form takes every shot of the hero's side out of the ring; the enemy's stay.
static void RemoveHeroShots() {
    for (ShotSlot& slot : g_shotRing) {
        if (!slot.shot || slot.shot->owner != 1) continue;
        g_playerShotCount -= 1;
        slot.removeMark = 0;
        delete slot.shot;
        slot.shot = nullptr;
    }
}

void ApplyPlayerForm() {
    // The ability state of the previous form.
    g_formSubState = 0;
    g_gravityNormal = 1;
    g_gravityFlips = 0;
    g_plasmaField = 0;
    g_plasmaPulseTicks = 0;
    g_glideActive = 0;
    g_hoverEffectTicks = 0;
    g_hoverTicks = 0;
    g_airControl = 1.0;

    // Only the star crushes what it touches.
    const bool star = g_playerForm == FORM_STAR_KID;
    g_crushMode = star ? 1 : 0;
    g_bodyAttackPower = star ? 10 : 0;

    g_glideSpeedCap = 0;
    g_wallCling = 0;
    g_climbUp = 1;
    g_chargeActive = 0;
    g_chargeTicks = 0;
    // The star form's time limit counts from here.
    g_starTicks = 0;
    g_starSparkleTicks = 0;

    if (g_playerForm == FORM_PIKO) RemoveHeroShots();

    const u32 row = g_playerForm >= 1 && g_playerForm <= FORM_STAR_KID ? g_playerForm : FORM_HERO;
    const FormParameters& p = g_formParameters[row];
    g_playerWidth = p.width;
    g_playerHeight = p.height;
    g_groundMaxSpeed = p.groundMaxSpeed;
    g_groundAccel = p.groundAccel;
    g_groundBrake = p.groundBrake;
    g_airMaxSpeed = p.airMaxSpeed;
    g_airAccel = p.airAccel;
    g_airBrake = p.airBrake;
    g_jumpSpeed = p.jumpSpeed;
    g_gravity = p.gravity;
    g_maxFallSpeed = p.maxFallSpeed;
    g_playerStamina = p.stamina;
    g_formTicks = 0;

    for (PlayerHitBox& box : g_playerHitBoxes) box = PlayerHitBox{};
}
