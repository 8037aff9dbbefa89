// The torch flower: on the ground it walks (variant 0) or stands (variant 1), pauses, sprays a
// fountain of 29 fire drops, turns to the hero and starts again; in the air it sinks slowly.
#pragma once
#include "world/spawn_table.h"

class TorchFlower : public Actor {
  public:
    TorchFlower(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 walks left, 0 right
    u8 onGround = 1;
    f64 vy = 0;
    f64 cycleTicks; // walk below 220, pause to 250, spray to 450
    f64 airAnimTicks = 0;
    f64 walkAnimTicks = 0;
    i32 sprayCount = 0; // drops of the running cycle
    u8 variant;         // 0 walks, 1 stands
    u8 supportLeft = 0, supportRight = 0;
};
