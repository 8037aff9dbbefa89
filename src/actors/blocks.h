// Block-like actors: the crumbling block, the switch block and the crusher on its chain.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// Map code 15: rattles for 600 ms once stood on, then falls away.
class CrumblingBlock : public Actor {
  public:
    CrumblingBlock(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    u8 stoodOn = 0;
    f64 standMs = 0;
    f64 vy = 0;
    u8 fallSoundPlayed = 0;
    i32 rattleCount = 0; // rattle sounds played
    i32 shakeCount = 0;  // passes spent rattling
};

// Map code 10: every hit flips the stage's switch, opening one kind of switch tile and closing the
// other.
class SwitchBlock : public Actor {
  public:
    SwitchBlock(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
};

enum CrusherState : i32 {
    CRUSHER_WAIT = 0,
    CRUSHER_FALL = 1,
    CRUSHER_LANDED = 2,
    CRUSHER_RISE = 3,
    CRUSHER_REST = 4,
};

// Map code 14: drops when the hero comes near, rests on the floor and winds back up its chain.
class Crusher : public Actor {
  public:
    Crusher(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    f64 vy = 0;
    i32 state = CRUSHER_WAIT;
    f64 stateTicks = 0;
    f64 homeY = 0;     // where it hangs
    f64 chainTopY = 0; // where the chain is fixed: the first solid pixel above, within reach
};
