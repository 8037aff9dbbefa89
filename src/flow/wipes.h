// The entry and exit wipes of an area.
#pragma once
#include "platform/types.h"

extern u8 g_wipeInActive;  // the entry wipe runs
extern u8 g_wipeOutActive; // the exit wipe runs
extern i32 g_wipeMs;       // the wipe's time in whole milliseconds
extern u32 g_wipePattern;  // the row of the mask sheet, 0 to 7
extern u8 g_wipeDone;      // set in the call in which a wipe ends

// Wipes advance only in frames of at most this length.
constexpr double WIPE_FRAME_LIMIT = 0.2;

// Starts a wipe: time 0 and a random pattern.
void StartEntryWipe();
void StartExitWipe();
// Called every frame while the entry wipe runs; fromWorldMap is 1 at a stage start, 0 at a door.
void RunStageEnterWipe(u8 fromWorldMap);
// Called every frame while the exit wipe runs.
void RunStageExitWipe();
