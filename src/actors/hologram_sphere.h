// The hologram sphere: a floating sphere that vanishes, teleports to a free place near the hero,
// reappears facing him and then waits or charges and fires one cosmo laser. While it vanishes and
// reappears it can be neither touched nor hit. The summoned copy also leaves when the boss is
// beaten and at its first teleport after 500 ticks.
#pragma once
#include "world/spawn_table.h"

enum SphereState : i32 {
    SPHERE_IDLE = 0,
    SPHERE_VANISHING = 1,
    SPHERE_APPEARING = 2,
    SPHERE_CHARGING = 3,
    SPHERE_FIRED = 4,
};

class HologramSphere : public Actor {
  public:
    HologramSphere(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;         // 1 faces left, 0 right
    f64 timer = 0;     // ticks left in the state
    f64 animTicks = 0; // +60 per second
    i32 state = SPHERE_IDLE;
    f64 homeX, homeY; // where it was created
};

class SummonedHologramSphere : public Actor {
  public:
    SummonedHologramSphere(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    f64 timer = 0;
    f64 animTicks = 0;
    i32 state = SPHERE_IDLE;
    f64 homeX, homeY;
    f64 lifeTicks = 0; // ticks since creation
};

// The teleport: up to 40 random places within 200 px sideways and 150 px up or down of the hero's
// corner; the first whose centre is more than 128 px from the hero's, whose four corners are open
// and whose centre lies inside the area is taken, else the 40th. Moves a's box there.
void TeleportSphere(Actor& a);
