// The vampire kids: small winged creatures that fly without gravity. The plain kid swings left and
// right about its start point while bobbing; the vertical one swings up and down facing the hero;
// the dropper flies ahead dropping stones, bursts on any tile and leaves after about 11 s; the
// diver bobs until the hero comes near, pauses and dives along the line to where he was.
#pragma once
#include "world/spawn_table.h"

class VampireKid : public Actor {
  public:
    VampireKid(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;      // 1 faces and swings left; the horizontal swing's flag
    f64 swingX = 0; // horizontal swing phase
    f64 swingY = 0; // vertical swing phase
    u8 swingUp;     // 1 the vertical swing runs upward
    f64 animTicks = 0;
};

class VampireKidVertical : public Actor {
  public:
    VampireKidVertical(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    f64 swingY = 0;
    u8 swingUp;
    f64 animTicks = 0;
};

class VampireKidDropper : public Actor {
  public:
    VampireKidDropper(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 flies left
    f64 swingY = 0;
    u8 swingUp = 1;
    f64 animTicks = 0;
    f64 lifeTicks = 0;
    u8 visible = 1;
    u8 dropped = 0; // this period's stone is out
};

enum DiveState : i32 { DIVE_HOVER = 0, DIVE_AIMING = 1, DIVE_DIVING = 2 };

class VampireKidDiver : public Actor {
  public:
    VampireKidDiver(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    f64 swingY = 0;
    u8 swingUp;
    f64 animTicks = 0;
    u8 visible = 1;
    i32 diveState = DIVE_HOVER;
    f64 diveTicks = 0;        // the pause, then the dive
    f64 aimDX = 0, aimDY = 0; // its centre less the hero's at the decision
    f64 diveAngle = 0;        // from the hero towards it
    f64 diveSpeed = 0;        // along the dive line
    f64 vx = 0, vy = 0;
};
