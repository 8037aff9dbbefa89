// The body frames of forms 6 to 25: one rectangle table per form and the rule that picks from it.
#pragma once
#include "platform/types.h"

// One frame: a rectangle of a picture slot and where it goes relative to the hero's box corner.
struct HeroFrame {
    i32 sheet; // PictureId
    i32 left, top, w, h;
    i32 dx, dy;
};

// A pose: its frame facing left and its frame facing right.
struct HeroFramePair {
    HeroFrame l, r;
};

// Draws a frame at the truncated box corner plus its offset, or at (x, y) plus its offset.
void DrawHeroFrame(const HeroFrame& frame);
void DrawHeroFrameAt(const HeroFrame& frame, i32 x, i32 y);
// The facing's frame of a pose.
const HeroFrame& FacingFrame(const HeroFramePair& pose);
// The walk quarter 0 to 3 of a timer with period P: the phase trunc(ticks) mod P against P/4,
// P/2 and 3P/4 compared as numbers.
int WalkQuarter(f64 ticks, i32 period);

// Draws the body of a form from 6 to 25 (every layer of it); any other form draws nothing.
void DrawFormBody(u32 form);

void DrawGuardianBody();
void DrawTorchFlowerBody();
void DrawOctoJellyBody();
void DrawAirForceKidBody();
void DrawYankeeMonkeyBody();
void DrawPikoBody();
void DrawPlasmaBitBody();
void DrawOccultAntennaBody();
void DrawArmyManiacBody();
void DrawSalamanderBody();
void DrawRunePrincessBody();
void DrawPersianKnightBody();
void DrawSnowFlowerBody();
void DrawKidTankBody();
void DrawGoldenArmorBody();
void DrawHologramSphereBody();
void DrawLittleDollBody(); // forms 22 to 24
void DrawStarKidBody();

// Form 6, the Guardian: spear layer, body layer, thrust effect.
enum GuardianSpearPose {
    GUARDIAN_SPEAR_HURT,
    GUARDIAN_SPEAR_THRUST_BACK,
    GUARDIAN_SPEAR_THRUST_OUT_8,
    GUARDIAN_SPEAR_THRUST_OUT_12,
    GUARDIAN_SPEAR_THRUST_OUT_16,
    GUARDIAN_SPEAR_THRUST_STRETCHED,
    GUARDIAN_SPEAR_THRUST_RECOVER,
    GUARDIAN_SPEAR_UP_5,
    GUARDIAN_SPEAR_UP_10,
    GUARDIAN_SPEAR_UP_15,
    GUARDIAN_SPEAR_UP_20,
    GUARDIAN_SPEAR_UP_41,
    GUARDIAN_SPEAR_UP_END,
    GUARDIAN_SPEAR_FALL,
    GUARDIAN_SPEAR_TOP,
    GUARDIAN_SPEAR_RISE,
    GUARDIAN_SPEAR_GROUND,
    GUARDIAN_SPEAR_GROUND_STEP,
    GUARDIAN_SPEAR_POSE_COUNT
};
extern const HeroFramePair GUARDIAN_SPEAR_FRAMES[GUARDIAN_SPEAR_POSE_COUNT];
constexpr int GUARDIAN_BODY_POSE_COUNT = 21;
extern const HeroFramePair GUARDIAN_BODY_FRAMES[GUARDIAN_BODY_POSE_COUNT];
constexpr int GUARDIAN_EFFECT_POSE_COUNT = 6;
extern const HeroFramePair GUARDIAN_EFFECT_FRAMES[GUARDIAN_EFFECT_POSE_COUNT];

// Forms 7 to 10.
constexpr int TORCH_FLOWER_POSE_COUNT = 13;
extern const HeroFrame TORCH_FLOWER_FRAMES[TORCH_FLOWER_POSE_COUNT];
constexpr int OCTO_JELLY_CLING_ROW_COUNT = 12;
extern const i32 OCTO_JELLY_CLING_ROWS[OCTO_JELLY_CLING_ROW_COUNT];
constexpr int OCTO_JELLY_POSE_COUNT = 10;
extern const i32 OCTO_JELLY_ROWS[OCTO_JELLY_POSE_COUNT];
constexpr int AIR_FORCE_KID_POSE_COUNT = 15;
extern const HeroFramePair AIR_FORCE_KID_FRAMES[AIR_FORCE_KID_POSE_COUNT];
constexpr int YANKEE_MONKEY_LEAP_BAND_COUNT = 8;
extern const HeroFramePair YANKEE_MONKEY_LEAP_FRAMES[YANKEE_MONKEY_LEAP_BAND_COUNT];
constexpr int YANKEE_MONKEY_POSE_COUNT = 15;
extern const HeroFramePair YANKEE_MONKEY_FRAMES[YANKEE_MONKEY_POSE_COUNT];

// Forms 11 to 15.
constexpr int PIKO_ATTACK_ROW_COUNT = 6;
extern const HeroFramePair PIKO_ATTACK_FRAMES[PIKO_ATTACK_ROW_COUNT];
constexpr int PIKO_POSE_COUNT = 5;
extern const HeroFramePair PIKO_FRAMES[PIKO_POSE_COUNT]; // in the block of base row 0
constexpr int PIKO_BLOCK_COUNT = 4;
extern const i32 PIKO_BLOCK_ROWS[PIKO_BLOCK_COUNT];
constexpr int PLASMA_BIT_POSE_COUNT = 8;
extern const HeroFramePair PLASMA_BIT_FRAMES[PLASMA_BIT_POSE_COUNT];
constexpr int OCCULT_ANTENNA_POSE_COUNT = 7;
extern const HeroFramePair OCCULT_ANTENNA_FRAMES[OCCULT_ANTENNA_POSE_COUNT];
constexpr int ARMY_MANIAC_POSE_COUNT = 13;
extern const HeroFramePair ARMY_MANIAC_FRAMES[ARMY_MANIAC_POSE_COUNT];
constexpr int SALAMANDER_POSE_COUNT = 19;
extern const HeroFramePair SALAMANDER_FRAMES[SALAMANDER_POSE_COUNT];

// Forms 16 to 20.
constexpr int RUNE_PRINCESS_POSE_COUNT = 23;
extern const HeroFramePair RUNE_PRINCESS_FRAMES[RUNE_PRINCESS_POSE_COUNT];
constexpr int PERSIAN_KNIGHT_POSE_COUNT = 27;
extern const HeroFramePair PERSIAN_KNIGHT_FRAMES[PERSIAN_KNIGHT_POSE_COUNT];
constexpr int SNOW_FLOWER_POSE_COUNT = 12;
extern const HeroFrame SNOW_FLOWER_FRAMES[SNOW_FLOWER_POSE_COUNT];
constexpr int KID_TANK_POSE_COUNT = 6;
extern const HeroFramePair KID_TANK_FRAMES[KID_TANK_POSE_COUNT];
constexpr int KID_TANK_CURSOR_COUNT = 3;
extern const HeroFrame KID_TANK_CURSOR_FRAMES[KID_TANK_CURSOR_COUNT];
constexpr int GOLDEN_ARMOR_POSE_COUNT = 5;
extern const HeroFramePair GOLDEN_ARMOR_FRAMES[GOLDEN_ARMOR_POSE_COUNT];
constexpr int GOLDEN_ARMOR_BALL_ROW_COUNT = 4;
// Per band of the charge (up to 40, 60, 80, above 80): the frame on pulse 2 or 3, then on 0 or 1.
extern const HeroFrame GOLDEN_ARMOR_BALL_FRAMES[GOLDEN_ARMOR_BALL_ROW_COUNT][2];

// Forms 21 to 25.
constexpr int HOLOGRAM_SPHERE_POSE_COUNT = 15;
extern const HeroFramePair HOLOGRAM_SPHERE_FRAMES[HOLOGRAM_SPHERE_POSE_COUNT];
constexpr int LITTLE_DOLL_ROW_COUNT = 10;
extern const i32 LITTLE_DOLL_ROWS[LITTLE_DOLL_ROW_COUNT];
struct LittleDollColumns {
    i32 left, right;         // ordinary columns
    i32 shotLeft, shotRight; // columns of the shot pose; the same where the form has none
    i32 walkPeriod;
    u8 attackPose;
};
extern const LittleDollColumns LITTLE_DOLL_COLUMNS[3]; // forms 22, 23, 24
constexpr int STAR_KID_SET_COUNT = 4;
struct StarKidSet {
    i32 groundColumn, baseRow;
};
extern const StarKidSet STAR_KID_SETS[STAR_KID_SET_COUNT];
