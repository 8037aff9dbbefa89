// The rotating laser: an emitter that sweeps a beam through full circles, cast pixel by pixel to
// the first solid tile, hurting the hero where it crosses him.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// Map codes 16, 17, 138 and 139 (variants 0 to 3): 0 and 2 turn clockwise, 1 and 3 the other way;
// 2 and 3 turn twice as fast.
class RotatingLaser : public Actor {
  public:
    RotatingLaser(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    i32 variant = 0;
    f64 angle = 0; // 0 points right; growing turns clockwise on the screen
    f64 animTicks = 0;
    f64 sinAngle = 0, cosAngle = 0;
    f64 beamEndX = 0, beamEndY = 0; // where the beam ended in the last pass
    f64 sparkTicks = 0;
};

constexpr int LASER_STEPS = 512; // the beam's longest cast, in one-pixel steps
