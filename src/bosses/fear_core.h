// An eye of the last boss: it opens at a point of the screen, fires sparks at the hero in the fire
// pattern the controller sets (g_finalBossPhase), and closes again. The real eye's hits count down
// the fight; a decoy only vanishes when hit.
#pragma once
#include "world/spawn_table.h"

enum FearCoreState : i32 {
    CORE_OPEN = 0,      // fires, can be hit
    CORE_OPENING = 1,   // the lid opens
    CORE_HIT = 2,       // the real eye was hit, or the boss is beaten
    CORE_VANISHING = 3, // a decoy was hit, or a real eye was hit elsewhere
    CORE_CLOSING = 4,   // the lid shuts, then the eye is gone
};

class FearCore : public Actor {
  public:
    // variant 1 the real eye, 0 a decoy; (x, y) is the eye's centre.
    FearCore(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 facing, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 variant;
    i32 coreState = CORE_OPENING;
    f64 stateTicks = 0;         // ticks in the opening, hit, vanishing and closing states
    f64 heroDx = 0, heroDy = 0; // hero centre minus the box centre (never exactly 0)
    f64 aimAngle = 0;
    f64 pupilX = 0, pupilY = 0; // the pupil's lean toward the hero
    i32 lidFrame = 1;           // 5 open ... 1 shut
    f64 animTicks = 0;
    f64 openTicks = 0; // ticks spent open
    f64 velX = 0, velY = 0;
    u8 bobDownward = 0; // velY is turning downward
    u8 charged = 0;     // the pupil shows its charged frames
    i32 shotsFired = 0; // volleys fired while open
};
