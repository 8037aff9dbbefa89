// The giant jelly, boss of world 2: stands, jumps at the hero, blows bubbles, leaps high to bring
// jellies down from above, and hops in series, each landing shaking the screen and dropping a stone
// or a heart. It fights within the first 640 pixels of its area.
#pragma once
#include "bosses/boss_protocol.h"
#include "world/spawn_table.h"

enum GiantJellyState : i32 {
    JELLY_INTRO = 0,
    JELLY_STAND = 1,
    JELLY_JUMP = 2,
    JELLY_BUBBLES = 3,
    JELLY_HIGH_LEAP = 4,
    JELLY_HOPS = 5,
};

class GiantJelly : public Actor {
  public:
    GiantJelly(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 facing);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    BossState boss;
    i32 state = JELLY_INTRO;
    f64 stateTicks = 0;
    i32 actionCount = 0; // per state: jump progress, bubbles, hops
    u8 facing;           // 1 faces left
    u8 standing = 1;
    f64 vx = 0, vy = 200;
    f64 conveyorSpeed = 0;
};
