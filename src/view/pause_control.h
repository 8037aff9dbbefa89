// The pause control: opens and closes the form information page in stage play.
#pragma once
#include "platform/types.h"

extern u8 g_paused;
extern u32 g_infoPanelState; // 0 closed, 1 opening, 2 open, 3 closing
extern f64 g_infoPanelTicks;
void UpdatePauseControl();
