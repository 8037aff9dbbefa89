// Round bumpers that turn every shot away from their centre, of either side, at its old speed.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// Map code 11: stands still.
class Bumper : public Actor {
  public:
    Bumper(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 flashTicks = 0; // time left of the flash after a reflection
    u8 flashBlink = 0;
};

// Map code 12: also bobs on its spring when a shot strikes it from above or below.
class SpringBumper : public Actor {
  public:
    SpringBumper(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 flashTicks = 0;
    u8 flashBlink = 0;
    f64 restY = 0;
    f64 vy = 0;
    f64 springAmplitude = 0; // the bound of vy, dying down
};
