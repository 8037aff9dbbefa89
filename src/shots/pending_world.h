// The stage world and hero services that the object classes call, from their owners' headers.
#pragma once
#include "platform/types.h"
#include "world/effects.h"
#include "world/hero_calls.h"
#include "world/map_objects.h"
#include "world/pickup_list.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

void AwardThreeLives(i32 x, i32 y);
