// The shots of the final battle: the flames and wind flames the rings release, the fireballs of the
// fireball ring and the sparks of the eyes. All pass through the tiles and vanish, without an
// effect, as soon as the boss is beaten.
#pragma once
#include "world/shot_ring.h"

// Flies straight at its velocity.
class FearFlameShot : public Shot {
  public:
    FearFlameShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    u32 animCount = 0; // Update calls so far
};

// As the flame, from the sheet's lower flame row, with the second explosion.
class FearWindFlameShot : public Shot {
  public:
    FearWindFlameShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    u32 animCount = 0;
};

// Falls under gravity (680 px/s^2, at most 800 px/s); thrown up it rises, turns and falls.
class FearFireballShot : public Shot {
  public:
    FearFireballShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    u32 animCount = 0;
};

// Flies straight leaving sparkles; it flies on after hurting what it hits.
class SparkShot : public Shot {
  public:
    SparkShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    f64 animTicks; // starts at a random phase of 0 to 15.9 ticks
    f64 trailTicks;
};
