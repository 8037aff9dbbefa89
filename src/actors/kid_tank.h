// The kid tank: rolls along the floor, stops when the hero comes into its line of fire, aims and
// fires one cannon shell with a jolt of the screen. The hit that wrecks it turns the same object
// into its rider, a devil kid that jumps out and walks. The summoned copy is tied to the boss.
#pragma once
#include "actors/creature_rules.h"
#include "world/spawn_table.h"

enum KidTankState : i32 {
    TANK_DRIVE = 0,  // rolls and watches for the hero
    TANK_AIM = 1,    // stands 40 ticks, then fires
    TANK_RELOAD = 2, // stands 80 ticks after firing
    TANK_HURT = 3,   // stands 20 ticks after a hit, flickering
    TANK_RIDER = 4,  // the wrecked tank's devil kid
};

class KidTank : public Actor {
  public:
    KidTank(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 faces left, 0 right
    u8 onGround = 1;
    u8 wasOnGround = 1;
    f64 vy = 200;
    f64 walkAnimTicks = 0; // treads, or the rider's walk
    f64 conveyorSpeed = 0;
    i32 state = TANK_DRIVE;
    f64 stateTicks = 0;
    HitterTags hitters;
};

class SummonedKidTank : public Actor {
  public:
    SummonedKidTank(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 1;
    u8 wasOnGround = 1;
    f64 vy = 200;
    f64 walkAnimTicks = 0;
    f64 conveyorSpeed = 0;
    i32 state = TANK_DRIVE;
    f64 stateTicks = 0;
    HitterTags hitters;
};
