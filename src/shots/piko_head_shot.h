// The head that the hero throws in form Piko: it bounces, rides belts, is pulled back while the
// attack button is held and is taken back when it comes close.
#pragma once
#include "world/effects.h"
#include "world/shot_ring.h"

class PikoHeadShot : public Shot {
  public:
    PikoHeadShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    u8 facingLeft = 0;
    u8 recallable = 0;   // from 60 ticks on the attack button pulls the head back
    f64 headTicks = 0;   // the head's own timer
    f64 recallTicks = 0; // runs while the head is pulled; picks the frame
    f64 beepTicks = 0;   // the recall beep
    f64 targetVX = 0;    // the velocity the pull steers towards
    f64 targetVY = 0;
    f64 homingAngle = 0;
    f64 offsetX = 0;
    f64 offsetY = 0;
    f64 conveyorSpeed = 0;
};
