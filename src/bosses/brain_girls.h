// The brain-girl sisters, boss of world 6: three sisters who run a floating castle. An invisible
// controller keeps track of which sisters are on stage, sends a sister who is neither on stage nor
// beaten to one of six ledges (or, for a flight, to the edge of the view), runs the castle switch
// that turns the ledges to ice for 300 ticks, and runs the defeat once all three are beaten. A
// sister comes as a shooter (her own shot, then away), a caster (fireball rain, wind or ice, then
// away) or a flyer (across the view, dropping dolls and hearts). Their hit points and beaten flags
// are globals, so a sister who teleports away keeps her damage.
#pragma once
#include "bosses/boss_protocol.h"
#include "world/spawn_table.h"

enum SisterState : i32 {
    SISTER_SHOOTER = 0, // on a ledge: fires her shot, teleports away
    SISTER_CASTER = 1,  // on a ledge: casts her effect, teleports away
    SISTER_FLYER = 2,   // flies across, summoning
    SISTER_BEATEN = 3,  // vanishes after her pose
    SISTER_HURT = 4,    // hit while standing; teleports away
};

// A castle ledge: where a standing sister may enter.
struct SisterLedge {
    i32 firstColumn, lastColumn, row;
};
constexpr int SISTER_LEDGE_COUNT = 6;
// A header table, so that the placeholder data tool can build the castle from it.
inline constexpr SisterLedge SISTER_LEDGES[SISTER_LEDGE_COUNT] = {
    {1, 9, 10}, {11, 16, 12}, {18, 21, 8}, {23, 30, 12}, {29, 33, 6}, {34, 38, 11},
};

// The cells the castle switch turns to ice: per ledge one row from a first to a last column, 39
// cells in all, written in this order.
struct IceCells {
    i32 row, firstColumn, lastColumn;
};
inline constexpr IceCells CASTLE_ICE_CELLS[SISTER_LEDGE_COUNT] = {
    {11, 0, 9}, {13, 11, 16}, {9, 18, 21}, {13, 23, 30}, {7, 29, 33}, {12, 34, 39},
};
constexpr int CASTLE_ICE_CELL_COUNT = 39;
constexpr u8 TILE_CASTLE_LEDGE = 182;
constexpr u8 TILE_CASTLE_ICE = 204;

class BrainGirls : public Actor {
  public:
    BrainGirls(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 facing);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    // Tries up to 100 entrances for the sister of the variant and spawns her at the first good one.
    void SpawnSister(i32 variant);

    BossState boss;
    f64 lastCounter[3] = {};
    u8 sisterPresent[3] = {};
    f64 spawnTicks;
    i32 pickedSister = 0;
    SisterLedge ledges[SISTER_LEDGE_COUNT];
    i32 lastLedge = -1, prevLedge = -1; // the ledges of the two latest entrances
    i32 spawnX = 0, spawnY = 0;
    u8 spawnSide = 0;
    f64 switchTicks = 0;
    u8 switchWasOn = 0;
};

class BrainGirlSister : public Actor {
  public:
    BrainGirlSister(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 facing, i32 variant);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    i32 sister; // 0 bombs, rain, red dolls; 1 tornadoes, wind, green dolls; 2 clouds, ice, blue dolls
    i32 state;
    u8 facing; // 1 left
    i32 phase = 0;
    u8 leaving = 0, attacked = 0;
    f64 blinkTicks = 0;
    u8 armed = 0; // drawn and harmful only once armed
    f64 armTicks = 0;
    f64 vx = 0, vy = 0;
    f64 phaseTicks = 0, summonTicks = 20, animTicks = 0;
    i32 fireballCount = 0;
};
