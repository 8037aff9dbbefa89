/*
 * Runs a foot soldier with a gun through templates shared by two classes, which must keep the same
 * field names and a FireWeapon member. Each pass decides whether to open a burst, runs one
 * behaviour, adds fall and belt movement, then sweeps the box. The wall and ledge tests come last
 * because they read what the sweep left behind. A hit that does not kill only sets the facing,
 * flags and counters, and the next pass acts on them.
 */
#include "actors/army_maniac.h"

#include "actors/creature_rules.h"
#include "actors/ledge_probe.h"
#include "bosses/boss_state.h"
#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats ARMY_MANIAC_STATS = {FORM_ARMY_MANIAC, 800, 2, 18, 56, 2};
constexpr f64 SIGHT_SQUARED = 36864; // 192 px
constexpr f64 WALK_SPEED = 65;
constexpr f64 FLINCH_SLIDE = 20;
constexpr f64 GRAVITY = 1100;
constexpr f64 FALL_CAP = 1000;
constexpr f64 CONVEYOR_SHARE = 2.3;

// The box centre is (x + 9, y + 28).
template <class S> void FaceHero(S& s) {
    s.facing = s.x + 9 < g_playerCenterX ? 0 : 1;
}

// A negative start is the wind-up, since fireTicks must climb past the shot spacing before the
// first shot: from -22 past 12 takes 34 ticks, from -45 past 6 takes 51, at 60 ticks a second. A
// turn in progress is dropped.
template <class S> void StartBurst(S& s, f64 fireTicks) {
    s.firing = 1;
    s.fireTicks = fireTicks;
    s.hurt = s.turning = s.resting = 0;
    s.hurtTicks = s.turnTicks = s.restTicks = 0;
    s.shotsFired = 0;
}

// Variant 0 sees a hero in front of it, closer than 192 px and not below its feet.
template <class S> bool HeroInSight(const S& s) {
    if (s.y + s.h < g_playerY) return false;
    const f64 hx = g_playerX + g_playerWidth / 2;
    const f64 hy = g_playerY + g_playerHeight / 2;
    const f64 cx = s.x + 9;
    const bool inFront = (hx < cx && s.facing == 1) || (hx >= cx && s.facing == 0);
    const f64 dx = hx - cx;
    const f64 dy = hy - (s.y + 28);
    return inFront && dx * dx + dy * dy < SIGHT_SQUARED;
}

template <class S> void TriggerBurst(S& s) {
    // A turn pause does not count as busy, so a burst may break into it.
    const bool busy = s.firing || s.hurt || s.resting;
    if (s.variant == 0) {
        if (!busy && HeroInSight(s)) StartBurst(s, -22);
        return;
    }
    // The wait stands still during a burst, flinch or rest, so the 60 or 85 ticks run from the end
    // of the rest.
    if (!busy) s.intervalTicks += 60 * FrameDt();
    const f64 interval = s.variant == 2 ? 85 : 60;
    if (s.intervalTicks > interval) {
        s.intervalTicks = 0;
        StartBurst(s, s.variant == 2 ? -45 : -22);
    }
}

// The first flag that is set runs the pass: burst, flinch, turn pause, rest; else it is free.
template <class S> void Behave(S& s) {
    const f64 dt = FrameDt();
    if (s.firing) {
        s.walkAnimTicks = 0;
        s.fireTicks += 60 * dt;
        const i32 shots = s.variant == 2 ? 12 : 3;
        const f64 spacing = s.variant == 2 ? 6 : 12;
        if (s.shotsFired < shots) {
            if (s.fireTicks > spacing) {
                s.fireTicks = 0;
                s.shotsFired += 1;
                s.FireWeapon();
            }
        } else if (s.fireTicks > 33) {
            // The gun stays up for 33 ticks after the last shot before the rest begins.
            s.firing = 0;
            s.fireTicks = 0;
            s.resting = 1;
            s.restTicks = 0;
            s.shotsFired = 0;
        }
    } else if (s.hurt) {
        s.walkAnimTicks = 0;
        s.hurtTicks += 60 * dt;
        // TakeSoldierHit has turned it to the hero, so this slides it away from him, about 10 px
        // in 30 ticks.
        if (s.variant == 0) s.x += (s.facing ? FLINCH_SLIDE : -FLINCH_SLIDE) * dt;
        if (s.hurtTicks > 30) {
            s.hurt = 0;
            s.hurtTicks = 0;
            s.resting = 1;
            s.restTicks = 0;
            FaceHero(s);
        }
    } else if (s.turning) {
        s.walkAnimTicks = 0;
        s.turnTicks += 60 * dt;
        if (s.turnTicks > 40) {
            s.turning = 0;
            s.turnTicks = 0;
            s.facing = 1 - s.facing;
        }
    } else if (s.resting) {
        s.walkAnimTicks = 0;
        s.restTicks += 60 * dt;
        if (s.restTicks > 12) {
            s.resting = 0;
            s.restTicks = 0;
        }
    } else {
        s.walkAnimTicks += 100 * dt;
        if (s.variant == 0) {
            s.x += (s.facing ? -WALK_SPEED : WALK_SPEED) * dt;
        } else {
            FaceHero(s);
        }
    }
}

template <class S> void UpdateSoldier(S& s) {
    TriggerBurst(s);
    Behave(s);
    WalkerFall(s.y, s.vy, s.onGround, GRAVITY, FALL_CAP);
    s.conveyorSpeed = ConveyorUnderBox(s.x, s.y, s.w, s.h);
    s.x += FrameDt() * s.conveyorSpeed / CONVEYOR_SHARE;
    SweepCreature(s);
    s.onGround = g_moveHitFloor ? 1 : 0;
    if (s.variant != 0) return;
    // The patrol pauses before turning about at a wall, whatever runs, and at a ledge ahead when free.
    if (g_moveHitLeft || g_moveHitRight) {
        // Set even during a burst or flinch; Behave gets to it once those flags clear, and before
        // any rest.
        s.turning = 1;
        s.turnTicks = 0;
    }
    if (!s.onGround) return;
    ProbeLedges(s.x, s.y, s.w, s.h, s.supportLeft, s.supportRight);
    const bool ledgeAhead = (!s.supportLeft && s.facing == 1) || (!s.supportRight && s.facing == 0);
    // Without the test on turning, the count would restart on each pass at the ledge and never
    // reach the 40 ticks that flip the facing.
    if (ledgeAhead && !s.firing && !s.hurt && !s.turning && !s.resting) {
        s.turning = 1;
        s.turnTicks = 0;
    }
}

// One shot from the muzzle, which sits lower on the ground than in the air, with its blast and flash.
template <class S> void Fire(const S& s) {
    const i32 tx = i32(s.x);
    const i32 ty = i32(s.y);
    const bool right = s.facing == 0;
    // Mirrored about the 18 px box: on the ground the shot starts 32 px beyond either side (50 -
    // 18 = 32), in the air 26 px.
    const i32 sx = right ? (s.onGround ? tx + 50 : tx + 44) : (s.onGround ? tx - 32 : tx - 26);
    const i32 sy = s.onGround ? ty + 22 : ty + 17;
    if (s.variant == 2) {
        SpawnShot(SHOT_BULLET, sx, sy, right ? 800 : -800, 0, 0, 0);
    } else {
        SpawnShot(SHOT_ENERGY_BALL, sx, sy, right ? 260 : -260, 0, 0, 0);
    }
    SpawnEffect(right ? EFFECT_MUZZLE_BLAST_B : EFFECT_MUZZLE_BLAST_A, right ? sx - 6 : sx + 6, sy - 3);
    SpawnEffect(EFFECT_MUZZLE_FLASH, sx, sy);
}

template <class S> HitResult TakeSoldierHit(S& s, i32 damage, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    s.hp -= damage;
    if (s.hp <= 0) return DefeatCreature(s);
    // A hit cancels a running burst; it turns to the hero and flinches.
    s.facing = s.x + 9 >= g_playerCenterX ? 1 : 0;
    s.firing = s.turning = s.resting = 0;
    s.fireTicks = s.turnTicks = s.restTicks = 0;
    s.hurt = 1;
    s.hurtTicks = 0;
    s.shotsFired = 0;
    // The standing variants wait their full interval again: for variant 1 the next shot comes
    // about 30 + 12 + 60 + 34 = 136 ticks after the hit.
    s.intervalTicks = 0;
    return HIT_HURT;
}

template <class S> void DrawSoldier(const S& s) {
    if (s.hurt && g_framePhase == 1) return; // the flinch blinks
    const bool left = s.facing == 1;
    // Left frames lie in column 256 (320 for the burst and the standing variants' second frame),
    // right frames 128 px further.
    i32 col = 256;
    i32 top = 0;
    // The two offsets add up to 18 - 64 = -46, which mirrors the 64 px frame about the box; the
    // burst pair below keeps the same sum.
    i32 dx = left ? -32 : -14;
    if (s.hurt) {
        top = 384;
    } else if (s.firing) {
        col = 320;
        const f64 f = s.fireTicks;
        // The gun frame goes out and back: 0 up to 4 ticks, 64 up to 8, 128 up to 20, 64 up to 27,
        // then 0. Variant 2 fires again after 6 ticks, so it reaches 128 only after its last shot.
        const i32 step = f <= 4 || f > 27 ? 0 : f <= 8 || f > 20 ? 64 : 128;
        top = (s.onGround ? 0 : 192) + step;
        if (s.onGround) dx = left ? -40 : -6;
    } else if (!s.onGround) {
        top = s.vy <= -100 ? 192 : s.vy <= 100 ? 256 : 320;
    } else if (s.variant != 0) {
        if (i32(s.walkAnimTicks) % 40 >= 20) {
            col = 320;
            top = 384;
        }
    } else if (s.walkAnimTicks != 0) {
        const i32 m = i32(s.walkAnimTicks) % 100;
        top = m < 25 ? 64 : m < 50 || m >= 75 ? 0 : 128;
    }
    const i32 l = col + (left ? 0 : 128);
    DrawCreatureFrame(s, PIC_CHARSET_16, dx, -7, {l, top, l + 64, top + 64});
}

template <class S> void InitSoldier(S& s, i32 x, i32 y, ContactKind kind, i32 slot) {
    InitCreature(s, ARMY_MANIAC_STATS, x, y, kind, slot);
    // Starting between -20 and 10 staggers the standing variants: variant 1 opens its first burst
    // after 50 to 80 ticks.
    s.intervalTicks = RandomRange(0, 30) - 20;
}

} // namespace

ArmyManiac::ArmyManiac(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 v)
    : facing(side), variant(v) {
    InitSoldier(*this, cellX, cellY, kind, slot);
}

void ArmyManiac::Update() {
    UpdateSoldier(*this);
}

HitResult ArmyManiac::TakeHit(i32 damage, HitSource source) {
    return TakeSoldierHit(*this, damage, source);
}

void ArmyManiac::Draw() {
    DrawSoldier(*this);
}

void ArmyManiac::FireWeapon() {
    Fire(*this);
}

// The variant passed in is ignored: a summoned soldier patrols and fires on sight.
SummonedArmyManiac::SummonedArmyManiac(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32)
    : facing(side), variant(0) {
    InitSoldier(*this, cellX, cellY, kind, slot);
}

void SummonedArmyManiac::Update() {
    // The pass goes on after this call, so the soldier must still be valid for UpdateSoldier.
    if (g_bossDefeated) VanishCreature(*this);
    UpdateSoldier(*this);
}

HitResult SummonedArmyManiac::TakeHit(i32 damage, HitSource source) {
    return TakeSoldierHit(*this, damage, source);
}

void SummonedArmyManiac::Draw() {
    DrawSoldier(*this);
}

void SummonedArmyManiac::FireWeapon() {
    Fire(*this);
}
