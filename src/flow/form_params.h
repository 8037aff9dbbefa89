// The hero's 26 forms and their parameters: box size, stamina and movement constants.
#pragma once
#include "platform/types.h"

enum FormId : u32 {
    FORM_HERO = 0,
    FORM_DEVIL_KID = 1,
    FORM_SPRING_HOPPER = 2,
    FORM_LIZARD_MAN = 3,
    FORM_VAMPIRE_KID = 4,
    FORM_MUSCLE_BUILDER = 5,
    FORM_GUARDIAN = 6,
    FORM_TORCH_FLOWER = 7,
    FORM_OCTO_JELLY = 8,
    FORM_AIR_FORCE_KID = 9,
    FORM_YANKEE_MONKEY = 10,
    FORM_PIKO = 11,
    FORM_PLASMA_BIT = 12,
    FORM_OCCULT_ANTENNA = 13,
    FORM_ARMY_MANIAC = 14,
    FORM_SALAMANDER = 15,
    FORM_RUNE_PRINCESS = 16,
    FORM_PERSIAN_KNIGHT = 17,
    FORM_SNOW_FLOWER = 18,
    FORM_KID_TANK = 19,
    FORM_GOLDEN_ARMOR = 20,
    FORM_HOLOGRAM_SPHERE = 21,
    FORM_LITTLE_DOLL_RED = 22,
    FORM_LITTLE_DOLL_GREEN = 23,
    FORM_LITTLE_DOLL_BLUE = 24,
    FORM_STAR_KID = 25,
    // Encyclopedia entries of the bosses.
    FORM_DEVIL_PAPA_PURPLE = 31,
    FORM_GIANT_JELLY = 32,
    FORM_DEVIL_PAPA_RED = 33,
    FORM_OCCULT_TOWER = 34,
    FORM_DEVIL_PAPA_BLUE = 35,
    FORM_BRAIN_GIRLS = 36,
    FORM_NUBO_PAPA = 37,
    FORM_KAISER_ARMOR = 38,
    FORM_HEART_OF_FEAR = 39,
};

// One form's row. Speeds in pixels per second, accelerations in pixels per second squared.
struct FormParameters {
    i32 width;
    i32 height;
    i32 stamina; // full stamina of the body; 0 for the bare hero
    f64 groundMaxSpeed;
    f64 groundAccel;
    f64 groundBrake;
    f64 airMaxSpeed;
    f64 airAccel;
    f64 airBrake;
    f64 jumpSpeed;
    f64 gravity;
    f64 maxFallSpeed;
};

constexpr int FORM_ROW_COUNT = 26;
// Row f is form f; every form outside 1 to 25 takes row 0.
extern const FormParameters g_formParameters[FORM_ROW_COUNT];

// Makes g_playerForm take effect: resets the ability state, loads the form's row, fills the body's
// stamina and clears the hero's hit boxes. The box keeps its top-left corner.
void ApplyPlayerForm();
