#include "world/spawn_requests.h"

#include "world/pickup_list.h"

std::vector<SpawnRequest> g_effectRequests;
std::vector<SpawnRequest> g_blockLootRequests;

// The linker sends the world's calls of SpawnEffect and DropBlockLoot here (see tests/CMakeLists.txt).
extern "C" void __real__Z11SpawnEffect10EffectTypeii(EffectType type, i32 x, i32 y);
extern "C" void __real__Z13DropBlockLoot8TileCodeii(TileCode code, i32 x, i32 y);

extern "C" void __wrap__Z11SpawnEffect10EffectTypeii(EffectType type, i32 x, i32 y) {
    g_effectRequests.push_back({type, x, y});
    __real__Z11SpawnEffect10EffectTypeii(type, x, y);
}

extern "C" void __wrap__Z13DropBlockLoot8TileCodeii(TileCode code, i32 x, i32 y) {
    g_blockLootRequests.push_back({code, x, y});
    __real__Z13DropBlockLoot8TileCodeii(code, x, y);
}
