// The signboard message window.
#pragma once
#include "platform/types.h"

extern u8 g_signWindowOpen;
extern i32 g_signIndex;
extern f64 g_signWindowTicks;
extern u32 g_signWindowState; // 0 opening, 1 open, 2 closing

void UpdateSignWindow();
void DrawSignWindow();
