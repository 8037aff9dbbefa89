// The hero's update in every form.
#pragma once
#include "platform/types.h"

void UpdatePlayer();

// Frees the hero's box from solid tiles by a small correction.
void PushPlayerOutOfTiles();
