/*
 * Defines the globals that the bosses share with the stage flow, with starting values where zero
 * will not do: no defeated slot, and hit points for the tower's parts and the three sisters.
 */
#include "bosses/boss_state.h"

u8 g_fatherDefeated = 0;
u8 g_lastBossDefeated = 0;
u8 g_bossDefeated = 0;
i32 g_defeatedBossSlot = -1;

i32 g_fearCoreHitsLeft = 0;
u8 g_fearCoreHit = 0;
u32 g_finalBossPhase = 0;
u32 g_finalBattlePhase = 0;
u32 g_finalBattleSprite = 0;
f64 g_depthX[DEPTH_OBJECT_COUNT];
f64 g_depthY[DEPTH_OBJECT_COUNT];
f64 g_depthZ[DEPTH_OBJECT_COUNT];
f64 g_depthSpeed[DEPTH_OBJECT_COUNT];
u8 g_depthActive[DEPTH_OBJECT_COUNT];

i32 g_towerPartState[TOWER_PART_COUNT];
i32 g_towerPartHp[TOWER_PART_COUNT] = {5, 5, 5, 5, 5, 5, 10};

i32 g_sisterHp[SISTER_COUNT] = {6, 6, 6};
u8 g_sisterDefeated[SISTER_COUNT];
f64 g_sisterCounter[SISTER_COUNT];
u32 g_sisterWind = 0;
u8 g_castleSwitch = 0;
