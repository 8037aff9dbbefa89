// The muscle builder: stands facing the hero, winds up and shoulder-charges along the ground when
// he comes near on its level, smashing blocks and shaking the screen; hops back from a wall. Four
// hit points; a hit that leaves some makes it flinch and charge again.
#pragma once
#include "actors/creature_rules.h"
#include "world/spawn_table.h"

class MuscleBuilder : public Actor {
  public:
    MuscleBuilder(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    enum : i32 { WATCHING = 0, WIND_UP = 1, CHARGE = 2, RECOIL = 3 };

    u8 facing; // 1 faces left, 0 right
    u8 onGround = 1;
    u8 flinching = 0;
    f64 vy = 200;
    f64 chargeAnimTicks = 0; // runs only while charging
    f64 idleAnimTicks = 0;   // runs only while watching
    f64 conveyorSpeed = 0;
    f64 flinchTicks = 0;
    f64 stateTicks = 0;
    f64 dustTicks = 0; // since the last stride of the charge
    i32 state = WATCHING;
    HitterTags hitters;
};
