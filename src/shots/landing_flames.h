// The steps that the flames which land and burn share: stopping dead on the first tile touched,
// and burning out in four shrinking steps.
#pragma once
#include "platform/types.h"
#include "world/shot_ring.h"

// The tile sweep of a flying or landed flame, unless it broke a block in this pass: on touching a
// tile it stops dead (vx 0, vy 70) and counts as landed from then on.
void SweepLandingFlame(Shot& s, u8* landed);

// One pass of the burning out (the box shrinks towards the middle of its bottom edge, and the shot
// ends after 16 ticks): the steam sound on the first pass, then the next step once its
// time has come (4, 8, 12 ticks), and the end after 16.
void BurnOutFlame(Shot& s, f64* fizzleTicks, i32* fizzleStep);
