// The shot ring: every projectile in flight, its factory and the passes over it.
#pragma once
#include "platform/types.h"
#include "world/hit_types.h"

class Shot {
public:
    virtual ~Shot() = default;
    virtual void Update() = 0;
    virtual void OnHit(HitResult result) = 0;
    virtual void Draw() = 0;

    i32 ringSlot = 0;
    u8 owner = 0; // 1 the hero's side, 0 the enemy side
    f64 x = 0, y = 0;
    f64 prevX = 0, prevY = 0;
    i32 w = 0, h = 0;
    f64 vx = 0, vy = 0;
    i32 damage = 0;
    i32 hitKind = SOURCE_PLAYER_SHOT;
    i32 lifetime = 0;
    f64 age = 0;
};

struct ShotSlot {
    u8 removeMark = 0;
    Shot* shot = nullptr;
};

constexpr int SHOT_RING_SIZE = 100;
extern ShotSlot g_shotRing[SHOT_RING_SIZE];

void UpdateShots();
void ResolveShotHits();
void DrawShots();
// Deletes every shot and empties every slot.
void DeleteAllShots();

extern i32 g_playerShotCount; // hero-side shots alive in the ring
extern u32 g_shotCursor;      // the slot of the latest shot
