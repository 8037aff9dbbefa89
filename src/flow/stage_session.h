// Stage start, the stage reset and the return to the world map.
#pragma once
#include "platform/types.h"

extern u32 g_stage;        // 1..50; on the world map the stage the cursor stands on
extern u32 g_area;         // the area within the stage, 1 and up
extern u32 g_highestStage; // the highest cleared stage, 0..50
extern u32 g_routeState;   // how far the route of stage 41 has come, 0..3
extern u8 g_switchState;   // the on/off switch: 176 blocks are open while it is not 0, 177 while it is 0

// The keys of the current stage visit.
constexpr int KEY_COUNT = 6;
extern u8 g_keyTaken[KEY_COUNT];
extern u32 g_keyCount;
extern u8 g_keyCollected; // a key was collected in this stage

// What a stage start does besides entering its start area.
enum StartExtra : u32 {
    START_EXTRA_NONE,
    START_EXTRA_EVENT_TICKS, // g_eventTicks := 0
    START_EXTRA_STAGE_13,    // g_eventTicks := 0; from the checkpoint event flags 0..13 := 1
    START_EXTRA_SWITCH_ON,   // from the checkpoint g_switchState := 1
    START_EXTRA_STAGE_37,    // from the checkpoint event flags 0..4 and 21..23 := 1
    START_EXTRA_STAGE_48,    // from the checkpoint event flags 0..2 := 1
    START_EXTRA_ROUTE,       // the fresh start follows g_routeState
};

// A stage's fresh start and checkpoint start, in tiles.
struct StageStart {
    u32 area, tileX, tileY;
    u32 checkpointArea, checkpointTileX, checkpointTileY;
    StartExtra extra;
};

constexpr int STAGE_COUNT = 50;
// Row s - 1 is stage s.
extern const StageStart g_stageStarts[STAGE_COUNT];

// Enters stage g_stage from the world map, at its start or its checkpoint, behind the entry wipe.
void StartStage();
// Returns every stage-play global to its start value and deletes every object; freezes the stage.
void ResetStageState();
// The stage reset plus what belongs to the whole visit: keys, the switch, the soul power.
void ResetStageVisit();
// Ends a visit: the life lost by a death, the world map, the save file.
void ReturnToWorldMap();
