// The cosmo laser: a straight diagonal shot reflected by every tile it meets, drawn as a streak of
// light that grows behind it and starts again at each bounce.
#pragma once
#include "world/shot_ring.h"

class CosmoLaserShot : public Shot {
  public:
    CosmoLaserShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    f64 colourTicks = 0;    // picks the streak's tint
    f64 tailX, tailY;       // the far end of the streak
    f64 streakLength = 1;   // px; grows to 100, back to 1 at each bounce
    f64 lastVX, lastVY;     // the velocity of the previous pass
    f64 streakAngle = 0;    // backward along the flight
    f64 dirX = 0, dirY = 0; // the velocity with no exact zero component
};
