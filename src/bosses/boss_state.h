// What the bosses tell the stage flow.
#pragma once
#include "platform/types.h"

extern u8 g_fatherDefeated;
extern u8 g_lastBossDefeated;
extern u8 g_bossDefeated;
