// The salamanders: fire lizards that stand where they land, turn to the hero and lob fire traps
// in high arcs; the barrage lizard throws volleys of eleven; the summoned copy drops in under a
// lighter gravity and vanishes after a while.
#pragma once
#include "world/spawn_table.h"

class Salamander : public Actor {
  public:
    Salamander(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 faces left, 0 right
    u8 onGround = 1;
    f64 idleAnimTicks = 0;
    f64 throwPoseTicks = 0; // counts down the throwing pose
    f64 hurtTicks = 0;      // counts down the blink after a hurting hit
    f64 fireTicks;          // towards the next throw
    f64 vy = 200;
    u8 visible = 1;
};

class SalamanderBarrage : public Actor {
  public:
    SalamanderBarrage(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 1;
    f64 idleAnimTicks = 0;
    f64 throwPoseTicks = 0;
    f64 hurtTicks = 0;
    f64 fireTicks; // towards the next volley
    f64 vy = 200;
    u8 visible = 1;
    f64 blinkClock = 0;  // free-running, for the wind-up flicker
    i32 volleyCount = 0; // traps thrown in the running volley
};

class SummonedSalamander : public Actor {
  public:
    SummonedSalamander(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 0;
    f64 idleAnimTicks = 0;
    f64 throwPoseTicks = 0;
    f64 hurtTicks = 0;
    f64 fireTicks;
    f64 vy = -200;
    u8 visible = 1;
    f64 lifeTicks = 0;
};
