// Freeze sequences (release, possession, healing, death, clear, key door) and the stage timers.
#pragma once
#include "platform/types.h"

extern u8 g_stageFrozen;
extern u8 g_gameOver;
extern u8 g_stageCleared;
extern u8 g_playerDied;
void UpdateStageFlow();
void UpdateStageTimers();
