// Wide lifts that carry the hero through a stretch of an area once he steps on them.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// Map code 18: travels right at the speed of the marks in the front layer above it; the hero on it
// steers it up and down.
class SteeredLift : public Actor {
  public:
    SteeredLift(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 started = 0;
    f64 speed = 0; // moves sideways at 6 x speed px/s, steered at 2 x speed px/s
};

// Map code 19: rises for good once stood on and starts the camera's upward scroll.
class AutoScrollLift : public Actor {
  public:
    AutoScrollLift(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 started = 0;
};

// The speed that the marks of a front-layer column set (codes 54 to 61 give 10 to 80; the lowest
// of rows 0 to 14 wins), or current when the column has none. Only cells inside the area are read.
f64 ReadLiftSpeedMarks(i32 column, f64 current);
