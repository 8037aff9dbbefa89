// Three lives at once, from the great cross.
#pragma once
#include "platform/types.h"

// Three lives more (at most 99), with EFFECT_THREE_UP at (x, y).
void AwardThreeLives(i32 x, i32 y);
