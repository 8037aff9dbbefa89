// The occult antenna: a floating creature with an antenna on its head. The drifter moves slowly
// ahead bobbing up and down, bursts on any tile and leaves after 830 ticks; the caster bobs in place
// facing the hero, hangs still and casts three strange signals in a fan, over and over; the
// summoned copy is a drifter that also vanishes once the boss is beaten.
#pragma once
#include "world/spawn_table.h"

class OccultAntenna : public Actor {
  public:
    OccultAntenna(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 faces and drifts left
    f64 swingY = 0;
    u8 swingUp = 1;
    f64 animTicks = 0;
    f64 lifeTicks = 0;
    u8 visible = 1;
};

class OccultAntennaCaster : public Actor {
  public:
    OccultAntennaCaster(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    f64 swingY = 0;
    u8 swingUp = 1;
    f64 animTicks = 0;
    f64 castTicks; // the cast cycle
    u8 fired = 0;  // this cycle's signals are out
};

class SummonedOccultAntenna : public Actor {
  public:
    SummonedOccultAntenna(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    f64 swingY = 0;
    u8 swingUp = 1;
    f64 animTicks = 0;
    f64 lifeTicks = 0;
    u8 visible = 1;
};
