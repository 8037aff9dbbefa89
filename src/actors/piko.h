// The Piko: a small walker that throws its own head at the hero the first time he comes within
// 192 px, then walks on headless. The ceiling Piko does the same upside down along a ceiling. The
// thrown head is an actor of its own that flies in an arc and bursts on the first tile it touches.
#pragma once
#include "world/spawn_table.h"

class Piko : public Actor {
  public:
    Piko(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 walks left, 0 right
    u8 onGround = 1;
    u8 supportLeft = 0, supportRight = 0; // floor beyond the edges after the last pass on it
    f64 vy = 200;
    f64 walkAnimTicks = 0;
    f64 conveyorSpeed = 0;
    u8 hasHead = 1;
    u8 throwing = 0;
    f64 throwTicks = 0; // not reset when the throw ends
};

class PikoCeiling : public Actor {
  public:
    PikoCeiling(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 1; // on the ceiling
    u8 supportLeft = 0, supportRight = 0;
    f64 vy = -200; // its gravity pulls up
    f64 walkAnimTicks = 0;
    f64 conveyorSpeed = 0;
    u8 hasHead = 1;
    u8 throwing = 0;
    f64 throwTicks = 0;
};

// Variants 0 and 1: thrown by a Piko facing left and right; 2 and 3: by a ceiling Piko.
class EnemyPikoHead : public Actor {
  public:
    EnemyPikoHead(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 vx, vy;
    u8 facing;    // 1 flies left
    u8 fallsDown; // 1 its gravity pulls down, 0 up
};
