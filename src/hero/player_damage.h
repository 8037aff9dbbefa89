// Damage, death and extra lives of the hero.
#pragma once
#include "platform/types.h"

// The one way anything hurts the hero: damage points taken from the body's stamina or the ghost's
// soul power; faceRight 1 turns him toward a source on his right. Ignored while he is invulnerable
// or protected.
void DamagePlayer(i32 damage, u8 faceRight);
// Starts the death: kind 0 killed, kind 1 fell out of the view.
void KillPlayer(i32 kind);
// One life more (at most 99), with the rising label at world (x, y).
void AwardExtraLife(i32 x, i32 y);
// Three lives more (at most 99).
void AwardThreeLives(i32 x, i32 y);
