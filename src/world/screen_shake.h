// Screen shake: a vertical offset of every camera-relative drawing.
#pragma once
#include "platform/types.h"

extern i32 g_shakeOffsetY;
extern i32 g_shakeOffsetX; // the shake is vertical only: always 0
void UpdateScreenShake();
