// The hero's state: form, box, motion and meters.
#pragma once
#include "platform/types.h"

extern u32 g_playerForm;
extern u32 g_formSubState; // sub-state of the running motion, per form
extern u8 g_crushMode;     // the hero breaks the breakable blocks it moves through
extern u32 g_score;

// Box and motion.
extern f64 g_playerX; // top-left corner of the hero's box
extern f64 g_playerY;
extern i32 g_playerWidth; // box size, from the form's row
extern i32 g_playerHeight;
extern f64 g_playerCenterX; // corner plus half the size (halved as an integer)
extern f64 g_playerCenterY;
extern f64 g_playerPrevX; // position at the start of the pass, where the sweeps start
extern f64 g_playerPrevY;
extern f64 g_playerVX;
extern f64 g_playerVY;
extern f64 g_playerContactVX; // g_playerVX at the start of the object contact pass
extern u32 g_playerFacing;    // 1 right, 0 left
extern f64 g_walkAnimTicks;
extern f64 g_airAnimTicks;

// Contact flags.
extern u8 g_playerOnGround;
extern u8 g_playerTouchLeft;
extern u8 g_playerTouchRight;
extern u8 g_playerTouchCeiling;
extern u8 g_sweepHitCeiling;
extern u8 g_sweepHitFloor;
extern u8 g_sweepHitLeft;
extern u8 g_sweepHitRight;
// Set by the contact pass: placed on top of an actor, below one, right of one (the actor on his
// left), left of one (the actor on his right).
extern u8 g_actorHitFloor;
extern u8 g_actorHitCeiling;
extern u8 g_actorHitLeft;
extern u8 g_actorHitRight;
extern i32 g_standingOnSlot; // spawn slot of the actor stood on, -1 none
extern i32 g_touchedSlot;    // spawn slot of the actor that last pushed the hero, -1 none

// Meters.
extern i32 g_playerStamina; // the body's stamina; 0 for the bare hero
extern i32 g_soulPower;     // the ghost's own life, 0 to 8
extern f64 g_staminaGauge;  // the part of each meter just lost and still shown, 6 px a point
extern f64 g_soulGauge;
extern i32 g_lives;

// Attack, motion and damage state.
extern u8 g_playerActing;
extern f64 g_actionTicks;
extern f64 g_actionStepTicks;
extern u8 g_playerHurt;
extern u8 g_attackActive;
extern u8 g_chargeActive;
extern f64 g_chargeTicks;
extern u32 g_chargeStep;
extern u32 g_attackCounter;
extern u8 g_invulnerable;
extern f64 g_invulnerableTicks;
extern i32 g_bodyAttackPower;
extern f64 g_starTicks; // time in the star form

// Ability state.
extern u8 g_jumpHeld;
extern u8 g_airAbilityUsed;
extern i32 g_flapCount;
extern f64 g_airControl;
extern u8 g_glideActive;
extern f64 g_hoverTicks;
extern f64 g_hoverEffectTicks;
extern f64 g_glideSpeedCap;
extern f64 g_glideAnimTicks;
extern u32 g_wallCling;
extern u8 g_climbUp;
extern u8 g_gravityNormal;
extern u32 g_gravityFlips;
extern f64 g_slowFallTicks;
extern f64 g_formTicks;
extern f64 g_spinTicks;
extern u8 g_plasmaField;
extern f64 g_plasmaPulseTicks;
extern f64 g_cannonAngle;
extern u8 g_cannonSweepBack;
extern f64 g_cannonAimX;
extern f64 g_cannonAimY;
extern f64 g_cannonDirX;
extern f64 g_cannonDirY;
extern f64 g_flameAngle;

// Floor state and wind.
extern f64 g_conveyorSpeed;
extern f64 g_groundAccelFactor;
extern f64 g_groundBrakeFactor;
extern f64 g_windSpeed;

// Movement constants of the current form (its row of the form table).
extern f64 g_groundMaxSpeed;
extern f64 g_groundAccel;
extern f64 g_groundBrake;
extern f64 g_airMaxSpeed;
extern f64 g_airAccel;
extern f64 g_airBrake;
extern f64 g_jumpSpeed;
extern f64 g_gravity;
extern f64 g_maxFallSpeed;

// 100 souls give a life.
extern u32 g_soulCount;
