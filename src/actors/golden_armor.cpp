/*
 * Runs a slow walker with 16 hit points and its summoned copy on shared helpers. An Update ages
 * the timers, then walks and falls, and last applies the belt and sweeps, which settles onGround
 * and facing for the next pass. A hit acts only through hp, the hitter tags and flashTicks until
 * the defeat, so it does not interrupt the walk.
 */
#include "actors/golden_armor.h"

#include "flow/form_params.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"

namespace {

constexpr CreatureStats GOLDEN_ARMOR_STATS = {FORM_GOLDEN_ARMOR, 1000, 16, 40, 136, 2};
constexpr f64 WALK_SPEED = 35;
constexpr f64 GRAVITY = 1000;
constexpr f64 FALL_CAP = 1100;
constexpr f64 BELT_SHARE = 3.2;       // rides belts at 1/3.2 of their speed
constexpr f64 HIT_FLASH_TICKS = 11.8; // the blink after a hurting hit

void CountDownFlash(f64& flashTicks) {
    flashTicks -= 60 * FrameDt();
    if (flashTicks < 0) flashTicks = 0;
}

void WalkStep(Actor& a, u8 facing, f64& walkAnimTicks) {
    walkAnimTicks += 90 * FrameDt();
    a.x += (facing ? -WALK_SPEED : WALK_SPEED) * FrameDt();
}

// The belt drift, the sweep, the floor and the wall turns; no ceiling bounce.
void DriftSweepTurn(Actor& a, f64& conveyorSpeed, u8& onGround, u8& facing) {
    conveyorSpeed = ConveyorUnderBox(a.x, a.y, a.w, a.h);
    // A belt of 80 px/s carries it at 25 px/s, less than its own 35, so it can still walk against
    // it.
    a.x += conveyorSpeed * FrameDt() / BELT_SHARE;
    SweepCreature(a);
    ReadWalkerSides(onGround, facing);
}

// Sixteen distinct hitters defeat it; a hurting hit only starts the blink.
HitResult TakeArmorHit(Actor& a, HitterTags& hitters, f64& flashTicks, i32 damage, HitSource source) {
    const HitResult r = TakeTaggedHit(a, hitters, damage, source);
    if (r == HIT_DESTROYED) return DefeatCreature(a);
    // An ignored hit leaves a running blink as it is; a new hurting hit starts it over.
    if (r == HIT_HURT) flashTicks = HIT_FLASH_TICKS;
    return r;
}

void DrawArmor(const Actor& a, u8 facing, u8 onGround, f64 walkAnimTicks, f64 flashTicks) {
    // From 11.8 the suit is hidden while the truncated count is 11, 10, 7, 6, 3 or 2; at 0 it
    // shows.
    if (i32(flashTicks) % 4 >= 2) return;
    const i32 shift = facing ? 0 : 96;
    SpriteRect r;
    if (!onGround) {
        r = {192 + shift, 0, 288 + shift, 160};
    } else {
        const i32 p = i32(walkAnimTicks) % 100;
        const i32 top = p < 25 ? 0 : p < 50 ? 160 : p < 75 ? 0 : 320;
        r = {shift, top, shift + 96, top + 160};
    }
    // The 96-pixel frame overhangs the 40-pixel box by 28 on each side, and its bottom lies 1 px
    // below the box: -23 + 160 = 137 against 136.
    DrawCreatureFrame(a, PIC_CHARSET_19, -28, -23, r);
}

} // namespace

GoldenArmor::GoldenArmor(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, GOLDEN_ARMOR_STATS, cellX, cellY, kind, slot);
    ClearHitterTags(hitters);
}

void GoldenArmor::Update() {
    AgeHitterTags(hitters);
    CountDownFlash(flashTicks);
    WalkStep(*this, facing, walkAnimTicks);
    WalkerFall(y, vy, onGround, GRAVITY, FALL_CAP);
    DriftSweepTurn(*this, conveyorSpeed, onGround, facing);
}

HitResult GoldenArmor::TakeHit(i32 damage, HitSource source) {
    return TakeArmorHit(*this, hitters, flashTicks, damage, source);
}

void GoldenArmor::Draw() {
    DrawArmor(*this, facing, onGround, walkAnimTicks, flashTicks);
}

SummonedGoldenArmor::SummonedGoldenArmor(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side) {
    InitCreature(*this, GOLDEN_ARMOR_STATS, cellX, cellY, kind, slot);
    ClearHitterTags(hitters);
}

void SummonedGoldenArmor::Update() {
    AgeSummonedCopy(*this, lifeTicks);
    AgeHitterTags(hitters);
    CountDownFlash(flashTicks);
    // landed is read here before it is set from the last sweep's onGround, so the first step comes
    // two passes after the sweep that met the floor.
    if (landed) WalkStep(*this, facing, walkAnimTicks);
    // It falls at the drop rate for its whole life.
    if (onGround) landed = 1;
    WalkerFall(y, vy, onGround, SUMMON_DROP_GRAVITY, SUMMON_DROP_CAP);
    DriftSweepTurn(*this, conveyorSpeed, onGround, facing);
}

HitResult SummonedGoldenArmor::TakeHit(i32 damage, HitSource source) {
    return TakeArmorHit(*this, hitters, flashTicks, damage, source);
}

void SummonedGoldenArmor::Draw() {
    if (SummonedCopyHidden(lifeTicks)) return;
    DrawArmor(*this, facing, onGround, walkAnimTicks, flashTicks);
}
