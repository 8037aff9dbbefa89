// What the bosses tell the stage flow.
#pragma once
#include "platform/types.h"

extern u8 g_fatherDefeated;
extern u8 g_lastBossDefeated;
extern u8 g_bossDefeated;
// The spawn entry of a beaten boss whose defeat sequence still runs, -1 for none: the sweep of
// actors far from the camera leaves it, so that its clear step cannot be lost.
extern i32 g_defeatedBossSlot;

// The last boss's fight.
extern i32 g_fearCoreHitsLeft; // real-core hits still needed
extern u8 g_fearCoreHit;       // a real core was hit in the current core pattern
extern u32 g_finalBossPhase;   // the fire pattern every core follows
extern u32 g_finalBattlePhase; // scenery phase of the final battle backdrop
extern u32 g_finalBattleSprite;
constexpr int DEPTH_OBJECT_COUNT = 9;
extern f64 g_depthX[DEPTH_OBJECT_COUNT];
extern f64 g_depthY[DEPTH_OBJECT_COUNT];
extern f64 g_depthZ[DEPTH_OBJECT_COUNT];
extern f64 g_depthSpeed[DEPTH_OBJECT_COUNT];
extern u8 g_depthActive[DEPTH_OBJECT_COUNT];

// The tower of world 4: state and hit points of part variant v in element v - 1.
constexpr int TOWER_PART_COUNT = 7;
extern i32 g_towerPartState[TOWER_PART_COUNT];
extern i32 g_towerPartHp[TOWER_PART_COUNT];

// The three sisters.
constexpr int SISTER_COUNT = 3;
extern i32 g_sisterHp[SISTER_COUNT];
extern u8 g_sisterDefeated[SISTER_COUNT];
extern f64 g_sisterCounter[SISTER_COUNT];
extern u32 g_sisterWind; // 0 none, 1 blowing right, 2 blowing left
extern u8 g_castleSwitch;
