// The occult tower, boss of world 4: a tower several screens high that the hero climbs. An
// invisible controller draws the whole tower at fixed tiles, sends in flying antennas and runs the
// defeat; seven invisible parts placed by the stage file take the hits: six weak points (the
// windows of segments 1 to 6, lowest first) that open, warn, fire a signal and shut on cycles of
// their own, and the core at the crown that charges, marks the hero and fires a volley of orbs.
// The parts write their window states into g_towerPartState; the controller draws from it.
// Destroying the core beats the boss; a destroyed weak point only falls silent.
#pragma once
#include "bosses/boss_protocol.h"
#include "world/spawn_table.h"

enum TowerPartState : i32 {
    TOWER_PART_OPEN = 0,         // window open; hittable
    TOWER_PART_HALF = 1,         // half shut (opening or shutting); a weak point repels hits
    TOWER_PART_SHUT = 2,         // shut; a weak point repels hits
    TOWER_PART_FLASH = 3,        // the lit frame of the blink and of the warning flicker; hittable
    TOWER_PART_DESTROYED = 4,    // a weak point is gone
    TOWER_CORE_CHARGE_FIRST = 5, // the core's eight charge frames
    TOWER_CORE_CHARGE_LAST = 12,
};

// The variant of the core; 1 to 6 are the weak points.
constexpr i32 TOWER_CORE_VARIANT = 7;

class OccultTower : public Actor {
  public:
    OccultTower(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 facing);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    BossState boss;
    f64 antennaTicks = 0;
};

class OccultTowerPart : public Actor {
  public:
    OccultTowerPart(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 facing, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    i32 variant;
    f64 blinkTicks = 0;
    u8 blinkLit = 0; // toggled by the blink and by the warning flicker
    f64 cycleTicks;  // a cycle step ends once it passes 360
    i32 cycleState = 0;
    f64 aimX = 0, aimY = 0; // the core's target point
    i32 orbCount = 0;       // orbs of the core's current volley
};
