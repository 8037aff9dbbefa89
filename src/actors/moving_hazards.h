// Moving hazards that hurt by touch: the bouncing spark, the orbiting fireball, the spear trap and
// the two boulders.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// Map codes 119 and 120 (variant = code - 119): flies diagonally at 100 or 200 px/s on each axis
// and reflects off the tiles; the hero's hits destroy it.
class BouncingSpark : public Actor {
  public:
    BouncingSpark(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    i32 variant = 0;
    i32 diagonal = 0; // 0 down-left, 1 up-left, 2 up-right, 3 down-right
    f64 animTicks = 0;
};

// Map codes 122 and 123 (variant = code - 122): circles the cell's top-left corner at radius 32.
class OrbitingFireball : public Actor {
  public:
    OrbitingFireball(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 orbitCenterX = 0, orbitCenterY = 0;
    f64 angle = 0;
    i32 passCount = 0;
    i32 variant = 0; // 0 turns with increasing angle, 1 with decreasing
};

// Map codes 124 to 127 (variant = code - 124: down, right, up, left): a spear that pokes out of
// its base and thrusts on a 300-tick cycle.
class SpearTrap : public Actor {
  public:
    SpearTrap(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    i32 variant = 0;
    f64 baseX = 0, baseY = 0;
    f64 cycleTicks = 0;
    f64 lengthX = 16, lengthY = 16;
    u8 flashed = 0;
};

// Map code 101: falls, bounces once off a floor in a random direction and falls on.
class RandomBounceBoulder : public Actor {
  public:
    RandomBounceBoulder(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 vx = 0, vy = 120;
    u8 landed = 0;
    f64 lastLandY = 0;
};

// Map code 102: hops along in the direction it faces, turning at walls.
class BouncingBoulder : public Actor {
  public:
    BouncingBoulder(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 facing);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 vx = 0, vy = -300;
};
