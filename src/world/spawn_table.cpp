#include "world/spawn_table.h"

#include "bosses/boss_state.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "world/camera_bands.h"
#include "world/hit_boxes.h"
#include "world/tile_layer.h"

SpawnEntry g_spawnTable[SPAWN_TABLE_SIZE];
u32 g_spawnCursor = 100;
u64 g_spawnFillings = 0;

namespace {

constexpr i32 CELL = 32;
constexpr f64 FAR_X = 644; // beyond this distance from the camera centre an actor is deleted
constexpr f64 FAR_Y = 484;

// Creates the actors of the stage entries without one whose cell lies in the band. Coming in
// from above or below, an actor right of the hero's column gets side 1.
void CreateInBand(const CellBand& band) {
    const i32 heroColumn = i32(g_playerCenterX) / CELL;
    for (i32 i = 0; i < STAGE_SPAWN_ENTRIES; ++i) {
        SpawnEntry& e = g_spawnTable[i];
        if (e.active != 0 || e.code == 0) continue;
        const i32 column = e.x / CELL, row = e.y / CELL;
        if (!band.Holds(column, row)) continue;
        e.active = 1;
        const u8 side = band.vertical ? u8(column > heroColumn ? 1 : 0) : band.side;
        FillSpawnEntry(i, CreateActor(i, e.code, side));
    }
}

// Far from the camera along one axis while near it along the other. An actor beyond both distances
// at once is left alone.
bool FarFromCamera(const Actor& a) {
    const bool nearY = g_cameraY - FAR_Y <= a.y && a.y <= g_cameraY + FAR_Y;
    const bool nearX = g_cameraX - FAR_X <= a.x && a.x <= g_cameraX + FAR_X;
    const bool farX = a.x >= g_cameraX + FAR_X || a.x <= g_cameraX - FAR_X;
    const bool farY = a.y >= g_cameraY + FAR_Y || a.y <= g_cameraY - FAR_Y;
    return (farX && nearY) || (farY && nearX);
}

// More than five cells outside the map.
bool OutsideMapMargin(const Actor& a) {
    const f64 margin = 5 * CELL;
    return a.x < -margin || a.x > (f64(g_mapWidth) + 5) * CELL || a.y < -margin ||
           a.y > (f64(g_mapHeight) + 5) * CELL;
}

} // namespace

void FillSpawnEntry(i32 spawnSlot, Actor* actor) {
    if (spawnSlot < 0 || spawnSlot >= SPAWN_TABLE_SIZE) return;
    SpawnEntry& e = g_spawnTable[spawnSlot];
    e.object = actor;
    e.filling = ++g_spawnFillings;
}

void FreeSpawnEntry(i32 spawnSlot) {
    if (spawnSlot < 0 || spawnSlot >= SPAWN_TABLE_SIZE) return;
    SpawnEntry& e = g_spawnTable[spawnSlot];
    delete e.object;
    e.object = nullptr;
    e.active = 0;
    e.defeated = 0;
    FreeActorHitBoxesOf(spawnSlot);
}

void UpdateSpawnTable() {
    CellBand bands[4];
    const int bandCount = CameraBands(bands);
    for (int b = 0; b < bandCount; ++b) CreateInBand(bands[b]);

    for (i32 i = 0; i < SPAWN_TABLE_SIZE; ++i) {
        const SpawnEntry& e = g_spawnTable[i];
        if (e.defeated == 1) {
            FreeSpawnEntry(i);
        } else if (e.active == 1 && e.object && i != g_defeatedBossSlot && FarFromCamera(*e.object)) {
            FreeSpawnEntry(i);
        }
    }
    for (i32 i = 0; i < SPAWN_TABLE_SIZE; ++i) {
        const SpawnEntry& e = g_spawnTable[i];
        if (e.active == 1 && e.object && OutsideMapMargin(*e.object)) FreeSpawnEntry(i);
    }
}

void SpawnActor(i32 x, i32 y, i32 code, u8 side) {
    if (g_spawnCursor < u32(STAGE_SPAWN_ENTRIES) || g_spawnCursor >= u32(SPAWN_TABLE_SIZE)) {
        g_spawnCursor = STAGE_SPAWN_ENTRIES;
    }
    const i32 index = i32(g_spawnCursor);
    SpawnEntry& e = g_spawnTable[index];
    if (e.active == 0) {
        e.x = x;
        e.y = y;
        e.code = code;
        e.active = 1;
        e.defeated = 0;
        // The constructor may spawn actors itself and move the cursor; the actor goes to this entry.
        FillSpawnEntry(index, CreateActor(index, code, side));
    }
    g_spawnCursor += 1;
    if (g_spawnCursor >= u32(SPAWN_TABLE_SIZE)) g_spawnCursor = STAGE_SPAWN_ENTRIES;
}

void UpdateActors() {
    for (SpawnEntry& e : g_spawnTable) {
        if (e.active == 1 && e.object) e.object->Update();
    }
}

void DrawActors() {
    for (SpawnEntry& e : g_spawnTable) {
        if (e.active == 1 && e.object) e.object->Draw();
    }
}

void DeleteAllActors() {
    for (SpawnEntry& e : g_spawnTable) {
        delete e.object;
        e = SpawnEntry{};
    }
    for (ActorHitBox& box : g_actorHitBoxes) box = ActorHitBox{};
    g_spawnCursor = STAGE_SPAWN_ENTRIES;
}
