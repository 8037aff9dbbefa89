// The shots of the stage's guns and traps: the turrets' energy ball, the circling shooter's
// creeping flame, the fountains' arcing fireball and the aimed cannon's flame. All enemy-side.
#pragma once
#include "world/shot_ring.h"

// Type 2: flies straight and pops on the first tile.
class EnergyBallShot : public Shot {
  public:
    EnergyBallShot(i32 slot, i32 type, i32 centreX, i32 centreY, f64 startVX, f64 startVY);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    u32 animCount = 0;
};

// Type 10: flies straight until it touches the tiles, then falls, rides belts and creeps towards
// the hero until a hit or its age makes it burn out in four shrinking steps.
class CreepingFireShot : public Shot {
  public:
    CreepingFireShot(i32 slot, i32 type, i32 centreX, i32 centreY, f64 startVX, f64 startVY);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    u32 animCount = 0;
    u8 fizzling = 0;
    f64 fizzleTicks = 0;
    i32 fizzleStep = 0; // 0 while it burns, 1 to 4 while it shrinks
    u8 landed = 0;
    f64 conveyorSpeed = 0;
};

// Type 12: arcs under gravity and explodes on the first tile.
class FireballShot : public Shot {
  public:
    FireballShot(i32 slot, i32 type, i32 centreX, i32 centreY, f64 startVX, f64 startVY);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    u32 animCount = 0;
};

// Type 31: flies straight from the cannon's centre; the cannon that fired it does not stop it.
class CannonFlameShot : public Shot {
  public:
    CannonFlameShot(i32 slot, i32 type, i32 centreX, i32 centreY, f64 startVX, f64 startVY);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    u32 animCount = 0;
};
