// The octo jelly: rests, crouches and leaps sideways in an arc; a leap into a wall ends in a cling
// and a kick-off the other way; after each landing it turns to the hero. Its two summoned copies
// (one hopping out of its summoner, one raining from above) drop in under a lighter gravity first.
#pragma once
#include "world/spawn_table.h"

class OctoJelly : public Actor {
  public:
    OctoJelly(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    enum : i32 {
        REST = 0,
        CROUCH = 1,
        LEAP = 2,
        LANDED = 3,
        CLING_LEFT = 4,
        CLING_LEFT_READY = 5,
        CLING_RIGHT = 6,
        CLING_RIGHT_READY = 7,
    };

    u8 facing; // 1 leaps left, 0 right
    u8 onGround = 1;
    f64 vy = 200;
    f64 conveyorSpeed = 0;
    i32 state = REST;
    f64 stateTicks; // from RandomRange(0, 40)
};

class SummonedOctoJelly : public Actor {
  public:
    SummonedOctoJelly(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 0;
    f64 vy = -200;
    f64 conveyorSpeed = 0;
    i32 state = OctoJelly::REST;
    f64 stateTicks;
    f64 lifeTicks = 0;
    u8 landed = 0; // has stood on a floor once
};

class SummonedOctoJellyRain : public Actor {
  public:
    SummonedOctoJellyRain(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 facing;
    u8 onGround = 0;
    f64 vy = 0; // falls in from rest
    f64 conveyorSpeed = 0;
    i32 state = OctoJelly::REST;
    f64 stateTicks;
    f64 lifeTicks = 0;
    u8 landed = 0;
};
