// The guardian: a spear knight that patrols at a slow walk, stops and turns about at walls and
// ledges, and thrusts its spear (a melee hit box) at a hero in front of it. Three hit points; a hit
// that leaves some turns it to the hero and makes it stagger. Its summoned copy drops in first,
// lives 420 ticks and vanishes when the boss is beaten.
#pragma once
#include "actors/creature_rules.h"
#include "world/spawn_table.h"

class Guardian : public Actor {
  public:
    Guardian(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 left, 0 right
    u8 onGround = 1;
    u8 floorLeft = 0, floorRight = 0; // floor beyond the feet after the last move on the ground
    f64 vy = 200;
    f64 walkCycle = 0; // +100 a second while walking, 0 in every other activity
    f64 conveyorSpeed = 0;
    u8 thrusting = 0;
    f64 thrustTicks = 0;
    u8 flinching = 0;
    f64 flinchTicks = 0;
    u8 turning = 0;
    f64 turnTicks = 0;
    u8 resting = 0;
    f64 restTicks = 0;
    u8 flashDone = 0, strikeDone = 0; // the thrust's glint and its spear box are out
    HitterTags hitters;
};

class SummonedGuardian : public Actor {
  public:
    SummonedGuardian(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 0;
    u8 floorLeft = 0, floorRight = 0;
    f64 vy = -200;
    f64 walkCycle = 0;
    f64 conveyorSpeed = 0;
    u8 thrusting = 0;
    f64 thrustTicks = 0;
    u8 flinching = 0;
    f64 flinchTicks = 0;
    u8 turning = 0;
    f64 turnTicks = 0;
    u8 resting = 0;
    f64 restTicks = 0;
    u8 flashDone = 0, strikeDone = 0;
    HitterTags hitters;
    f64 lifeTicks = 0;
    u8 landed = 0; // has stood on the ground once
};
