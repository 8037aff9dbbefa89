// What the object passes and the loot ask of the hero: damage and extra lives.
#pragma once
#include "platform/types.h"

// Hurts the hero by damage, knocked back as if hit from the given side (1: he ends facing right).
void DamagePlayer(i32 damage, u8 faceRight);
// One life more (at most 99), with its effect at (x, y).
void AwardExtraLife(i32 x, i32 y);
