// The devil kid: walks at a constant speed, turns at walls, rides belts at half their speed and
// walks off ledges. Its summoned copy pops up, drops to the floor, walks, blinks and vanishes.
#pragma once
#include "world/spawn_table.h"

class DevilKid : public Actor {
  public:
    DevilKid(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 walks left, 0 right
    u8 onGround = 1;
    f64 vy = 200;
    f64 walkAnimTicks = 0; // +100 per second
    f64 conveyorSpeed = 0;
};

class SummonedDevilKid : public Actor {
  public:
    SummonedDevilKid(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 0;
    f64 vy = -200;
    f64 walkAnimTicks = 0;
    f64 conveyorSpeed = 0;
    f64 lifeTicks = 0;
    u8 landed = 0; // has touched a floor once
};
