// The hero's update in every form.
#pragma once
#include "platform/types.h"

void UpdatePlayer();

// Frees the hero's box from solid tiles by a small correction.
void PushPlayerOutOfTiles();

// The ability state of one jump back to its start: a jump from the ground, or a landing.
void ResetJumpAbilities();
// On the ground: the jump's state resets and the hero is pressed onto the floor (onto the ceiling
// with gravity flipped), so that the sweep finds it again.
void GroundReset();

// Leaving a body: the tank drops into the devil kid, every other body lets the ghost out, its box
// centred on the old centre with its feet a pixel above the old feet; the new form is applied.
void PlaceHeroOutsideBody();
// PushPlayerOutOfTiles repeated for about a tenth of a second of passes (margin keeps a frame time
// of 0 finite), then the sweeps start from where the hero now is.
void FreeHeroFromTiles(f64 margin);
