#include "flow/wipes.h"

u8 g_wipeInActive = 0;
u8 g_wipeOutActive = 0;
i32 g_wipeMs = 0;
u32 g_wipePattern = 0;
u8 g_wipeDone = 0;
void RunStageEnterWipe(u8) {}
void RunStageExitWipe() {}
