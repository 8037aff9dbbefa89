// What the scenes outside stage play share: the scene timer rule, slides, fades and the window frame.
#pragma once
#include "platform/asset_manifest.h"
#include "platform/types.h"

// Plays a sound slot from its start.
void PlaySceneSound(SoundId sound);

// Scene timers move only in frames of at most this length.
constexpr f64 SCENE_FRAME_LIMIT = 0.2;

// True when this frame's time is short enough for the scene timers to move.
bool SceneTimersRun();
// Adds this frame's ticks to g_sceneTicks and g_sceneTicks2 when the scene timers run.
void AdvanceSceneTimers();

// The offset, in pixels, of something sliding in from the right over `length` ticks, t ticks after
// the slide began (length^3 x 640 / 8000 at t = 0, 0 at t = length), and of something sliding out.
f64 SlideInOffset(f64 t, f64 length);
f64 SlideOutOffset(f64 t);

// Fade cell k (0 faintest .. 7 dark) of the mask picture on every 32 x 32 cell of the rows
// row0..row1 (of 15) of the screen.
void DrawFadeRows(i32 cell, i32 row0, i32 row1);
// The whole screen under fade cell k.
void DrawFadeScreen(i32 cell);
// The 16 x 16 top-left piece of fade cell k on every cell of the 40 x 30 grid of 16 pixels, leaving
// out the grid rows brightRow0..brightRow1 (none when brightRow0 > brightRow1).
void DrawFadePieces(i32 cell, i32 brightRow0, i32 brightRow1);
