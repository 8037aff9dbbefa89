// The atmosphere overlay drawn in front of the hero.
#pragma once
#include "platform/types.h"

extern u32 g_overlayKind;
void DrawAtmosphereOverlay();
