// The worlds of the world map: which stages each holds, and a stage's row and column on the map.
#pragma once
#include "platform/types.h"

struct MapWorld {
    u32 firstStage;
    u32 stageCount;
    u32 clearedAt; // the world is cleared once g_highestStage reaches this; 0 for the G world
};

constexpr i32 MAP_WORLD_COUNT = 8;
constexpr i32 MAP_G_ROW = 7;
constexpr u32 MAP_LAST_STAGE = 50;
// Row r is world r + 1; row 7 is the G world.
inline constexpr MapWorld g_mapWorlds[MAP_WORLD_COUNT] = {
    {1, 4, 4}, {5, 6, 10}, {11, 5, 15}, {16, 7, 22}, {23, 5, 27}, {28, 7, 34}, {35, 8, 42}, {43, 8, 0},
};

// A stage's place on the map: its world row and its column within the world.
struct MapPlace {
    i32 row;
    i32 column;
};
// Stages 1..50 by the world table; any other number stands at row 0, column 0.
MapPlace StageMapPlace(u32 stage);
// The last stage of a world row.
u32 WorldLastStage(i32 row);
// The map scroll that shows a world row.
f64 WorldRowScroll(i32 row);

// The name of a stage as the map shows it ("1-1:..."), or none outside 1..50.
const char* StageName(u32 stage);
