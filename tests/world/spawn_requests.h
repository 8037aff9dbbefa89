// What the world asked of the effect and loot spawners and of the hero during a test. The world
// tests link with these functions wrapped, so every call is recorded before it goes on to the
// real one.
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

// DamagePlayer (damage, faceRight) and AwardExtraLife (x, y).
struct HeroRequest {
    int a, b;
    bool operator==(const HeroRequest&) const = default;
};
extern std::vector<HeroRequest> g_damageRequests;
extern std::vector<HeroRequest> g_extraLifeRequests;
