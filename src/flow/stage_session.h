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
// Row s - 1 is stage s. A header table, so that the placeholder data tool can use it too.
// clang-format off
inline constexpr StageStart g_stageStarts[STAGE_COUNT] = {
    // fresh: area, x, y   checkpoint: area, x, y
    {1, 3, 347,  1, 132, 344, START_EXTRA_NONE},        // 1
    {1, 3, 12,   2, 4, 12,    START_EXTRA_NONE},        // 2
    {1, 3, 55,   1, 151, 57,  START_EXTRA_NONE},        // 3
    {1, 3, 12,   8, 3, 12,    START_EXTRA_NONE},        // 4
    {1, 3, 117,  1, 144, 115, START_EXTRA_NONE},        // 5
    {1, 3, 10,   1, 129, 10,  START_EXTRA_NONE},        // 6
    {1, 3, 97,   1, 129, 45,  START_EXTRA_NONE},        // 7
    {1, 3, 57,   3, 4, 77,    START_EXTRA_NONE},        // 8
    {1, 3, 12,   1, 161, 8,   START_EXTRA_NONE},        // 9
    {1, 3, 12,   4, 4, 12,    START_EXTRA_NONE},        // 10
    {1, 3, 12,   1, 128, 11,  START_EXTRA_NONE},        // 11
    {1, 3, 41,   4, 3, 53,    START_EXTRA_NONE},        // 12
    {1, 3, 57,   1, 113, 18,  START_EXTRA_STAGE_13},    // 13
    {1, 3, 29,   6, 9, 5,     START_EXTRA_NONE},        // 14
    {1, 3, 12,   3, 5, 53,    START_EXTRA_NONE},        // 15
    {1, 3, 12,   1, 152, 12,  START_EXTRA_NONE},        // 16
    {1, 3, 27,   3, 4, 12,    START_EXTRA_NONE},        // 17
    {1, 3, 12,   2, 2, 12,    START_EXTRA_NONE},        // 18
    {1, 3, 12,   1, 184, 4,   START_EXTRA_EVENT_TICKS}, // 19
    {1, 3, 29,   1, 3, 29,    START_EXTRA_NONE},        // 20 (no checkpoint)
    {1, 3, 12,   9, 4, 10,    START_EXTRA_SWITCH_ON},   // 21
    {1, 3, 7,    2, 3, 42,    START_EXTRA_NONE},        // 22
    {1, 3, 117,  1, 213, 78,  START_EXTRA_NONE},        // 23
    {1, 3, 12,   2, 3, 147,   START_EXTRA_NONE},        // 24
    {1, 3, 7,    1, 174, 12,  START_EXTRA_NONE},        // 25
    {1, 3, 12,   2, 2, 116,   START_EXTRA_NONE},        // 26
    {1, 3, 29,   2, 3, 38,    START_EXTRA_NONE},        // 27
    {1, 3, 6,    2, 4, 97,    START_EXTRA_NONE},        // 28
    {1, 9, 117,  3, 4, 12,    START_EXTRA_NONE},        // 29
    {1, 3, 12,   1, 188, 2,   START_EXTRA_EVENT_TICKS}, // 30
    {1, 3, 12,   2, 3, 36,    START_EXTRA_EVENT_TICKS}, // 31
    {1, 3, 6,    3, 2, 447,   START_EXTRA_NONE},        // 32
    {1, 5, 14,   2, 3, 12,    START_EXTRA_NONE},        // 33
    {1, 3, 12,   3, 4, 27,    START_EXTRA_EVENT_TICKS}, // 34
    {1, 3, 12,   2, 3, 42,    START_EXTRA_EVENT_TICKS}, // 35
    {1, 3, 6,    5, 7, 17,    START_EXTRA_NONE},        // 36
    {1, 13, 30,  1, 89, 76,   START_EXTRA_STAGE_37},    // 37
    {1, 3, 38,   1, 3, 38,    START_EXTRA_NONE},        // 38 (no checkpoint)
    {1, 3, 77,   2, 3, 37,    START_EXTRA_EVENT_TICKS}, // 39
    {1, 3, 12,   1, 221, 12,  START_EXTRA_NONE},        // 40
    {1, 3, 12,   20, 3, 10,   START_EXTRA_ROUTE},       // 41
    {1, 3, 77,   1, 3, 77,    START_EXTRA_NONE},        // 42 (no checkpoint)
    {1, 3, 12,   2, 3, 57,    START_EXTRA_NONE},        // 43
    {1, 4, 6,    2, 4, 12,    START_EXTRA_NONE},        // 44
    {1, 3, 12,   1, 264, 12,  START_EXTRA_NONE},        // 45
    {1, 3, 177,  2, 4, 42,    START_EXTRA_NONE},        // 46
    {1, 3, 27,   1, 183, 11,  START_EXTRA_NONE},        // 47
    {1, 3, 72,   1, 203, 53,  START_EXTRA_STAGE_48},    // 48
    {1, 3, 12,   2, 3, 114,   START_EXTRA_NONE},        // 49
    {1, 3, 12,   1, 3, 12,    START_EXTRA_NONE},        // 50 (no checkpoint)
};
// clang-format on

// A start tile of an area.
struct StageTile {
    u32 area, tileX, tileY;
};
// Stage 41's fresh start by g_routeState 0..3 (row 0 is its start-table row).
inline constexpr StageTile g_routeStarts[4] = {{1, 3, 12}, {4, 3, 97}, {6, 3, 77}, {10, 3, 12}};

// Enters stage g_stage from the world map, at its start or its checkpoint, behind the entry wipe.
void StartStage();
// Returns every stage-play global to its start value and deletes every object; freezes the stage.
void ResetStageState();
// The stage reset plus what belongs to the whole visit: keys, the switch, the soul power.
void ResetStageVisit();
// Ends a visit: the life lost by a death, the world map, the save file.
void ReturnToWorldMap();
