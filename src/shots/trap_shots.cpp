#include "shots/trap_shots.h"

#include "actors/machine_rules.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "shots/landing_flames.h"
#include "shots/shot_rules.h"

namespace {

constexpr f64 CANNON_FLAME_SAFE_TICKS = 15; // the cannon's own answer does not stop a younger flame
constexpr f64 FIRE_BURN_TICKS = 350;        // a creeping fire burns out at this age

// Ends a shot with an effect at (cx, cy), only while its mark is clear.
void Explode(Shot& s) {
    EndShot(s, EFFECT_EXPLOSION, i32(s.x) + 14, i32(s.y) + 14);
}

// The straight flight of the energy ball and the cannon flame, ending with the effect on the first
// tile touched.
void FlyStraight(Shot& s, EffectType ending, i32 half) {
    MoveShot(s);
    if (ShotBrokeBlocks(s)) return;
    SweepShot(s);
    if (SweepTouchedAny()) EndShot(s, ending, i32(s.x) + half, i32(s.y) + half);
}

} // namespace

// ---- EnergyBallShot

EnergyBallShot::EnergyBallShot(i32 slot, i32 type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void EnergyBallShot::Update() {
    animCount += 1;
    FlyStraight(*this, EFFECT_SHOT_POP, 6);
}

void EnergyBallShot::OnHit(HitResult result) {
    switch (result) {
    case HIT_IGNORED: return;
    case HIT_REPELLED:
        EndShot(*this, EFFECT_REPEL_ENERGY_BALL, i32(x) + 6, i32(y) + 6);
        PlaySoundId(SND_SWORD_G);
        return;
    case HIT_SOLID:
    case HIT_BLOCK_BROKEN:
    case HIT_DESTROYED:
    case HIT_HURT:
        EndShot(*this, EFFECT_SHOT_POP, i32(x) + 6, i32(y) + 6);
        PlaySoundId(SND_STG_18);
        return;
    }
}

void EnergyBallShot::Draw() {
    static constexpr i32 LEFTS[4] = {138, 170, 202, 170};
    const i32 left = LEFTS[animCount % 4];
    DrawShotFrame(*this, PIC_SPRITES_1, 0, 0, {left, 10, left + 12, 22});
}

// ---- CreepingFireShot

CreepingFireShot::CreepingFireShot(i32 slot, i32 type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void CreepingFireShot::Update() {
    const f64 dt = g_frameSeconds;
    animCount += 1;
    if (landed) FallShot(*this, 500, 700); // no gravity before it lands
    if (fizzleStep == 0) {
        MoveShot(*this);
        if (landed) {
            conveyorSpeed = ConveyorUnderBox(x, y, w, h);
            x += conveyorSpeed * dt;
            // An enemy fire creeps towards the hero; one turned to the hero's side does not.
            if (owner == 0) x += x + w / 2 > g_playerCenterX ? -40 * dt : 40 * dt;
        }
    }
    // It stops dead on whatever it touches, then falls.
    SweepLandingFlame(*this, &landed);
    if (!fizzling) {
        if (age >= FIRE_BURN_TICKS) {
            fizzling = 1;
            landed = 1;
        }
        return;
    }
    // Burning out: it shrinks towards the middle of its bottom edge.
    BurnOutFlame(*this, &fizzleTicks, &fizzleStep);
}

void CreepingFireShot::OnHit(HitResult result) {
    // A hit never ends it at once: it burns out.
    if (result != HIT_IGNORED) fizzling = 1;
}

void CreepingFireShot::Draw() {
    struct Frame {
        SpriteRect r;
        i32 dx, dy;
    };
    static constexpr Frame FIZZLE[4] = {
        {{32, 136, 64, 176}, -1, -12},
        {{64, 144, 88, 176}, -2, -11},
        {{88, 152, 104, 176}, -1, -10},
        {{104, 168, 112, 176}, -1, 0},
    };
    Frame f;
    if (fizzleStep >= 1 && fizzleStep <= 4) {
        f = FIZZLE[fizzleStep - 1];
    } else if (landed) {
        f = animCount % 4 < 2 ? Frame{{0, 136, 32, 176}, -2, -12} : Frame{{32, 136, 64, 176}, -1, -12};
    } else {
        const i32 k = i32(animCount % 8) / 2;
        f = {{128 + 32 * k, 144, 160 + 32 * k, 176}, -2, -2};
    }
    DrawShotFrame(*this, PIC_SPRITES_1, f.dx, f.dy, f.r);
}

// ---- FireballShot

FireballShot::FireballShot(i32 slot, i32 type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void FireballShot::Update() {
    animCount += 1;
    FallShot(*this, 750, 900);
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    if (SweepTouchedAny()) {
        // Explodes on the tiles even when a hit has already marked it.
        SpawnEffect(EFFECT_EXPLOSION, i32(x) + 14, i32(y) + 14);
        MarkShot(*this);
    }
}

void FireballShot::OnHit(HitResult result) {
    if (result != HIT_IGNORED) Explode(*this);
}

void FireballShot::Draw() {
    const bool first = animCount % 4 < 2;
    if (vy >= 0)
        DrawShotFrame(*this, PIC_SPRITES_1, first ? -2 : -1, -12,
                      first ? SpriteRect{0, 88, 32, 128} : SpriteRect{32, 88, 64, 128});
    else
        DrawShotFrame(*this, PIC_SPRITES_1, first ? -2 : -1, -4,
                      first ? SpriteRect{320, 192, 352, 232} : SpriteRect{352, 192, 384, 232});
}

// ---- CannonFlameShot

CannonFlameShot::CannonFlameShot(i32 slot, i32 type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void CannonFlameShot::Update() {
    animCount += 1;
    FlyStraight(*this, EFFECT_EXPLOSION, 14);
}

void CannonFlameShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    // Spawned inside its cannon, it leaves it: the cannon's answer counts only after 15 ticks.
    if (result == HIT_SOLID && age <= CANNON_FLAME_SAFE_TICKS) return;
    Explode(*this);
}

void CannonFlameShot::Draw() {
    const i32 left = 128 + 32 * (i32(animCount % 8) / 2);
    DrawShotFrame(*this, PIC_SPRITES_1, -2, -2, {left, 96, left + 32, 128});
}
