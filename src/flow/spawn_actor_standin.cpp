// The run-time ring spawner, used only while the spawn table has no spawner of its own: the table's
// definition replaces this weak one at link time.
#include "flow/event_spawn.h"
#include "world/spawn_table.h"

__attribute__((weak)) void SpawnActor(i32 x, i32 y, i32 code, u8 side) {
    const u32 index = g_spawnCursor;
    SpawnEntry& e = g_spawnTable[index];
    if (e.active == 0) {
        e.x = x;
        e.y = y;
        e.code = code;
        e.active = 1;
        e.defeated = 0;
        e.object = CreateActor(i32(index), code, side);
    }
    g_spawnCursor = g_spawnCursor + 1 >= SPAWN_TABLE_SIZE ? 100 : g_spawnCursor + 1;
}
