// The rune princess: a girl on a broom. Variant 0 dives at the hero, turns back once after
// passing him and makes a second pass; variant 1 flies across rising and drops little dolls. A
// wall or a light hit knocks her off the broom; on foot she runs from the hero, harmless.
#pragma once
#include "world/spawn_table.h"

enum RunePrincessState : i32 {
    PRINCESS_FLIGHT_LEFTWARD = 0,  // on the broom, created facing left
    PRINCESS_FLIGHT_RIGHTWARD = 1, // on the broom, created facing right
    PRINCESS_THROWN_OFF = 2,       // falling and blinking for 40 ticks
    PRINCESS_ON_FOOT = 3,
};

class RunePrincess : public Actor {
  public:
    RunePrincess(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing; // 1 faces left, 0 right
    u8 onGround = 0;
    f64 vx;
    f64 vy;
    f64 walkAnimTicks = 0; // +60 a second on foot
    f64 conveyorSpeed = 0;
    i32 state;
    u8 blinkOff = 0; // not drawn in this pass
    f64 flightTicks = 0;
    f64 fallTicks = 0;
    f64 fleeTicks = 40; // since she last chose her running direction
    f64 animTicks = 0;  // +300 a second
    i32 variant;
    f64 summonTicks; // towards variant 1's next doll
    i32 summonPick = 0;
};
