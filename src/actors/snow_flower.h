// The snow flower: a rooted flower that sends a snow cloud straight up at intervals; the cloud
// cruises to the side the hero stood on at the launch. In the air it sinks slowly.
#pragma once
#include "world/spawn_table.h"

class SnowFlower : public Actor {
  public:
    SnowFlower(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 onGround = 1;
    f64 vy = 0;
    f64 launchTicks;      // towards the next launch; the pose shows above 270
    f64 airAnimTicks = 0; // +240 a second in the air
};
