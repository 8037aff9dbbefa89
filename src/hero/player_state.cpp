/*
 * Holds the hero's shared state as plain globals with their starting values. The movement,
 * collision and motion code read and write them directly, so a value set in one step of a pass is
 * what the next step sees.
 */
#include "hero/player_state.h"

u32 g_playerForm = 0;
u32 g_formSubState = 0;
u8 g_crushMode = 0;
u32 g_score = 0;

f64 g_playerX = 0;
f64 g_playerY = 0;
i32 g_playerWidth = 0;
i32 g_playerHeight = 0;
f64 g_playerCenterX = 0;
f64 g_playerCenterY = 0;
f64 g_playerPrevX = 0;
f64 g_playerPrevY = 0;
f64 g_playerVX = 0;
f64 g_playerVY = 0;
f64 g_playerContactVX = 0;
u32 g_playerFacing = 0;
f64 g_walkAnimTicks = 0;
f64 g_airAnimTicks = 0;

u8 g_playerOnGround = 0;
u8 g_playerTouchLeft = 0;
u8 g_playerTouchRight = 0;
u8 g_playerTouchCeiling = 0;
u8 g_sweepHitCeiling = 0;
u8 g_sweepHitFloor = 0;
u8 g_sweepHitLeft = 0;
u8 g_sweepHitRight = 0;
u8 g_actorHitFloor = 0;
u8 g_actorHitCeiling = 0;
u8 g_actorHitLeft = 0;
u8 g_actorHitRight = 0;
// Slot 0 is a valid spawn slot, so -1 has to stand for none.
i32 g_standingOnSlot = -1;
i32 g_touchedSlot = -1;

i32 g_playerStamina = 0;
i32 g_soulPower = 0;
f64 g_staminaGauge = 0;
f64 g_soulGauge = 0;
i32 g_lives = 0;

u8 g_playerActing = 0;
f64 g_actionTicks = 0;
f64 g_actionStepTicks = 0;
u8 g_playerHurt = 0;
u8 g_attackActive = 0;
u8 g_chargeActive = 0;
f64 g_chargeTicks = 0;
u32 g_chargeStep = 0;
u32 g_attackCounter = 0;
u8 g_invulnerable = 0;
f64 g_invulnerableTicks = 0;
i32 g_bodyAttackPower = 0;
f64 g_starTicks = 0;

u8 g_jumpHeld = 0;
u8 g_airAbilityUsed = 0;
i32 g_flapCount = 0;
// A multiplier on air steering, so 1.0 means full control.
f64 g_airControl = 1.0;
u8 g_glideActive = 0;
f64 g_hoverTicks = 0;
f64 g_hoverEffectTicks = 0;
f64 g_glideSpeedCap = 0;
f64 g_glideAnimTicks = 0;
u32 g_wallCling = 0;
u8 g_climbUp = 1;
// Nonzero is ordinary gravity; only FORM_PIKO's code reacts to 0.
u8 g_gravityNormal = 1;
u32 g_gravityFlips = 0;
f64 g_slowFallTicks = 0;
f64 g_formTicks = 0;
f64 g_spinTicks = 0;
u8 g_plasmaField = 0;
f64 g_plasmaPulseTicks = 0;
f64 g_cannonAngle = 0;
u8 g_cannonSweepBack = 1;
f64 g_cannonAimX = 0;
f64 g_cannonAimY = 0;
f64 g_cannonDirX = 0;
f64 g_cannonDirY = 0;
f64 g_flameAngle = 0;

f64 g_conveyorSpeed = 0;
// Neutral factors: at 1.0 the form's own acceleration and braking apply unchanged.
f64 g_groundAccelFactor = 1.0;
f64 g_groundBrakeFactor = 1.0;
f64 g_windSpeed = 0;

// With these at 0 the hero can neither walk nor jump, so a form's values must be loaded before
// control starts.
f64 g_groundMaxSpeed = 0;
f64 g_groundAccel = 0;
f64 g_groundBrake = 0;
f64 g_airMaxSpeed = 0;
f64 g_airAccel = 0;
f64 g_airBrake = 0;
f64 g_jumpSpeed = 0;
f64 g_gravity = 0;
f64 g_maxFallSpeed = 0;

u32 g_soulCount = 0;
