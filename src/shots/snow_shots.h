// The snow cloud rises, slowing, then cruises sideways and lets snow crystals fall, more often on
// the hero's side; it ends at any tile. A crystal falls glittering, hops once on its first floor
// and shatters at its next contact.
#pragma once
#include "world/shot_ring.h"

class SnowCloudShot : public Shot {
  public:
    // toRight: 1 for a cloud that cruises to the right, 0 to the left.
    SnowCloudShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 toRight);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    u8 goLeft;
    i32 phase = 0; // 0 rising, 1 cruising
    f64 dropTicks = 0;
};

class SnowCrystalShot : public Shot {
  public:
    SnowCrystalShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    f64 trailTicks = 0;
    u8 hopped = 0; // set at the first floor contact
};
