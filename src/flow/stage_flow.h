// Freeze sequences (release, possession, healing, death, clear, key door) and the stage timers.
#pragma once
#include "platform/types.h"

// The sequences. Whoever starts one sets its flag and g_stageFrozen; UpdateStageFlow counts its
// ticks and unfreezes the stage or starts the exit wipe.
extern u8 g_stageFrozen;  // the logic pass does not run
extern f64 g_freezeTicks; // ticks of the release, possession, healing or death sequence
extern u8 g_releasePause; // the hero leaves a body
extern u8 g_possessPause; // the hero takes a body
extern u8 g_healing;      // the refill after a heart
extern u32 g_healKind;    // 1 heart, 2 big heart
extern i32 g_healFrom;    // soul power before the refill
extern u8 g_playerKilled;
extern u8 g_playerFell;   // fell out of the area
extern u8 g_gameOver;     // the death came with no life left
extern u8 g_deathDone;    // the death sequence is over
extern u8 g_playerDied;   // the hero died in this visit; the return to the map takes the life
extern u8 g_stageCleared; // goal or boss
extern f64 g_clearTicks;
// Starts the clear sequence and, on a first clear, raises the highest stage and moves the map's
// cursor on (after stage 42 the map stays where it is, and 50 is the last stage).
void MarkStageCleared();
extern u8 g_keyDoorOpened; // the six-key door was just opened
extern f64 g_keyDoorTicks;

// The stage timers.
extern f64 g_clockTicks; // the stage clock, in ticks of 1/60 s
extern u8 g_framePhase;  // flips every logic pass and every healing call
extern u8 g_blinkPhase;  // the blink of invulnerability
extern f64 g_starSparkleTicks;
extern u32 g_musicBeforeStar; // the music to play again when the star form ends; 0 none
// g_stage as it was at the start of the current logic pass: a clear in the pass advances g_stage,
// and the rules that run late in the pass must still be those of the stage being played.
extern u32 g_passStage;

// Sequence lengths in ticks.
constexpr double RELEASE_PAUSE_TICKS = 16;
constexpr double POSSESS_PAUSE_TICKS = 50;
constexpr double HEAL_TICKS = 16;
constexpr double DEATH_TICKS = 150;
constexpr double GAME_OVER_TICKS = 380;
constexpr double CLEAR_TICKS = 150;
constexpr double VICTORY_CLEAR_TICKS = 350; // while the victory music plays
constexpr double KEY_DOOR_TICKS = 60;
// The star form lasts this many ticks; its sparkles come half as often after the first 600.
constexpr double STAR_FORM_TICKS = 720;
constexpr double STAR_FAST_SPARKLE_TICKS = 600;

// Runs the sequences; called in every frame of at most 0.12 s, paused or frozen.
void UpdateStageFlow();
// The first step of every logic pass.
void UpdateStageTimers();
