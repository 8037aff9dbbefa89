// The shots of the middle worlds' bosses: the blue father devil's ice shard, the tower's signal ring
// and orb, and the sisters' rolling wheel of eight pieces and big tornado.
#pragma once
#include "world/shot_ring.h"

// Flies straight, trailing ice specks; ends on the first solid tile.
class IceShardShot : public Shot {
  public:
    IceShardShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    f64 animTicks = 0;
    f64 trailTicks = 0;
};

// A ring that flies straight through walls and floors.
class TowerSignalShot : public Shot {
  public:
    TowerSignalShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    u32 animCount = 0;
};

// An orb that flies straight through walls and floors.
class TowerOrbShot : public Shot {
  public:
    TowerOrbShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    u32 animCount = 0;
};

// Hovers spinning up for 90 ticks, then shoots off sideways, rising ever faster. The velocity
// given only chooses the side: 0 or below launches it to the left.
class RollingBombShot : public Shot {
  public:
    RollingBombShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    f64 spinAngle = 0;
    f64 spinSpeed = 0;
    u8 hovering = 1;
    u8 launchLeft;
};

// Winds up flickering for 24 ticks, braking the velocity it was given, then rushes sideways;
// extra 0 goes left.
class BigTornadoShot : public Shot {
  public:
    BigTornadoShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 extra);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    u8 goLeft;
    u8 launched = 0;
    u8 visible = 1;
};
