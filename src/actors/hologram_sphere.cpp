/*
 * Runs two kinds of floating sphere, a lasting one and a summoned one, through a timed cycle:
 * idle, vanish, teleport, appear, then either idle again or charge, fire and vanish. UpdateSphere
 * counts the timer down and moves to the next state, and that state decides whether the sphere can
 * be touched, hit or drawn. The two classes have no common base holding these fields, so the
 * shared code is templates that reach them by name. A new sphere is idle with its timer at zero,
 * so it starts to vanish on its first update that has time elapsed.
 */
#include "actors/hologram_sphere.h"

#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "bosses/boss_state.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/shot_ring.h"
#include "world/tile_layer.h"

namespace {

// The offsets 15 (centre) and 30 (far corners) used below rest on this 30 x 30 box and must change
// with it.
constexpr CreatureStats SPHERE_STATS = {FORM_HOLOGRAM_SPHERE, 800, 1, 30, 30, 0};
constexpr f64 FADE_TICKS = 12; // vanishing, and again appearing
constexpr f64 CHARGE_TICKS = 90;
constexpr f64 FIRED_TICKS = 60;
constexpr i32 CHARGE_CHANCE = 20; // in 100 appearances
constexpr f64 LASER_SPEED = 740;
constexpr f64 HOME_RANGE = 1200; // a teleport farther from home removes it
constexpr f64 SUMMONED_LIFE_TICKS = 500;
constexpr int TELEPORT_TRIES = 40;
constexpr f64 MIN_HERO_DISTANCE_SQUARED = 16384; // 128 px

template <class T> void WarpEffect(const T& s, EffectType type) {
    SpawnEffect(type, i32(s.x) + (s.facing ? 15 : 14), i32(s.y) + 17);
}

template <class T> void StartVanishing(T& s) {
    s.state = SPHERE_VANISHING;
    s.timer = FADE_TICKS;
    PlaySoundBuffer(g_sounds[SND_BOOM_B]);
    WarpEffect(s, EFFECT_WARP_1A);
}

// Out of the vanishing state: the teleport, then the home test. A summoned copy past its life
// leaves at this point instead. Leaving gives no points, no effect and no loot.
template <class T> void Reappear(T& s, bool expired) {
    s.state = SPHERE_APPEARING;
    s.timer = FADE_TICKS;
    // The move comes before the home test, which has to measure the new place. An expired copy is
    // moved too, but leaves without the warp effect.
    TeleportSphere(s);
    if (expired) {
        MarkActorDefeated(s);
        return;
    }
    const f64 dx = s.homeX + 15 - (s.x + 15);
    const f64 dy = s.homeY + 15 - (s.y + 15);
    if (dx * dx + dy * dy > HOME_RANGE * HOME_RANGE) {
        MarkActorDefeated(s);
    } else {
        WarpEffect(s, EFFECT_WARP_1B);
    }
}

// The laser always starts at 45 degrees downward toward the facing side.
template <class T> void FireLaser(T& s) {
    const i32 lx = i32(s.x) + (s.facing ? 12 : 18);
    const i32 ly = i32(s.y) + 6;
    SpawnEffect(EFFECT_BUBBLE, lx, ly);
    // The speed applies to each component, so the laser covers about 1046 px a second along its
    // diagonal.
    SpawnShot(SHOT_COSMO_LASER, lx, ly, s.facing ? -LASER_SPEED : LASER_SPEED, LASER_SPEED, 0, 0);
}

template <class T> void UpdateSphere(T& s, bool expired) {
    const f64 dt = FrameDt();
    s.timer -= 60 * dt;
    s.animTicks += 60 * dt;
    // At most one change of state a pass, and the new timer replaces the overshoot, so a long
    // frame cannot skip a state.
    if (s.timer < 0) {
        switch (s.state) {
        case SPHERE_IDLE: StartVanishing(s); break;
        case SPHERE_VANISHING: Reappear(s, expired); break;
        case SPHERE_APPEARING:
            // The only place where facing changes: a hero who slips behind a charging sphere is
            // not followed, and the laser leaves on the old side.
            s.facing = s.x + 15 >= g_playerCenterX ? 1 : 0;
            if (RandomRange(0, 99) < CHARGE_CHANCE) {
                s.state = SPHERE_CHARGING;
                s.timer = CHARGE_TICKS;
            } else {
                s.state = SPHERE_IDLE;
                s.timer = RandomRange(5, 60);
            }
            break;
        case SPHERE_CHARGING:
            s.state = SPHERE_FIRED;
            s.timer = FIRED_TICKS;
            FireLaser(s);
            break;
        case SPHERE_FIRED: StartVanishing(s); break;
        }
    }
    // Set anew each pass, after any change of state, so it overrides the kind given at creation.
    const bool away = s.state == SPHERE_VANISHING || s.state == SPHERE_APPEARING;
    s.contactKind = away ? CONTACT_NONE : CONTACT_ENEMY;
}

HitResult TakeSphereHit(Actor& a, HitSource source) {
    // An Actor has no sphere state, so the contact kind left by the last update stands in for it.
    if (a.contactKind != CONTACT_ENEMY) return HIT_IGNORED; // away
    return TakeOneHit(a, source);
}

template <class T> void DrawSphere(const T& s) {
    if (s.state == SPHERE_VANISHING || s.state == SPHERE_APPEARING) return;
    const i32 left = s.facing ? 288 : 336;
    const i32 dx = s.facing ? -8 : -10;
    // Three body frames of 8 ticks each: at 30 ticks p is 6 and the first shows, at 40 it is 16
    // and the third shows.
    const i32 p = i32(s.animTicks) % 24;
    const i32 bodyTop = p < 8 ? 72 : p < 16 ? 112 : 152;
    DrawCreatureFrame(s, PIC_CHARSET_10, dx, -9, {left, bodyTop, left + 48, bodyTop + 40});
    DrawCreatureFrame(s, PIC_CHARSET_10, dx, -1, {left, 320, left + 48, 352});
    const bool flash = s.state == SPHERE_CHARGING && i32(s.animTicks) % 4 < 2;
    const i32 crownTop = flash ? 432 : 352;
    DrawCreatureFrame(s, PIC_CHARSET_10, dx, -17, {left, crownTop, left + 48, crownTop + 40});
}

bool OpenAt(i32 px, i32 py) {
    return IsPassableTile(GetTileAtPixel(px, py)) == 1;
}

} // namespace

void TeleportSphere(Actor& a) {
    const f64 heroX = g_playerX + g_playerWidth / 2;
    const f64 heroY = g_playerY + g_playerHeight / 2;
    // Signed: a candidate may lie left of or above the area, and is then refused.
    const f64 areaW = f64(g_mapWidth) * f64(g_tileWidth);
    const f64 areaH = f64(g_mapHeight) * f64(g_tileHeight);
    for (int i = 0; i < TELEPORT_TRIES; ++i) {
        a.x = RandomRange(0, 400) + g_playerX - 200;
        a.y = RandomRange(0, 300) + g_playerY - 150;
        const f64 cx = a.x + 15;
        const f64 cy = a.y + 15;
        // Exactly 128 px is still too near. Offsets of 80 and 99 px give 16201 and are refused; 80
        // and 100 give 16400 and pass.
        if ((heroX - cx) * (heroX - cx) + (heroY - cy) * (heroY - cy) <= MIN_HERO_DISTANCE_SQUARED) continue;
        const i32 tx = i32(a.x);
        const i32 ty = i32(a.y);
        if (!OpenAt(tx, ty) || !OpenAt(tx + 30, ty) || !OpenAt(tx, ty + 30) || !OpenAt(tx + 30, ty + 30))
            continue;
        if (0 < cx && cx < areaW && 0 < cy && cy < areaH) return;
    }
}

HologramSphere::HologramSphere(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, SPHERE_STATS, cellX, cellY, kind, slot);
    homeX = x;
    homeY = y;
}

void HologramSphere::Update() {
    UpdateSphere(*this, false);
}

HitResult HologramSphere::TakeHit(i32, HitSource source) {
    return TakeSphereHit(*this, source);
}

void HologramSphere::Draw() {
    DrawSphere(*this);
}

SummonedHologramSphere::SummonedHologramSphere(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side) {
    InitCreature(*this, SPHERE_STATS, cellX, cellY, kind, slot);
    homeX = x;
    homeY = y;
}

void SummonedHologramSphere::Update() {
    if (g_bossDefeated) VanishCreature(*this);
    lifeTicks += 60 * FrameDt();
    // Expiry counts only when a vanishing ends, so a copy that passes 500 ticks just after
    // reappearing can stay about 174 more: 12 appearing, 90 charging, 60 after the shot and 12
    // vanishing.
    UpdateSphere(*this, lifeTicks > SUMMONED_LIFE_TICKS);
}

HitResult SummonedHologramSphere::TakeHit(i32, HitSource source) {
    return TakeSphereHit(*this, source);
}

void SummonedHologramSphere::Draw() {
    DrawSphere(*this);
}
