// The Persian knight: lies in wait unseen until the hero comes near, shows itself and duels him,
// drifting on guard, hopping in and out of range, running at him, leaping over a hero who turns
// his back, dashing through him and, every few seconds or after a flinch, charging into a sword
// cut. Hidden, appearing and dashing it can be neither touched nor hit. It vanishes once it has
// wandered more than 800 px from its start.
#pragma once
#include "actors/creature_rules.h"
#include "world/spawn_table.h"

enum PersianKnightState : i32 {
    KNIGHT_HIDDEN = 0,
    KNIGHT_APPEARING = 1,
    KNIGHT_GUARD = 2,
    KNIGHT_HOP_FORWARD = 3,
    KNIGHT_HOP_BACK = 4,
    KNIGHT_RUN = 5,
    KNIGHT_WALL_JUMP = 6,
    KNIGHT_DASH_READY = 7,
    KNIGHT_DASH = 8,
    KNIGHT_DASH_BRAKE = 9,
    KNIGHT_SPECIAL_READY = 10,
    KNIGHT_CHARGE = 11,
    KNIGHT_SLASH = 12,
    KNIGHT_RECOVER = 13,
    KNIGHT_FLINCH = 14,
    KNIGHT_LEAP = 15,
};

class PersianKnight : public Actor {
  public:
    // variant 1 wakes when the hero is near on its left or anywhere on its right; variant 0 only
    // once he has passed it by more than 128 px to the right.
    PersianKnight(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 side, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    // Enters a state: its timers restart, the state's hop and speed.
    void SetState(i32 s);
    // Starts the sword attack when more than 320 ticks have passed since the last and it stands
    // on the ground; 1 when it did.
    u8 TrySpecialAttack();

    u8 facing; // 1 faces left, 0 right
    u8 onGround = 0;
    f64 vx = 0;
    f64 vy = 200;
    f64 animTicks = 0;
    f64 conveyorSpeed = 0;
    u8 variant;
    i32 state = KNIGHT_HIDDEN;
    f64 stateTicks = 0;
    f64 homeX;
    f64 specialTicks; // since the last sword attack
    u8 wallRight = 0; // the last move hit a wall on that side
    u8 wallLeft = 0;
    i32 resumeState = KNIGHT_GUARD; // where a wall jump goes back to
    f64 jumpFromX;                  // where the last wall jump out of a run or charge started
    HitterTags hitters;
};
