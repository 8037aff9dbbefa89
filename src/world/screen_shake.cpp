#include "world/screen_shake.h"

i32 g_shakeOffsetY = 0;
i32 g_shakeOffsetX = 0;
void UpdateScreenShake() {}
