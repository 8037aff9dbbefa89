// The spawn table: every actor of the area, the streaming around the camera and the update and
// draw passes.
#pragma once
#include "platform/types.h"
#include "world/hit_types.h"
#include "world/map_objects.h"

enum ContactKind : i32 {
    CONTACT_ENEMY = 0,          // hurts the hero; possessable when formId is not 0
    CONTACT_HAZARD = 1,         // hurts the hero, not solid
    CONTACT_PLATFORM = 2,       // solid
    CONTACT_CRUSHER = 3,        // solid and crushing; no actor has it
    CONTACT_DAMAGING_BLOCK = 4, // solid and hurting
    CONTACT_NONE = 5,           // nothing
};

// Every object placed in a stage. Each class's constructor sets all these fields (lastHitter -99,
// prevX, prevY equal to x, y); an actor never deletes itself but sets its entry's defeated byte.
class Actor {
  public:
    virtual ~Actor() = default;
    virtual void Update() = 0;
    virtual HitResult TakeHit(i32 damage, HitSource source) = 0;
    virtual void Draw() = 0;

    ContactKind contactKind{};
    i32 spawnSlot = 0; // the actor's own entry of g_spawnTable
    i32 formId = 0;    // the form the hero takes on possessing it; 0 cannot be possessed
    i32 score = 0;     // points given when it is defeated
    i32 hp = 0;
    i32 lastHitter = 0; // tag of the last hit taken, so that one attack hits once; -99 none
    f64 x = 0, y = 0;   // top-left of the box in world pixels
    f64 prevX = 0, prevY = 0;
    i32 w = 0, h = 0;
    i32 contactDamage = 0;
};

struct SpawnEntry {
    i32 code = 0;     // MapObjectCode
    i32 x = 0, y = 0; // where the actor is created, world pixels
    u8 active = 0;    // the entry's actor exists (or its creation failed: check object too)
    u8 defeated = 0;  // set by the actor to have itself removed
    Actor* object = nullptr;
    u64 filling = 0; // the number FillSpawnEntry gave the object when it was put in
};

constexpr int SPAWN_TABLE_SIZE = 150;
constexpr int STAGE_SPAWN_ENTRIES = 100; // 0 .. 99 from the stage file; 100 .. 149 spawned in play
extern SpawnEntry g_spawnTable[SPAWN_TABLE_SIZE];
extern u32 g_spawnCursor; // the next run-time entry, 100 to 149
// How many objects were ever put into entries; numbers the fillings. Never reset, so a later
// object never shares an earlier one's number, not even at the same address in the same entry.
extern u64 g_spawnFillings;

// The actor of an entry when it is live (active and created), else null.
inline Actor* LiveActor(i32 spawnSlot) {
    if (spawnSlot < 0 || spawnSlot >= SPAWN_TABLE_SIZE) return nullptr;
    const SpawnEntry& e = g_spawnTable[spawnSlot];
    return e.active == 1 ? e.object : nullptr;
}

void UpdateActors();
void UpdateSpawnTable();
void DrawActors();
// Deletes every actor with its hit boxes, empties every entry and puts the run-time cursor on 100.
void DeleteAllActors();
// Puts the factory's actor (or none) into the entry under a filling number no other object had.
void FillSpawnEntry(i32 spawnSlot, Actor* actor);
// Deletes the entry's actor with its hit boxes and makes the entry inactive; its code and position
// stay, so a stage entry can be created again.
void FreeSpawnEntry(i32 spawnSlot);

// The actor factory: the actor for spawn entry spawnSlot of the map object code at the entry's x, y,
// or null (then the entry's active byte is cleared). side 1: it comes in on the right.
Actor* CreateActor(i32 spawnSlot, i32 code, u8 side);
// Creates an actor during play in the run-time ring; a busy entry drops the spawn.
void SpawnActor(i32 x, i32 y, i32 code, u8 side);
