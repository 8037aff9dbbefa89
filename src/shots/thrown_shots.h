// The thrown shots: the bone that arcs and bounces off what it hits, the stone that bursts into
// three shards, the boomerang that flies back to its thrower, and the fire trap that lands, burns,
// rides belts and goes out.
#pragma once
#include "world/shot_ring.h"

class Actor;

class BoneShot : public Shot {
  public:
    BoneShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    u32 animCount = 0;
};

class StoneShot : public Shot {
  public:
    StoneShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
};

class StoneShardShot : public Shot {
  public:
    StoneShardShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
};

class BoomerangShot : public Shot {
  public:
    // thrower: the spawn slot of the creature that threw it, -1 for the hero.
    BoomerangShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 thrower);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    i32 thrower;
    f64 throwerX, throwerY; // the thrower's last known centre
    f64 targetX = 0, targetY = 0;
    f64 spinTicks = 0;
    u8 outbound = 1;    // flies out and slows; 0 once turned
    u8 steerLocked = 0; // within 80 px of the target on the way back: keeps its direction
    u8 catchable = 1;   // the target may take it back in this pass
    f64 homingAngle = 0;
    // The filling of the thrower's entry at the throw: a later actor of that entry has another.
    u64 throwerFilling = 0;
};

class FireTrapShot : public Shot {
  public:
    FireTrapShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    u32 animCount = 0;
    u8 landed = 0;
    u8 fizzling = 0;
    f64 fizzleTicks = 0;
    i32 fizzleStep = 0; // 0 burning, 1 to 4 the stages of going out
    f64 conveyorSpeed = 0;
};
