// Effects: short animations in world coordinates.
#pragma once
#include "platform/types.h"

void UpdateEffects();
void DrawEffects();
