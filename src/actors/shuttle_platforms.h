// The shuttles: platforms and damaging blocks that go back and forth along one axis on a path that
// is a function of the stage clock alone, so that every shuttle of a class moves in step.
#pragma once
#include "world/spawn_table.h"

// The offset from home, in px, of a shuttle of the given phase and centre at stage clock `clock`:
// 2 px a tick, half that in the 25 ticks around each turn, over a period of 300 ticks.
i32 ShuttleOffset(f64 clock, i32 phase, i32 centre);

class ShuttlePlatformH1 : public Actor {
  public:
    ShuttlePlatformH1(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    f64 homeX;
};

class ShuttlePlatformH2 : public Actor {
  public:
    ShuttlePlatformH2(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    f64 homeX;
};

class ShuttlePlatformV1 : public Actor {
  public:
    ShuttlePlatformV1(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    f64 homeY;
};

class ShuttlePlatformV2 : public Actor {
  public:
    ShuttlePlatformV2(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    f64 homeY;
};

class HazardShuttleH1 : public Actor {
  public:
    HazardShuttleH1(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    f64 homeX;
};

class HazardShuttleH2 : public Actor {
  public:
    HazardShuttleH2(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    f64 homeX;
};
