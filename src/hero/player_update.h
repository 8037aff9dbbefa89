// The hero's update in every form.
#pragma once
#include "platform/types.h"

void UpdatePlayer();

// Frees the hero's box from solid tiles by a small correction.
void PushPlayerOutOfTiles();

// Leaving a body: the tank drops into the devil kid, every other body lets the ghost out, its box
// centred on the old centre with its feet a pixel above the old feet; the new form is applied.
void PlaceHeroOutsideBody();
// PushPlayerOutOfTiles repeated for about a tenth of a second of passes (margin keeps a frame time
// of 0 finite), then the sweeps start from where the hero now is.
void FreeHeroFromTiles(f64 margin);
