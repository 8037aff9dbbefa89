#include "actors/spring_hopper.h"

#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"

namespace {

constexpr CreatureStats HOPPER_STATS = {FORM_SPRING_HOPPER, 200, 1, 22, 55, 2};
constexpr CreatureStats HIGH_JUMP_STATS = {FORM_SPRING_HOPPER, 400, 1, 22, 55, 2};
constexpr f64 HOPPER_SPEED = 70;
constexpr f64 HIGH_JUMP_SPEED = 56;
constexpr f64 GRAVITY = 1300;
constexpr f64 FALL_CAP = 1100;
constexpr f64 SMALL_HOP = -300;
constexpr f64 BIG_HOP = -580;
constexpr f64 HIGH_HOP = -830;

void MoveSideways(Actor& a, u8 facing, f64 speed) {
    a.x += (facing ? -speed : speed) * FrameDt();
}

// The hop of the pass after a landing: two small ones, then a big one. y stays in this pass.
void Hop(f64& vy, i32& hopCount, u8& onGround) {
    if (hopCount <= 1) {
        hopCount += 1;
        vy = SMALL_HOP;
    } else {
        hopCount = 0;
        vy = BIG_HOP;
    }
    onGround = 0;
}

// The sweep and its sides: a ceiling met while rising turns the hop into a slow fall; a floor sets
// onGround until the next hop; a wall on the right turns it left, then one on the left right.
void SweepAndTurn(Actor& a, f64& vy, u8& onGround, u8& facing) {
    SweepCreature(a);
    if (g_moveHitCeiling && vy < 0) vy *= -0.05;
    if (g_moveHitFloor) onGround = 1;
    if (g_moveHitRight) facing = 1;
    if (g_moveHitLeft) facing = 0;
}

// One 32 x 72 frame, 7 px left of and 17 px above the box, by the vertical speed.
void DrawHopper(const Actor& a, u8 facing, f64 vy) {
    const i32 left = facing ? 320 : 352;
    const i32 top = vy <= -100 ? 72 : vy <= 100 ? 144 : 216;
    DrawCreatureFrame(a, PIC_CHARSET_2, -7, -17, {left, top, left + 32, top + 72});
}

} // namespace

// --- SpringHopper --------------------------------------------------------------------------------

SpringHopper::SpringHopper(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, HOPPER_STATS, cellX, cellY, kind, slot);
}

void SpringHopper::Update() {
    MoveSideways(*this, facing, HOPPER_SPEED);
    if (!onGround) {
        FallCreature(y, vy, GRAVITY, FALL_CAP);
    } else {
        Hop(vy, hopCount, onGround);
    }
    SweepAndTurn(*this, vy, onGround, facing);
}

HitResult SpringHopper::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void SpringHopper::Draw() {
    DrawHopper(*this, facing, vy);
}

// --- SpringHopperHighJump ------------------------------------------------------------------------

SpringHopperHighJump::SpringHopperHighJump(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side) {
    InitCreature(*this, HIGH_JUMP_STATS, cellX, cellY, kind, slot);
}

void SpringHopperHighJump::Update() {
    MoveSideways(*this, facing, HIGH_JUMP_SPEED);
    if (!onGround) {
        FallCreature(y, vy, GRAVITY, FALL_CAP);
    } else {
        vy = HIGH_HOP;
        onGround = 0;
    }
    SweepAndTurn(*this, vy, onGround, facing);
}

HitResult SpringHopperHighJump::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void SpringHopperHighJump::Draw() {
    DrawHopper(*this, facing, vy);
}

// --- SummonedSpringHopper ------------------------------------------------------------------------

SummonedSpringHopper::SummonedSpringHopper(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side) {
    InitCreature(*this, HOPPER_STATS, cellX, cellY, kind, slot);
}

void SummonedSpringHopper::Update() {
    AgeSummonedCopy(*this, lifeTicks);
    if (landed) MoveSideways(*this, facing, HOPPER_SPEED);
    if (onGround) {
        Hop(vy, hopCount, onGround);
    } else if (landed) {
        FallCreature(y, vy, GRAVITY, FALL_CAP);
    } else {
        FallCreature(y, vy, SUMMON_DROP_GRAVITY, SUMMON_DROP_CAP);
    }
    SweepAndTurn(*this, vy, onGround, facing);
    if (onGround) landed = 1;
}

HitResult SummonedSpringHopper::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void SummonedSpringHopper::Draw() {
    if (SummonedCopyHidden(lifeTicks)) return;
    DrawHopper(*this, facing, vy);
}
