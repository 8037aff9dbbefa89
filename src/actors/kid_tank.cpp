#include "actors/kid_tank.h"

#include "bosses/boss_state.h"
#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/screen_shake.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats KID_TANK_STATS = {FORM_KID_TANK, 500, 3, 40, 48, 2};
constexpr f64 DRIVE_SPEED = 60;
constexpr f64 RIDER_SPEED = 100;
constexpr f64 GRAVITY = 900;
constexpr f64 FALL_CAP = 800;
constexpr f64 AIM_TICKS = 40;
constexpr f64 RELOAD_TICKS = 80;
constexpr f64 HURT_TICKS = 20;
constexpr f64 SIGHT_RANGE = 192; // px ahead of its centre
constexpr f64 SIGHT_HEIGHT = 64; // px above or below its centre
constexpr f64 SHELL_SPEED = 350;

// The centre as the tank judges the hero: the corner plus the whole-pixel half size.
template <class T> f64 CenterX(const T& t) {
    return t.x + t.w / 2;
}
template <class T> f64 CenterY(const T& t) {
    return t.y + t.h / 2;
}
template <class T> void FaceHero(T& t) {
    t.facing = CenterX(t) >= g_playerCenterX ? 1 : 0;
}

// The hero's centre lies in front of the tank's, less than 192 px ahead and less than 64 px
// higher or lower.
template <class T> bool HeroInLineOfFire(const T& t) {
    const f64 d = CenterX(t) - g_playerCenterX;
    const f64 dy = CenterY(t) - g_playerCenterY;
    if (!(-SIGHT_HEIGHT < dy && dy < SIGHT_HEIGHT)) return false;
    return t.facing ? 0 < d && d < SIGHT_RANGE : -SIGHT_RANGE < d && d < 0;
}

// The muzzle lies 14 px left of the box facing left, 14 px right of it facing right.
template <class T> i32 MuzzleX(const T& t) {
    return t.facing ? i32(t.x) - 14 : i32(t.x) + 54;
}

template <class T> void Fire(T& t) {
    StartScreenShake(1, 8);
    const i32 mx = MuzzleX(t);
    SpawnShot(SHOT_CANNON_SHELL, mx, i32(t.y) + 21, t.facing ? -SHELL_SPEED : SHELL_SPEED, 0, 0, 0);
    SpawnEffect(EFFECT_ICE_SPARKLE, mx, i32(t.y) + 11);
}

// Counts a timed state's ticks; true (and the count restarted) once it runs past `limit`.
template <class T> bool StateOver(T& t, f64 limit) {
    t.walkAnimTicks = 0;
    t.stateTicks += 60 * FrameDt();
    if (t.stateTicks <= limit) return false;
    t.stateTicks = 0;
    return true;
}

template <class T> void UpdateTank(T& t) {
    const f64 dt = FrameDt();
    AgeHitterTags(t.hitters);
    switch (t.state) {
    case TANK_DRIVE:
        // In the air it neither moves by itself nor looks for the hero.
        if (!t.onGround) break;
        t.walkAnimTicks += 100 * dt;
        t.x += (t.facing ? -DRIVE_SPEED : DRIVE_SPEED) * dt;
        if (HeroInLineOfFire(t)) {
            t.state = TANK_AIM;
            SpawnEffect(EFFECT_FLASH, MuzzleX(t), i32(t.y) + 19);
        }
        break;
    case TANK_AIM:
        if (StateOver(t, AIM_TICKS)) {
            t.state = TANK_RELOAD;
            Fire(t);
        }
        break;
    case TANK_RELOAD:
        if (StateOver(t, RELOAD_TICKS)) t.state = TANK_DRIVE;
        break;
    case TANK_HURT:
        if (StateOver(t, HURT_TICKS)) t.state = TANK_DRIVE;
        break;
    case TANK_RIDER:
        t.walkAnimTicks += 100 * dt;
        t.x += (t.facing ? -RIDER_SPEED : RIDER_SPEED) * dt;
        break;
    }
    WalkerFall(t.y, t.vy, t.onGround, GRAVITY, FALL_CAP);
    // The rider rides belts at half their speed, the tank at a third.
    t.conveyorSpeed = ConveyorUnderBox(t.x, t.y, t.w, t.h);
    t.x += t.conveyorSpeed * dt / (t.state == TANK_RIDER ? 2 : 3);
    SweepCreature(t);
    if (g_moveHitCeiling && t.vy < 0) t.vy *= -0.05;
    ReadWalkerSides(t.onGround, t.facing);
    if (t.state == TANK_DRIVE && !t.wasOnGround && t.onGround) FaceHero(t);
    t.wasOnGround = t.onGround;
}

// The wreck: the tank's points, and the same object becomes its rider, jumping out of the tank's
// top facing away from the hero. The entry stays live and drops nothing.
template <class T> HitResult Wreck(T& t) {
    g_score += u32(t.score);
    t.formId = FORM_DEVIL_KID;
    t.score = 100;
    t.hp = 1;
    t.w = 16;
    t.h = 30;
    t.x += 12;
    t.prevX += 12;
    t.onGround = 0;
    t.y -= 1;
    t.vy = -350;
    t.facing = CenterX(t) < g_playerCenterX ? 1 : 0;
    SpawnEffect(EFFECT_PUFF, CreatureCenterX(t), CreatureCenterY(t));
    PlaySoundBuffer(g_sounds[SND_CHANGE_OUT]);
    t.state = TANK_RIDER;
    return HIT_HURT;
}

template <class T> HitResult TakeTankHit(T& t, i32 damage, HitSource source) {
    const bool rider = t.state == TANK_RIDER;
    const HitResult r = TakeTaggedHit(t, t.hitters, damage, source);
    if (r == HIT_IGNORED) return r;
    if (rider) return DefeatCreature(t);
    if (r == HIT_DESTROYED) return Wreck(t);
    t.state = TANK_HURT;
    t.stateTicks = 0;
    return HIT_HURT;
}

template <class T> void DrawTank(const T& t) {
    if (t.state == TANK_RIDER) {
        // Drawn as a devil kid.
        SpriteRect r;
        if (!t.onGround) {
            r = {t.facing ? 192 : 224, 80, t.facing ? 224 : 256, 120};
        } else {
            const i32 left = t.facing ? 128 : 160;
            const i32 p = i32(t.walkAnimTicks) % 40;
            const i32 top = p < 10 ? 0 : p < 20 ? 40 : p < 30 ? 0 : 80;
            r = {left, top, left + 32, top + 40};
        }
        DrawCreatureFrame(t, PIC_CHARSET_2, -8, -8, r);
        return;
    }
    const f64 s = t.stateTicks;
    i32 top = 0;
    i32 dy = -8;
    if (t.state == TANK_RELOAD && s < 50) {
        top = 192; // the recoil
        dy = -10;
    } else if (t.state == TANK_HURT) {
        if (i32(s) % 4 >= 2) return;
        top = 128;
    } else if (!t.onGround) {
        top = 192;
    } else if (t.walkAnimTicks != 0 && i32(t.walkAnimTicks) % 12 < 6) {
        top = 64;
    }
    const i32 left = t.facing ? 0 : 96;
    DrawCreatureFrame(t, PIC_CHARSET_15, t.facing ? -32 : -24, dy, {left, top, left + 96, top + 64});
}

} // namespace

KidTank::KidTank(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, KID_TANK_STATS, cellX, cellY, kind, slot);
    ClearHitterTags(hitters);
}

void KidTank::Update() {
    UpdateTank(*this);
}

HitResult KidTank::TakeHit(i32 damage, HitSource source) {
    return TakeTankHit(*this, damage, source);
}

void KidTank::Draw() {
    DrawTank(*this);
}

SummonedKidTank::SummonedKidTank(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, KID_TANK_STATS, cellX, cellY, kind, slot);
    ClearHitterTags(hitters);
}

void SummonedKidTank::Update() {
    // Tied to the stage's boss: gone once it is beaten; the pass goes on.
    if (g_bossDefeated) VanishCreature(*this);
    UpdateTank(*this);
}

HitResult SummonedKidTank::TakeHit(i32 damage, HitSource source) {
    return TakeTankHit(*this, damage, source);
}

void SummonedKidTank::Draw() {
    DrawTank(*this);
}
