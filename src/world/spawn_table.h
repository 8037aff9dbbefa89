// The spawn table: every actor of the area, its factory and the update and draw passes.
#pragma once
#include "platform/types.h"
#include "world/hit_types.h"

enum ContactKind : i32 {
    CONTACT_ENEMY = 0,
    CONTACT_HAZARD = 1,
    CONTACT_PLATFORM = 2,
    CONTACT_CRUSHER = 3,
    CONTACT_DAMAGING_BLOCK = 4,
    CONTACT_NONE = 5,
};

class Actor {
public:
    virtual ~Actor() = default;
    virtual void Update() = 0;
    virtual HitResult TakeHit(i32 damage, HitSource source) = 0;
    virtual void Draw() = 0;

    ContactKind contactKind = CONTACT_NONE;
    i32 spawnSlot = 0;
    i32 formId = 0;
    i32 score = 0;
    i32 hp = 0;
    i32 lastHitter = -99;
    f64 x = 0, y = 0;
    f64 prevX = 0, prevY = 0;
    i32 w = 0, h = 0;
    i32 contactDamage = 0;
};

struct SpawnEntry {
    i32 code = 0;
    i32 x = 0, y = 0;
    u8 active = 0;
    u8 defeated = 0;
    Actor* object = nullptr;
};

constexpr int SPAWN_TABLE_SIZE = 150;
extern SpawnEntry g_spawnTable[SPAWN_TABLE_SIZE];
extern u32 g_spawnCursor;

void UpdateActors();
void UpdateSpawnTable();
void DrawActors();
// Deletes every actor and empties every entry.
void DeleteAllActors();

// The actor factory: the actor for spawn entry spawnSlot of the map object code, or none.
Actor* CreateActor(i32 spawnSlot, i32 code, u8 side);
