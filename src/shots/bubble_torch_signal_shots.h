// Three small shots of creatures that the hero also fires after possessing them: the bubble that
// sinks slowly, bounces between floor and ceiling and bursts at walls; the drop of torch fire that
// falls in an arc and explodes where it lands; the strange signal that flies straight through
// walls and ends on the first breakable block it breaks.
#pragma once
#include "world/shot_ring.h"

class BubbleShot : public Shot {
  public:
    BubbleShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    f64 wobbleTicks = 0;
};

class TorchFireShot : public Shot {
  public:
    TorchFireShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    f64 flickerTicks = 0;
};

class StrangeSignalShot : public Shot {
  public:
    StrangeSignalShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;

    u32 animCount = 0;
};
