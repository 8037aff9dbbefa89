#include "flow/stage_flow.h"

u8 g_stageFrozen = 0;
u8 g_gameOver = 0;
u8 g_stageCleared = 0;
u8 g_playerDied = 0;
void UpdateStageFlow() {}
void UpdateStageTimers() {}
