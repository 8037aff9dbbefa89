// The yankee monkey: hops on the spot facing the hero until he comes within 256 px, then attacks.
// Variant 0 (the leaper) jumps at him on an aimed arc; variant 1 (the dasher) charges up and
// dashes along the ground in low bounces, smashing blocks and repelling every attack meanwhile.
#pragma once
#include "world/spawn_table.h"

class YankeeMonkey : public Actor {
  public:
    YankeeMonkey(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    enum : i32 { HOPPING = 0, CHARGE_UP = 1, LEAP = 2, DASH = 3, REST = 4 };

    u8 facing; // 1 left, 0 right
    u8 onGround = 1;
    u8 leaper; // 1 for variant 0
    f64 vx = 0, vy = 200;
    f64 conveyorSpeed = 0;
    f64 timer = 0; // charge-up, dash and rest; not cleared when a charge-up begins
    i32 state = HOPPING;
};
