// The little dolls' shots: the red doll's fire puffs, the green doll's tornado and the blue doll's
// ice crystals.
#pragma once
#include "world/effects.h"
#include "world/shot_ring.h"

// A puff of fire that grows as it leaves the mouth; passes through the tiles.
class PetitBreathShot : public Shot {
  public:
    PetitBreathShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    f64 puffTicks = 0; // flickers the full-grown puff
    f64 startX = 0;    // x at construction: the puff grows with the distance from it
};

// Drifts out and stops, then rushes to its side and climbs; ends at walls and ceilings.
class PetitTornadoShot : public Shot {
  public:
    // extra 0 launches to the left, any other value to the right.
    PetitTornadoShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 extra);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    u8 goLeft = 0;
    u8 launched = 0;
    f64 animTicks = 0;
};

// A short-lived ice crystal; passes through the tiles.
class PetitFreezeShot : public Shot {
  public:
    PetitFreezeShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    f64 animTicks = 0;
};
