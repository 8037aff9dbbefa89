// The golden armour: a giant suit that walks slowly between walls, takes sixteen hits and only
// blinks when hurt. Its summoned copy drops in, walks once it has landed, blinks and vanishes.
#pragma once
#include "actors/creature_rules.h"
#include "world/spawn_table.h"

class GoldenArmor : public Actor {
  public:
    GoldenArmor(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 walks left, 0 right
    u8 onGround = 1;
    f64 vy = 200;
    f64 walkAnimTicks = 0; // +90 per second
    f64 conveyorSpeed = 0;
    f64 flashTicks = 0; // the blink after a hurting hit
    HitterTags hitters;
};

class SummonedGoldenArmor : public Actor {
  public:
    SummonedGoldenArmor(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 0;
    f64 vy = -200;
    f64 walkAnimTicks = 0;
    f64 conveyorSpeed = 0;
    f64 flashTicks = 0;
    HitterTags hitters;
    f64 lifeTicks = 0;
    u8 landed = 0; // has stood on a floor once
};
