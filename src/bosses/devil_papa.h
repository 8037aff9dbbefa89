// The father devil, boss of worlds 1, 3 and 5 in purple, red and blue: one state machine of twelve
// states whose numbers depend on the colour. Its second appearance opens the area's way out
// instead of clearing the stage.
#pragma once
#include "bosses/boss_protocol.h"
#include "world/spawn_table.h"

enum DevilPapaColour : i32 {
    DEVIL_PAPA_PURPLE = 0,
    DEVIL_PAPA_RED = 1,
    DEVIL_PAPA_BLUE = 2,
};

// The states.
enum DevilPapaState : i32 {
    PAPA_INTRO = 0,
    PAPA_ATTACK = 1,
    PAPA_FOLLOW_THROUGH = 2,
    PAPA_JUMP = 3,
    PAPA_LEAP_BACK = 4,
    PAPA_FLIGHT = 5,
    PAPA_SWOOP = 6,
    PAPA_RECOIL = 7,
    PAPA_BRAKE = 8,
    PAPA_SUMMON_FLIGHT = 9,
    PAPA_DESCENT = 10,
    PAPA_DECIDE = 11,
};

constexpr int DEVIL_PAPA_WAYPOINTS = 4;

// What a summon of the low flight brings, by roll: rolls up to lastRoll give code[colour]; the
// code OBJ_HEART drops a heart.
struct PapaSummonRow {
    i32 lastRoll;
    i32 code[3];
};
constexpr int PAPA_SUMMON_ROWS = 10;
extern const PapaSummonRow g_papaSummons[PAPA_SUMMON_ROWS];

class DevilPapa : public Actor {
  public:
    // variant 0 to 2 the first appearance in purple, red, blue; 3 to 5 the second.
    DevilPapa(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 facing, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    // Enters a state: the box height of the low flights, the state's timers, its entry action.
    void SetState(i32 next);

    BossState boss;
    i32 colour;
    i32 secondAppearance;
    i32 state = PAPA_INTRO;
    f64 stateTicks = 0;
    i32 actionCount = 0; // per state: shots, flaps, summons or sounds done
    f64 landedTicks = 0; // the jump: time standing since the landing
    u8 facing;           // 1 faces left
    u8 standing = 1;
    u8 wallLeft = 0, wallRight = 0;
    f64 vx = 0, vy = 200;
    f64 conveyorSpeed = 0;
    i32 summonRoll = 0;
    i32 waypointX[DEVIL_PAPA_WAYPOINTS] = {};
    i32 waypointY[DEVIL_PAPA_WAYPOINTS] = {};
};
