// The entry and exit wipes of an area.
#pragma once
#include "platform/types.h"

extern u8 g_wipeInActive;
extern u8 g_wipeOutActive;
extern i32 g_wipeMs;
extern u32 g_wipePattern;
extern u8 g_wipeDone;
void RunStageEnterWipe(u8 fromWorldMap);
void RunStageExitWipe();
