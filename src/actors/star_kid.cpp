/*
 * Moves the kid sideways by its facing, launches a hop or applies gravity, and then sweeps the box
 * against the tiles. The sweep's contact flags give the footing and facing that the next pass acts
 * on. Hits change none of this state.
 */
#include "actors/star_kid.h"

#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"
#include "world/effects.h"

namespace {

constexpr CreatureStats STAR_KID_STATS = {FORM_STAR_KID, 1000, 1, 16, 30, 2};
constexpr f64 RUN_SPEED = 160;
constexpr f64 HOP_SPEED = -460;
constexpr f64 GRAVITY = 1200;
constexpr f64 FALL_CAP = 1100;
constexpr f64 SPARKLE_TICKS = 6;

} // namespace

StarKid::StarKid(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, STAR_KID_STATS, cellX, cellY, kind, slot);
}

void StarKid::Update() {
    const f64 dt = FrameDt();
    animTicks += 60 * dt;
    x += (facing ? -RUN_SPEED : RUN_SPEED) * dt;
    if (onGround) {
        // A new hop; the box stays at its height in this pass.
        onGround = 0;
        // 460 px/s upward against 1200 px/s^2 peaks about 88 px higher, after some 0.38 s.
        vy = HOP_SPEED;
    } else {
        FallCreature(y, vy, GRAVITY, FALL_CAP);
    }
    SweepCreature(*this);
    // Meeting a ceiling at 400 px/s upward leaves 20 px/s downward, so it drops away at once.
    if (g_moveHitCeiling && vy < 0) vy *= -0.05;
    if (g_moveHitFloor) onGround = 1;
    if (g_moveHitRight) facing = 1;
    if (g_moveHitLeft) facing = 0;
    sparkleTicks += 60 * dt;
    if (sparkleTicks > SPARKLE_TICKS) {
        sparkleTicks = 0;
        const i32 dy = RandomRange(0, 50) - 25;
        const i32 dx = RandomRange(0, 50) - 25;
        SpawnEffect(EFFECT_STAR_SPARKLE, CreatureCenterX(*this) + dx, CreatureCenterY(*this) + dy);
    }
}

HitResult StarKid::TakeHit(i32, HitSource source) {
    return source == SOURCE_ENEMY_SHOT ? HIT_IGNORED : HIT_REPELLED;
}

void StarKid::Draw() {
    // Column and band change out of step, which gives four pictures of two ticks each: p = 3 is
    // the second column of the upper band, p = 5 the same column 160 px lower.
    const i32 p = i32(animTicks) % 8;
    const i32 left = (p < 2 || p >= 6 ? 256 : 384) + (facing ? 0 : 32);
    const i32 band = p < 4 ? 0 : 160;
    const i32 top = band + (vy > 100 ? 80 : vy > -100 ? 40 : 0);
    DrawCreatureFrame(*this, PIC_CHARSET_15, -8, -8, {left, top, left + 32, top + 40});
}
