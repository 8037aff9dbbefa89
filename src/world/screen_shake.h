// Screen shake: a vertical offset of every camera-relative drawing.
#pragma once
#include "platform/types.h"

extern i32 g_shakeAmplitude; // pixels per pattern step; the shake runs while above 0
extern i32 g_shakeDuration;  // hundredths of a second
extern f64 g_shakePhase;     // pattern position, 100 per second
extern i32 g_shakeOffsetY;   // added to the screen y of every camera-relative drawing
extern i32 g_shakeOffsetX;   // the shake is vertical only: always 0

// Starts a shake, replacing the one that runs; an amplitude of 0 or less shakes nothing.
void StartScreenShake(i32 amplitude, i32 duration);
// Advances the shake by the frame time; once past its duration it ends on a step near offset 0.
void UpdateScreenShake();
