// The credits roll: a column of credits scrolls up over stage backdrops that change as it passes,
// then a still picture fades in, and from then on confirm quits the program.
#pragma once
#include "platform/types.h"

constexpr f64 CREDITS_ROLL_END = 5760;  // the roll offset stops here
constexpr f64 CREDITS_QUIT_FROM = 6500; // confirm quits once the scene clock is above this

// Draws a text of the roll only when its y is above -40 and below 500.
void DrawTextIfOnScreen(const char* text, i32 height, i32 x, i32 y, i32 r, i32 g, i32 b);

void UpdateCreditsScene();
void DrawCreditsScene();
