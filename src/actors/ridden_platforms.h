// Platforms that react to the hero standing on them: they drop away, sink, lift, drift or cruise.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// Map code 1: drops away 480 ms after the first stand.
class FallingPlatform : public Actor {
  public:
    FallingPlatform(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 stoodOn = 0;
    f64 standMs = 0;
    f64 vy = 0;
    u8 fallSoundPlayed = 0;
};

// Map code 6: sinks while stood on, rises while left, once stood on the first time.
class SinkingPlatform : public Actor {
  public:
    SinkingPlatform(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 stoodNow = 0;
    u8 activated = 0;
    f64 vy = 0;
};

// Map code 7: lifts the hero for 50 ticks, then falls.
class RiseFallPlatform : public Actor {
  public:
    RiseFallPlatform(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 activated = 0;
    i32 passCount = 0;
    f64 standTicks = 0;
    f64 vy = 0;
    u8 fallSoundPlayed = 0;
};

// Map code 8: carries the hero to the right for 50 ticks, brakes, then falls.
class DriftFallPlatformRight : public Actor {
  public:
    DriftFallPlatformRight(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 activated = 0;
    i32 passCount = 0;
    f64 standTicks = 0;
    f64 vx = 0;
    f64 vy = 0;
    u8 fallSoundPlayed = 0;
};

// Map code 9: the mirror of DriftFallPlatformRight.
class DriftFallPlatformLeft : public Actor {
  public:
    DriftFallPlatformLeft(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 activated = 0;
    i32 passCount = 0;
    f64 standTicks = 0;
    f64 vx = 0;
    f64 vy = 0;
    u8 fallSoundPlayed = 0;
};

// Map codes 128 to 135 (variant = code - 128): drifts until near the view, then cruises left,
// right, up or down at one of two speeds; drops away like FallingPlatform once stood on.
class CruisingPlatform : public Actor {
  public:
    CruisingPlatform(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 stoodOn = 0;
    f64 standMs = 0;
    f64 vx = 0;
    f64 vy = 0;
    i32 variant = 0;
    u8 started = 0;
    u8 fallSoundPlayed = 0;
};
