// The gun shots: the gatling pellet, the cannon shell and the model-gun bullet fly straight and
// end at walls; the charged buster ball curves upwards, passes the tiles and pierces what it hurts.
#pragma once
#include "world/shot_ring.h"

class BusterGatlingShot : public Shot {
  public:
    BusterGatlingShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    u32 animCount = 0;
};

class CannonShellShot : public Shot {
  public:
    CannonShellShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
};

class BulletShot : public Shot {
  public:
    BulletShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
};

class BusterChargeShot : public Shot {
  public:
    // level: the charge, 1 to 3; any other gives the largest ball.
    BusterChargeShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 level);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    i32 level;
};
