// The possessed emperor's shots: the summon orb that rises beside him and calls up creature copies
// and now and then a heart, the beam pillar that grows from the floor and sweeps across it
// cancelling the hero's shots, his energy orb and his spears. The orb and the pillar vanish once
// the boss is beaten; the energy orb and the spears fly on.
#pragma once
#include "world/shot_ring.h"

// What a summon orb calls up, by its roll of 0 to 99: rolls up to lastRoll give the code; OBJ_HEART
// drops a heart thrown upwards instead of a creature.
struct FatherSummonRow {
    i32 lastRoll;
    i32 code;
};
constexpr int FATHER_SUMMON_ROWS = 12;
extern const FatherSummonRow g_fatherSummons[FATHER_SUMMON_ROWS];
i32 FatherSummonFor(i32 roll);

// Rises for 100 ticks, then drifts away from the father, bobbing, and summons three times up to its
// age 300 while it is the enemy's. extra 0 drifts to the left.
class SummonOrbShot : public Shot {
  public:
    SummonOrbShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 extra);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    f64 animTicks = 0;
    f64 summonTicks = 0;
    u8 driftLeft;
    u8 bobRising = 0;
    i32 summonRoll = 0;
};

enum PillarState : i32 {
    PILLAR_WARNING = 0, // a harmless line at its foot
    PILLAR_RISING = 1,
    PILLAR_STANDING = 2,
    PILLAR_SLIDING = 3,
};

// Given its foot (x the centre, y the father's bottom row) rather than its centre: 45 ticks of a
// harmless line, 15 of growing to 144 px, 30 standing, then sliding sideways (slideLeft 1 to the left).
class BeamPillarShot : public Shot {
  public:
    BeamPillarShot(i32 ringSlot, ShotType type, i32 footX, i32 footY, f64 vx, f64 vy, i32 slideLeft);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    f64 baseY;
    u8 slideLeft;
    i32 pillarState = PILLAR_WARNING;
    f64 animTicks = 0;
};

// Flies straight; ends on a wall or a hit.
class PapaOrbShot : public Shot {
  public:
    PapaOrbShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
    u32 animCount = 0;
};

// Rises (vy below 0) or falls straight; ends on a wall or a hit. Its sound tells which.
class SpearShot : public Shot {
  public:
    SpearShot(i32 ringSlot, ShotType type, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void OnHit(HitResult result) override;
    void Draw() override;
};
