/*
 * Moves and draws a walking creature and its summoned copy through one set of helpers. Each pass
 * changes x by walking and y by falling, adds the belt drift and then sweeps once; the sweep's
 * floor and wall flags set onGround and facing for the next pass. The copy holds back walking
 * until its first landing.
 */
#include "actors/devil_kid.h"

#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "platform/asset_manifest.h"

namespace {

constexpr CreatureStats DEVIL_KID_STATS = {FORM_DEVIL_KID, 100, 1, 16, 30, 2};
constexpr f64 WALK_SPEED = 100;
constexpr f64 GRAVITY = 900;
constexpr f64 FALL_CAP = 800;

// The walk, the belt drift at half its speed (in the air too), the sweep and the wall turns.
void WalkStep(Actor& a, u8 facing) {
    a.x += (facing ? -WALK_SPEED : WALK_SPEED) * FrameDt();
}

void DriftSweepTurn(Actor& a, f64& conveyorSpeed, u8& onGround, u8& facing) {
    // The drift comes before the sweep, so a belt cannot carry the box into a wall.
    RideBeltAtHalfSpeed(a, conveyorSpeed);
    SweepCreature(a);
    ReadWalkerSides(onGround, facing);
}

// One 32 x 40 frame of the sheet, 8 px left of and above the box.
void DrawDevilKid(const Actor& a, u8 facing, u8 onGround, f64 walkAnimTicks) {
    const i32 left = facing ? 128 : 160;
    SpriteRect r;
    if (!onGround) {
        r = {facing ? 192 : 224, 80, facing ? 224 : 256, 120};
    } else {
        const i32 p = i32(walkAnimTicks) % 40;
        // The 40-tick cycle takes 0.4 s at 100 ticks per second and shows rows 0, 40, 0, 80; p =
        // 25 is back on row 0.
        const i32 top = p < 10 ? 0 : p < 20 ? 40 : p < 30 ? 0 : 80;
        r = {left, top, left + 32, top + 40};
    }
    DrawCreatureFrame(a, PIC_CHARSET_2, -8, -8, r);
}

} // namespace

DevilKid::DevilKid(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, DEVIL_KID_STATS, cellX, cellY, kind, slot);
}

void DevilKid::Update() {
    walkAnimTicks += 100 * FrameDt();
    WalkStep(*this, facing);
    WalkerFall(y, vy, onGround, GRAVITY, FALL_CAP);
    DriftSweepTurn(*this, conveyorSpeed, onGround, facing);
}

HitResult DevilKid::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void DevilKid::Draw() {
    DrawDevilKid(*this, facing, onGround, walkAnimTicks);
}

SummonedDevilKid::SummonedDevilKid(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, DEVIL_KID_STATS, cellX, cellY, kind, slot);
}

void SummonedDevilKid::Update() {
    AgeSummonedCopy(*this, lifeTicks);
    walkAnimTicks += 100 * FrameDt();
    if (landed) WalkStep(*this, facing);
    if (onGround) {
        WalkerFall(y, vy, onGround, GRAVITY, FALL_CAP);
    } else if (landed) {
        FallCreature(y, vy, GRAVITY, FALL_CAP);
    } else {
        // From vy -200 at 600 px/s^2 the hop rises for a third of a second, about 33 px, before it
        // drops.
        FallCreature(y, vy, SUMMON_DROP_GRAVITY, SUMMON_DROP_CAP);
    }
    DriftSweepTurn(*this, conveyorSpeed, onGround, facing);
    // Set after the sweep, so walking begins in the pass after the landing; it stays set when the
    // copy later leaves a ledge.
    if (onGround) landed = 1;
}

HitResult SummonedDevilKid::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void SummonedDevilKid::Draw() {
    if (SummonedCopyHidden(lifeTicks)) return;
    DrawDevilKid(*this, facing, onGround, walkAnimTicks);
}
