/*
 * Runs a hovering orb on a single phase clock that alternates an idle phase with a barrier phase,
 * each of random length. The bob advances only in the early idle phase; for the last 30 ticks and
 * all through the barrier the orb holds its height. While the barrier is up, each pass also sweeps
 * the shared shot ring and turns hero shots near the orb's centre. Drawing and hit handling read
 * the same barrier flag and clock, so they follow what the update last set.
 */
#include "actors/plasma_bit.h"

#include <cmath>

#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/hit_boxes.h"
#include "world/pickup_list.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats PLASMA_BIT_STATS = {FORM_PLASMA_BIT, 200, 1, 30, 30, 2};
constexpr f64 BOB_RATE = 4.7; // radians a second
constexpr f64 BOB_TURN = 6.28;
constexpr f64 BOB_HEIGHT = 16;
constexpr f64 CHARGE_TICKS = 30; // the still, charged end of the idle phase
constexpr f64 TRAIL_TICKS = 10;
constexpr f64 TURN_RADIUS_SQUARED = 1200;

// With a phaseLength of 100, this holds until phaseTicks reaches 70; the motion and the choice of
// frame both depend on it.
bool Calm(const PlasmaBit& p) {
    return !p.barrierUp && p.phaseTicks < p.phaseLength - CHARGE_TICKS;
}

} // namespace

void TurnBackHeroShots(f64 centreX, f64 centreY) {
    for (ShotSlot& slot : g_shotRing) {
        Shot* s = slot.shot;
        if (!s || s->owner != 1) continue;
        const f64 sx = s->x + s->w / 2;
        const f64 sy = s->y + s->h / 2;
        const f64 dx = sx - centreX;
        const f64 dy = sy - centreY;
        if (dx * dx + dy * dy >= TURN_RADIUS_SQUARED) continue;
        s->vx = -s->vx;
        s->vy = -s->vy;
        // Changing the owner also keeps the next pass from turning the same shot back again. The
        // hero's shot count drops because the shot is no longer his.
        s->owner = 0;
        if (g_playerShotCount > 0) g_playerShotCount -= 1;
        SpawnEffect(EFFECT_SPARK, i32(sx), i32(sy));
        PlaySoundBuffer(g_sounds[SND_SWORD_G]);
        PlaySoundBuffer(g_sounds[SND_FLASH_B]);
    }
}

PlasmaBit::PlasmaBit(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, PLASMA_BIT_STATS, cellX, cellY, kind, slot);
    baseY = y;
    phaseLength = RandomRange(100, 200);
    // Half a turn apart, so orbs side by side need not bob in step.
    bobPhase = RandomRange(0, 1) == 1 ? 3.14 : 0;
}

void PlasmaBit::Update() {
    const f64 dt = FrameDt();
    phaseTicks += 60 * dt;
    trailTicks += 60 * dt;
    if (trailTicks >= TRAIL_TICKS) {
        trailTicks = 0;
        SpawnEffect(EFFECT_PLASMA, i32(x) + 15, i32(y) + 40);
    }
    facing = x + w / 2 < g_playerCenterX ? 0 : 1;
    if (Calm(*this)) {
        bobPhase += BOB_RATE * dt;
        if (bobPhase > BOB_TURN) bobPhase = 0;
    }
    // Height comes from baseY each pass, so a frozen bobPhase holds the orb still and no drift
    // builds up.
    y = baseY + BOB_HEIGHT * std::sin(bobPhase);
    if (phaseTicks > phaseLength) {
        if (barrierUp) {
            barrierUp = 0;
            phaseLength = RandomRange(100, 200);
            phaseTicks = 0;
        } else {
            barrierUp = 1;
            phaseLength = RandomRange(80, 160);
            phaseTicks = 0;
            // The barrier hurts for the whole phase; the box covers the drawn circle.
            AddActorHitBox(-9, -16, 48, 48, 1, EFFECT_HIT_B, phaseLength, 0, spawnSlot);
        }
    }
    if (barrierUp) TurnBackHeroShots(x + 15, y + 15);
}

HitResult PlasmaBit::TakeHit(i32, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    // Only the hero's shots are stopped here; his other hits still defeat the orb with the barrier
    // up.
    if (barrierUp && source == SOURCE_PLAYER_SHOT) return HIT_IGNORED;
    // The orb bursts: an explosion in place of the usual defeat puff.
    return DefeatCreatureWith(*this, EFFECT_EXPLOSION, DEFEAT_BURST_SOUND | DEFEAT_LOOT);
}

void PlasmaBit::Draw() {
    const bool left = facing == 1;
    if (Calm(*this)) {
        DrawCreatureFrame(*this, PIC_CHARSET_5, -9, -16,
                          left ? SpriteRect{320, 192, 368, 240} : SpriteRect{368, 192, 416, 240});
    } else {
        DrawCreatureFrame(*this, PIC_CHARSET_5, -9, -16,
                          left ? SpriteRect{320, 240, 368, 288} : SpriteRect{368, 240, 416, 288});
    }
    // Flickers: shown for two ticks in every five.
    if (barrierUp && i32(phaseTicks) % 5 < 2)
        DrawCreatureFrame(*this, PIC_CHARSET_5, -17, -24, {416, 0, 480, 64});
}
