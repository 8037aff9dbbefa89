// The spawn table's run-time spawner, as the scripted events call it.
#pragma once
#include "platform/types.h"

// Creates an actor of the map object code at world (x, y) in the next entry of the run-time ring;
// side 1 when it comes in on the right, 0 on the left. A busy entry drops the spawn.
void SpawnActor(i32 x, i32 y, i32 code, u8 side);
