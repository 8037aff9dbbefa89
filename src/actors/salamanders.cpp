#include "actors/salamanders.h"

#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats SALAMANDER_STATS = {FORM_SALAMANDER, 800, 2, 26, 46, 2};
constexpr f64 THROW_AT = 220;  // a single throw once the timer passes it
constexpr f64 VOLLEY_AT = 250; // the barrage's volley
constexpr f64 POSE_TICKS = 12;
constexpr i32 VOLLEY_TRAPS = 11;
constexpr f64 HURT_TICKS = 20;

// One fire trap lobbed forward from 8 px beyond the front edge and 15 px above the box.
void ThrowFireTrap(const Actor& a, u8 facing) {
    const f64 vy = -RandomRange(350, 480);
    const f64 vx = RandomRange(80, 150);
    if (facing) {
        SpawnShot(SHOT_FIRE_TRAP, i32(a.x) - 8, i32(a.y) - 15, -vx, vy, 0, 0);
    } else {
        SpawnShot(SHOT_FIRE_TRAP, i32(a.x) + a.w + 8, i32(a.y) - 15, vx, vy, 0, 0);
    }
}

// The turn to the hero (not while blinking) and the two countdowns; the blink toggles every pass.
template <class S> void TurnAndCountDown(S& s, f64 poseRate) {
    const f64 dt = FrameDt();
    if (s.hurtTicks <= 0) s.facing = s.x + s.w / 2 < g_playerCenterX ? 0 : 1;
    s.throwPoseTicks -= poseRate * dt;
    if (s.throwPoseTicks < 0) s.throwPoseTicks = 0;
    s.hurtTicks -= 60 * dt;
    if (s.hurtTicks < 0) {
        s.hurtTicks = 0;
        s.visible = 1;
    } else {
        s.visible = 1 - s.visible;
    }
}

// On the ground between throws: the standing animation and the timer run.
template <class S> void Wait(S& s) {
    s.idleAnimTicks += 60 * FrameDt();
    s.fireTicks += 60 * FrameDt();
}

// The single throw of the plain lizard and its copy.
template <class S> void ThrowWhenDue(S& s) {
    if (s.fireTicks > THROW_AT) {
        s.fireTicks = RandomRange(0, 110);
        s.throwPoseTicks = POSE_TICKS;
        ThrowFireTrap(s, s.facing);
    } else {
        Wait(s);
    }
}

// Pressed into the floor on the ground; a fall in the air, where the timer stands. Then the one
// sweep: the lizard never moves sideways and rides no belt.
template <class S> void FallAndSweep(S& s, f64 gravity, f64 cap) {
    if (s.onGround) {
        s.vy = 200;
        s.y += 1;
    } else {
        s.idleAnimTicks = 0;
        FallCreature(s.y, s.vy, gravity, cap);
    }
    s.onGround = 0;
    SweepCreature(s);
    if (g_moveHitFloor) s.onGround = 1;
}

template <class S> void StandAndThrow(S& s, f64 gravity, f64 cap) {
    TurnAndCountDown(s, 60);
    if (s.onGround) ThrowWhenDue(s);
    FallAndSweep(s, gravity, cap);
}

// Two points of damage: a hit that leaves some blinks 20 ticks and restarts the throwing timer.
template <class S> HitResult TakeSalamanderHit(S& s, i32 damage, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    s.hp -= damage;
    if (s.hp > 0) {
        s.hurtTicks = HURT_TICKS;
        s.fireTicks = 0;
        return HIT_HURT;
    }
    return DefeatCreature(s);
}

// The frame by the first matching row; 48-px frames 11 px left of the box, 64-px ones 19.
template <class S> void DrawSalamander(const S& s, bool windUp) {
    if (s.hurtTicks > 0 && !s.visible) return;
    const bool left = s.facing == 1;
    const f64 pose = s.throwPoseTicks;
    const i32 k = i32(s.idleAnimTicks) % 20;
    SpriteRect r;
    i32 dx = -19;
    if (s.hurtTicks > 0) {
        r = left ? SpriteRect{0, 384, 48, 448} : SpriteRect{48, 384, 96, 448};
        dx = -11;
    } else if (!s.onGround || pose > 0) {
        // The in-air and on-ground poses differ by their column and their right-facing rows.
        const i32 col = s.onGround ? 160 : 352;
        i32 row;
        if (pose > 0) {
            row = pose <= 4 ? 128 : pose <= 8 ? 64 : 0;
        } else if (s.vy > 100) {
            row = 0;
        } else if (s.vy > -100) {
            row = 64;
        } else {
            row = 128;
        }
        if (pose <= 0) {
            r = {96, row + (left ? 0 : 192), 160, row + 64 + (left ? 0 : 192)};
        } else {
            r = {col, row + (left ? 0 : 192), col + 64, row + 64 + (left ? 0 : 192)};
        }
    } else {
        const i32 top = k < 5 ? 0 : k < 10 || k >= 15 ? 64 : 128;
        if (windUp) {
            r = left ? SpriteRect{416, top, 464, top + 64} : SpriteRect{464, top, 512, top + 64};
        } else {
            r = left ? SpriteRect{0, 192 + top, 48, 256 + top} : SpriteRect{48, 192 + top, 96, 256 + top};
        }
        dx = -11;
    }
    DrawCreatureFrame(s, PIC_CHARSET_4, dx, -14, r);
}

// Two flickers before the single throw.
bool SingleWindUp(f64 fireTicks) {
    return (183 < fireTicks && fireTicks <= 190) || (197 < fireTicks && fireTicks <= 204);
}

template <class S> void InitSalamander(S& s, i32 x, i32 y, ContactKind kind, i32 slot) {
    InitCreature(s, SALAMANDER_STATS, x, y, kind, slot);
    s.fireTicks = RandomRange(50, 180);
}

} // namespace

Salamander::Salamander(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitSalamander(*this, cellX, cellY, kind, slot);
}

void Salamander::Update() {
    StandAndThrow(*this, 800, 800);
}

HitResult Salamander::TakeHit(i32 damage, HitSource source) {
    return TakeSalamanderHit(*this, damage, source);
}

void Salamander::Draw() {
    DrawSalamander(*this, SingleWindUp(fireTicks));
}

SalamanderBarrage::SalamanderBarrage(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side) {
    InitSalamander(*this, cellX, cellY, kind, slot);
}

void SalamanderBarrage::Update() {
    blinkClock += 60 * FrameDt();
    // The pose runs out twice as fast, so a volley is a trap every 6 ticks.
    TurnAndCountDown(*this, 120);
    if (onGround) {
        if (fireTicks > VOLLEY_AT) {
            if (throwPoseTicks == 0) {
                if (volleyCount >= VOLLEY_TRAPS) {
                    fireTicks = RandomRange(0, 60) - 25;
                    volleyCount = 0;
                } else {
                    throwPoseTicks = POSE_TICKS;
                    volleyCount += 1;
                    ThrowFireTrap(*this, facing);
                }
            }
        } else {
            Wait(*this);
        }
    }
    FallAndSweep(*this, 800, 800);
}

HitResult SalamanderBarrage::TakeHit(i32 damage, HitSource source) {
    const HitResult result = TakeSalamanderHit(*this, damage, source);
    if (result == HIT_HURT) volleyCount = 0; // the hit breaks off a running volley
    return result;
}

void SalamanderBarrage::Draw() {
    DrawSalamander(*this, 183 < fireTicks && fireTicks <= VOLLEY_AT && i32(blinkClock) % 4 < 2);
}

SummonedSalamander::SummonedSalamander(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side) {
    InitSalamander(*this, cellX, cellY, kind, slot);
}

void SummonedSalamander::Update() {
    AgeSummonedCopy(*this, lifeTicks);
    StandAndThrow(*this, SUMMON_DROP_GRAVITY, SUMMON_DROP_CAP);
}

HitResult SummonedSalamander::TakeHit(i32 damage, HitSource source) {
    return TakeSalamanderHit(*this, damage, source);
}

void SummonedSalamander::Draw() {
    if (SummonedCopyHidden(lifeTicks)) return;
    DrawSalamander(*this, SingleWindUp(fireTicks));
}
