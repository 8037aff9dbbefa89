// What the tile world asked of the effect and loot spawners during a test. The world tests link
// with the two spawners wrapped, so every call is recorded before it goes on to the real one.
#pragma once
#include <vector>

#include "world/effects.h"
#include "world/tile_layer.h"

struct SpawnRequest {
    int what; // the effect type, or the broken block's code
    int x, y;
    bool operator==(const SpawnRequest&) const = default;
};

extern std::vector<SpawnRequest> g_effectRequests;
extern std::vector<SpawnRequest> g_blockLootRequests;
