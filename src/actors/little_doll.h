// The little dolls in three colours: red walks 135 px/s and jumps at walls, green walks 180 px/s
// and turns at walls and ledges, blue walks 115 px/s and jumps off ledges. Variants 3 to 5 jump in,
// walk only once landed and vanish after 360 ticks. The summoned copy always jumps in, walks
// 120 px/s and vanishes after 420 ticks or once the boss is beaten.
#pragma once
#include "world/spawn_table.h"

enum DollColour : i32 {
    DOLL_RED = 0,
    DOLL_GREEN = 1,
    DOLL_BLUE = 2,
};

class LittleDoll : public Actor {
  public:
    LittleDoll(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 faces left, 0 right
    u8 onGround;
    u8 supportLeft = 0, supportRight = 0;
    f64 vy;
    f64 walkAnimTicks = 0; // +100 a second
    f64 conveyorSpeed = 0;
    u8 jumpIn;  // starts in the air and walks only once landed
    i32 colour; // DollColour
    u8 landed = 0;
    f64 lifeTicks = 0;
    f64 lastJumpX = -999; // where a red doll last jumped at a wall
};

class SummonedLittleDoll : public Actor {
  public:
    SummonedLittleDoll(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround;
    u8 supportLeft = 0, supportRight = 0;
    f64 vy;
    f64 walkAnimTicks = 0;
    f64 conveyorSpeed = 0;
    u8 jumpIn;
    i32 colour;
    u8 landed = 0;
    f64 lifeTicks = 0;
    f64 lastJumpX = -999;
};
