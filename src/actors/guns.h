// Guns and darts that attack the hero from fixed places: the dart block, the wall turret, the aimed
// cannon and the invisible fire fountain.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// Map codes 103 to 110 (variant = code - 103; direction variant mod 4: up, right, down, left):
// waits until the hero lines up with it, shakes, shoots itself at him and bursts on the first wall.
// Variants 4 to 7 turn back once after passing the hero.
class DartBlock : public Actor {
  public:
    DartBlock(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    i32 variant = 0;
    i32 jitterX = 0, jitterY = 0; // the shake before the launch
    f64 vx = 0, vy = 0;
    f64 triggerTicks = 0;
    f64 blinkTicks = 0;
    u8 triggered = 0, launched = 0, turned = 0;
};

// Map codes 111 to 114 (variant = code - 111): bit 0 fires to the right, bit 1 rapid fire. Aims
// up, level or down at the hero and fires bursts of energy balls to its own side.
class WallTurret : public Actor {
  public:
    WallTurret(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    // Fires one shot of the burst.
    void FireShot();

    u8 facingRight = 0;
    u8 rapidFire = 0;
    u8 barrelLit = 0;
    u8 firing = 0;
    i32 aim = 0; // -1 up, 0 level, 1 down
    i32 shotCount = 0;
    f64 stateTicks = 0;
    f64 reloadTicks = 0;
};

// Map code 20: cannot be destroyed; fires a flame at the hero's centre every 48 ticks.
class AimedCannon : public Actor {
  public:
    AimedCannon(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 fireTicks = 0;
    f64 animTicks = 0;
};

// Map code 121: invisible; throws sprays of ten fireballs upward at irregular intervals.
class FireFountain : public Actor {
  public:
    FireFountain(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 stateTicks = 0;
    i32 shotCount = 0;
};
