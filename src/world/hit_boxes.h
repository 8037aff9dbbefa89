// Melee hit boxes of the hero and of actors.
#pragma once
#include "platform/types.h"

void ResolvePlayerHitBoxes();
void ResolveActorHitBoxes();
