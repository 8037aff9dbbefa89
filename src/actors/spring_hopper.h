// The spring hopper: moves sideways at a steady speed and bounces off every floor it lands on, two
// small hops and a big one, turning at walls. The high jumper makes every hop a big one; the
// summoned copy first drops to the floor, then hops like a hopper until it vanishes.
#pragma once
#include "world/spawn_table.h"

class SpringHopper : public Actor {
  public:
    SpringHopper(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;       // 1 moves left, 0 right
    u8 onGround = 0; // landed in the last sweep; cleared by the next hop
    f64 vy = 200;
    i32 hopCount = 0; // small hops since the last big one
};

class SpringHopperHighJump : public Actor {
  public:
    SpringHopperHighJump(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 0;
    f64 vy = 200;
};

class SummonedSpringHopper : public Actor {
  public:
    SummonedSpringHopper(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 0;
    f64 vy = -200;
    i32 hopCount = 0;
    f64 lifeTicks = 0;
    u8 landed = 0; // has touched a floor once
};
