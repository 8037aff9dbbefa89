// The circling shooter: a strong flier that circles the hero through walls and, in open space,
// stops to spray four creeping flames. It cannot be possessed.
#pragma once
#include "actors/creature_rules.h"
#include "platform/types.h"
#include "world/spawn_table.h"

// Map code 42.
class CirclingShooter : public Actor {
  public:
    CirclingShooter(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    // Fires one creeping flame from the front edge.
    void FireSprayShot();

    u8 facing = 1; // 1 faces left, 0 right
    f64 vx = 0, vy = 0;
    u8 knocked = 0;
    f64 knockTicks = 0;
    u8 attacking = 0;
    f64 attackTicks = 0;
    i32 shotCount = 0;
    f64 attackTimer = 0; // counts down while circling; the spray may begin below 0
    f64 animTicks = 0;
    f64 orbitAngle = 0; // bearing of the target point on the circle about the hero
    HitterTags hitters;
};

// Whether the shooter's box lies wholly inside the area with open cells at its corners and around
// them: the condition of its spray.
bool CirclingShooterInOpenSpace(const Actor& a);
