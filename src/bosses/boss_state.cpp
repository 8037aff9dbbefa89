#include "bosses/boss_state.h"

u8 g_fatherDefeated = 0;
u8 g_lastBossDefeated = 0;
u8 g_bossDefeated = 0;
