// The plasma bit: a hovering orb that bobs in place, turned to the hero, and now and then raises a
// barrier that hurts on contact and sends the hero's shots back as creature shots.
#pragma once
#include "world/spawn_table.h"

class PlasmaBit : public Actor {
  public:
    PlasmaBit(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 faces left, 0 right
    u8 barrierUp = 0;
    f64 baseY;           // the centre line of the bob
    f64 phaseTicks = 0;  // ticks in the current phase
    f64 trailTicks = 10; // since the last trail puff; 10 puts one out at once
    i32 phaseLength;     // ticks of the current phase
    f64 bobPhase;        // radians
};

// The barrier's turn of the hero's shots: every hero-side shot whose centre lies within a squared
// distance of 1200 of (centreX, centreY) flies back the way it came as a creature shot.
void TurnBackHeroShots(f64 centreX, f64 centreY);
