// The air force kids: jet-propelled lancers flying with the spear held out in front, a melee box
// that follows them. The squadron kid flies straight ahead and brings up to four companions in a
// fixed formation; the charger rises or sinks until level with the hero, then charges at him.
#pragma once
#include "world/spawn_table.h"

class AirForceKid : public Actor {
  public:
    // variant 1 flies alone; 2 to 5 bring one to four companions.
    AirForceKid(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 flies left
    i32 variant;
    f64 lifeTicks = 0;
    u8 visible = 1;
    u8 flameFrame = 0; // toggled every pass
};

class AirForceKidCharger : public Actor {
  public:
    // variant 1 rises, 2 sinks.
    AirForceKidCharger(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    i32 variant;
    f64 lifeTicks = 0; // since the charge began
    u8 visible = 1;
    u8 flameFrame = 0;
    f64 approachTicks = 0;
    u8 charging = 0;
    f64 vx = 0;
};
