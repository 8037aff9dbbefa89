/*
 * Stands between the world code and four functions it calls, keeping a list of the arguments that
 * reach each one. A wrapper appends to its list, then forwards the call unchanged, so its real
 * effect still happens. Nothing here empties the lists; a test clears those it compares.
 */
#include "world/spawn_requests.h"

#include "world/hero_calls.h"
#include "world/pickup_list.h"

std::vector<SpawnRequest> g_effectRequests;
std::vector<SpawnRequest> g_blockLootRequests;
std::vector<HeroRequest> g_damageRequests;
std::vector<HeroRequest> g_extraLifeRequests;

// The linker sends the world's calls of these functions here (see tests/CMakeLists.txt).
extern "C" void __real__Z11SpawnEffect10EffectTypeii(EffectType type, i32 x, i32 y);
extern "C" void __real__Z13DropBlockLoot8TileCodeii(TileCode code, i32 x, i32 y);

// The text after __wrap_ and __real_ is the mangled C++ name, parameter types included, so a
// changed signature needs new names here.
extern "C" void __wrap__Z11SpawnEffect10EffectTypeii(EffectType type, i32 x, i32 y) {
    g_effectRequests.push_back({type, x, y});
    __real__Z11SpawnEffect10EffectTypeii(type, x, y);
}

extern "C" void __wrap__Z13DropBlockLoot8TileCodeii(TileCode code, i32 x, i32 y) {
    g_blockLootRequests.push_back({code, x, y});
    __real__Z13DropBlockLoot8TileCodeii(code, x, y);
}

extern "C" void __real__Z12DamagePlayerih(i32 damage, u8 faceRight);
extern "C" void __real__Z14AwardExtraLifeii(i32 x, i32 y);

extern "C" void __wrap__Z12DamagePlayerih(i32 damage, u8 faceRight) {
    g_damageRequests.push_back({damage, faceRight});
    __real__Z12DamagePlayerih(damage, faceRight);
}

extern "C" void __wrap__Z14AwardExtraLifeii(i32 x, i32 y) {
    g_extraLifeRequests.push_back({x, y});
    __real__Z14AwardExtraLifeii(x, y);
}
