// The star kid: runs straight ahead, hops without pause, turns at walls and sparkles. It repels
// every hit of the hero's side, so it is never defeated; possessed, it gives the star form.
#pragma once
#include "world/spawn_table.h"

class StarKid : public Actor {
  public:
    StarKid(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 runs left, 0 right
    u8 onGround = 0;
    f64 vy = 200;
    f64 animTicks = 0;    // +60 per second
    f64 sparkleTicks = 0; // since the last sparkle
};
