// The hero's two piercing charged attacks: the Rune Princess's flying light blade and the
// Guardian's ground shock.
#pragma once
#include "world/effects.h"
#include "world/shot_ring.h"

class RuneSaberShot : public Shot {
  public:
    // extra is the charge level, which is the blade's damage.
    RuneSaberShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 extra);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    // The three-phase blink: both clear, then blink1, then blink2.
    u8 blink1 = 0;
    u8 blink2 = 0;
};

// An invisible box that runs along the ground, laying a trail of shock effects.
class GroundShockShot : public Shot {
  public:
    GroundShockShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    f64 dustX = 0;     // how far the trail has been laid
    u8 facingLeft = 0; // 1 while vx is not positive
    i32 dustCount = 0; // trail effects laid in this pass
};
