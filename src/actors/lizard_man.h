// The lizard man: stands in place facing the hero and, at random intervals while near the camera,
// jumps straight up and throws one boomerang near the top of the jump. Its summoned copy drops to
// the floor first and only then turns, jumps and throws.
#pragma once
#include "world/spawn_table.h"

class LizardMan : public Actor {
  public:
    LizardMan(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 faces left, 0 right
    u8 onGround = 1;
    u8 thrown = 1;          // the boomerang of this jump is out
    f64 idleAnimTicks = 0;  // 0 in the air
    f64 throwPoseTicks = 0; // countdown of the throwing pose
    f64 jumpTicks;          // towards the next jump
    f64 vy = 200;
};

class SummonedLizardMan : public Actor {
  public:
    SummonedLizardMan(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 0;
    u8 thrown = 1;
    f64 idleAnimTicks = 0;
    f64 throwPoseTicks = 0;
    f64 jumpTicks;
    f64 vy = -200;
    f64 lifeTicks = 0;
    u8 landed = 0; // has touched a floor once
};
