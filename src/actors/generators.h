// Generators that release creatures at a steady rate for as long as they exist. Untouchable.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// Map code 13: a gate that releases a devil kid every 120 ticks, turned toward the hero; it blinks
// the direction for the last 40 ticks.
class DevilKidSpawner : public Actor {
  public:
    DevilKidSpawner(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 animTicks = 0;
    f64 spawnTicks = 0;
    u8 releaseFacing = 0; // the released creature's facing: 1 left, 0 right
    u8 sideDecided = 0;
};

// Map codes 55 and 56 (variants 1 and 2): invisible; releases a charging air-force kid every 180
// ticks, 40 px below (55) or above (56) itself.
class AirForceKidSpawner : public Actor {
  public:
    AirForceKidSpawner(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 spawnTicks = 0;
    i32 variant = 1;
};
