#include "view/pause_control.h"

u8 g_paused = 0;
u32 g_infoPanelState = 0;
f64 g_infoPanelTicks = 0;
void UpdatePauseControl() {}
