#include "world/spawn_table.h"

SpawnEntry g_spawnTable[SPAWN_TABLE_SIZE];
u32 g_spawnCursor = 100;

void UpdateActors() {}
void UpdateSpawnTable() {}
void DrawActors() {}

void DeleteAllActors() {
    for (SpawnEntry& e : g_spawnTable) {
        delete e.object;
        e = SpawnEntry{};
    }
}

Actor* CreateActor(i32, i32, u8) { return nullptr; }
