// The burning out of a landed flame: four steps in 16 ticks in which the box shrinks towards the
// middle of its bottom edge; then the shot ends. Shared by the flames that land and burn.
#pragma once
#include "platform/types.h"
#include "world/shot_ring.h"

// One pass of the burning out: the steam sound on the first pass, then the next step once its
// time has come (4, 8, 12 ticks), and the end after 16.
void BurnOutFlame(Shot& s, f64* fizzleTicks, i32* fizzleStep);
