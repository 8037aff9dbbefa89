// The army maniac: a soldier with a gun. Variant 0 patrols and fires three energy balls at a hero
// close in front of it; variant 1 stands and fires three at intervals; variant 2 stands and fires
// bursts of twelve bullets. A hit that leaves it standing makes it flinch and rest. The summoned
// copy is a variant 0 soldier that leaves once the boss is beaten.
#pragma once
#include "world/spawn_table.h"

class ArmyManiac : public Actor {
  public:
    ArmyManiac(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    void FireWeapon();

    u8 facing; // 1 faces left, 0 right
    u8 onGround = 1;
    u8 supportLeft = 0, supportRight = 0;
    f64 vy = 200;
    f64 walkAnimTicks = 0;
    f64 conveyorSpeed = 0;
    u8 firing = 0;
    f64 fireTicks = 0;
    u8 hurt = 0;
    f64 hurtTicks = 0;
    u8 turning = 0;
    f64 turnTicks = 0;
    u8 resting = 0;
    f64 restTicks = 0;
    i32 shotsFired = 0;
    f64 intervalTicks; // towards the next burst of the standing variants
    i32 variant;
};

class SummonedArmyManiac : public Actor {
  public:
    SummonedArmyManiac(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    void FireWeapon();

    u8 facing;
    u8 onGround = 1;
    u8 supportLeft = 0, supportRight = 0;
    f64 vy = 200;
    f64 walkAnimTicks = 0;
    f64 conveyorSpeed = 0;
    u8 firing = 0;
    f64 fireTicks = 0;
    u8 hurt = 0;
    f64 hurtTicks = 0;
    u8 turning = 0;
    f64 turnTicks = 0;
    u8 resting = 0;
    f64 restTicks = 0;
    i32 shotsFired = 0;
    f64 intervalTicks;
    i32 variant;
};
