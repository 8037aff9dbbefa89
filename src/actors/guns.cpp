#include "actors/guns.h"

#include <cmath>

#include "actors/creature_rules.h"
#include "actors/machine_rules.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/shot_ring.h"

namespace {

constexpr f64 DART_SHAKE_TICKS = 19; // the dart shakes this long before it launches
constexpr i32 GUN_POINTS = 100;      // a dart or turret destroyed by the hero

i32 DartDirection(i32 variant) {
    return ((variant % 4) + 4) % 4; // 0 up, 1 right, 2 down, 3 left
}

// The dart's and turret's end by the hero's hand: the points and the effect at the box centre, once.
HitResult DestroyGun(Actor& a, HitSource source, EffectType effect) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    if (MarkActorDefeated(a)) {
        g_score += GUN_POINTS;
        SpawnEffect(effect, i32(a.x) + a.w / 2, i32(a.y) + a.h / 2);
    }
    return HIT_DESTROYED;
}

// Thrust along the flight direction: harder while the velocity still points against it.
void Thrust(f64* v, f64 sign, f64 dt) {
    *v += sign * (*v * sign < 0 ? 1100 : 700) * dt;
}

f64 Clamp1000(f64 v) {
    return v > 1000 ? 1000 : v < -1000 ? -1000 : v;
}

} // namespace

// ---- DartBlock

DartBlock::DartBlock(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex)
    : variant(variantIndex) {
    // The 16 x 16 dart sits in the cell by its direction: up at the top, left at the left, the
    // others in the lower right quarter.
    static constexpr i32 CELL_DX[4] = {16, 16, 16, 0};
    static constexpr i32 CELL_DY[4] = {0, 16, 16, 16};
    const i32 d = DartDirection(variant);
    SetUpMachine(this, kind, slot, cellX + CELL_DX[d], cellY + CELL_DY[d], 16, 16, 1);
    score = GUN_POINTS;
}

void DartBlock::Update() {
    const f64 dt = g_frameSeconds;
    const f64 pX = g_playerX, pY = g_playerY, pW = g_playerWidth, pH = g_playerHeight;
    blinkTicks += 60 * dt;
    const i32 d = DartDirection(variant);
    if (!triggered && !launched) {
        if (d % 2 == 0) {
            // Within 32 px horizontally and wholly above (up) or below (down).
            const bool near = x - (pX + pW) < 32 && (x + w) - pX > -32;
            if (near && (d == 0 ? pY + pH < y : y + h < pY)) triggered = 1;
        } else {
            const bool near = y - (pY + pH) < 32 && (y + h) - pY > -32;
            if (near && (d == 3 ? pX + pW < x : x + w < pX)) triggered = 1;
        }
    }
    if (triggered && !launched) {
        triggerTicks += 60 * dt;
        const i32 shake = (i32(triggerTicks + 2) % 5) - 2; // across its line of flight
        if (d % 2 == 0)
            jitterX = shake;
        else
            jitterY = shake;
        if (triggerTicks >= DART_SHAKE_TICKS) {
            PlaySoundId(SND_ACT_WAV14);
            jitterX = jitterY = 0;
            launched = 1;
        }
    }
    if (!launched) return;
    if (variant >= 4 && !turned) {
        // A returning dart turns once its centre has passed the hero's along its line of flight.
        bool passed = false;
        switch (variant) {
        case 4: passed = y + 8 < g_playerCenterY; break;
        case 5: passed = x + 8 > g_playerCenterX; break;
        case 6: passed = y + 8 > g_playerCenterY; break;
        case 7: passed = x + 8 < g_playerCenterX; break;
        }
        if (passed) {
            SpawnEffect(EFFECT_FLASH, i32(x) + w / 2, i32(y) + h / 2);
            // It jumps 16 px the new way; its velocity is kept, so it brakes before it comes back.
            switch (variant) {
            case 4: variant = 6, y += 16; break;
            case 5: variant = 7, x -= 16; break;
            case 6: variant = 4, y -= 16; break;
            case 7: variant = 5, x += 16; break;
            }
            turned = 1;
        }
    }
    switch (DartDirection(variant)) {
    case 0: Thrust(&vy, -1, dt); break;
    case 1: Thrust(&vx, 1, dt); break;
    case 2: Thrust(&vy, 1, dt); break;
    case 3: Thrust(&vx, -1, dt); break;
    }
    vx = Clamp1000(vx);
    vy = Clamp1000(vy);
    x += vx * dt;
    y += vy * dt;
    MoveBoxThroughTiles(prevX, prevY, w, h, x, y);
    x = g_moveResultX;
    y = g_moveResultY;
    if (g_moveHitCeiling || g_moveHitFloor || g_moveHitLeft || g_moveHitRight) {
        // Bursts on the wall, without points.
        if (MarkActorDefeated(*this))
            SpawnEffect(variant >= 4 ? EFFECT_EXPLOSION : EFFECT_DEFEAT, i32(x) + w / 2, i32(y) + h / 2);
    }
}

HitResult DartBlock::TakeHit(i32, HitSource source) {
    return DestroyGun(*this, source, variant >= 4 ? EFFECT_EXPLOSION : EFFECT_DEFEAT);
}

void DartBlock::Draw() {
    struct Frame {
        i32 dx, dy;
        SpriteRect plain, lit;
    };
    static constexpr Frame FRAMES[4] = {
        {0, 0, {8, 384, 24, 416}, {40, 384, 56, 416}},
        {-16, 0, {0, 424, 32, 440}, {32, 424, 64, 440}},
        {0, -16, {8, 448, 24, 480}, {40, 448, 56, 480}},
        {0, 0, {0, 488, 32, 504}, {32, 488, 64, 504}},
    };
    const Frame& f = FRAMES[DartDirection(variant)];
    // A returning dart in flight blinks between its lit and plain frames every 7 ticks.
    const bool lit = launched && i32(blinkTicks) % 14 < 7 && variant >= 4;
    const SpriteRect& r = lit ? f.lit : f.plain;
    DrawSpriteWorld(i32(x) + jitterX + f.dx, i32(y) + jitterY + f.dy, &g_pictures[PIC_CHARSET_1], r.left,
                    r.top, r.right, r.bottom);
}

// ---- WallTurret

WallTurret::WallTurret(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex) {
    facingRight = variantIndex & 1;
    rapidFire = (variantIndex >> 1) & 1;
    // On the wall at the side it does not fire to.
    SetUpMachine(this, kind, slot, cellX + (facingRight ? 0 : 24), cellY + 8, 8, 16, 0);
    score = GUN_POINTS;
    stateTicks = RandomRange(0, 30) - 30;
}

void WallTurret::Update() {
    const f64 dt = g_frameSeconds;
    stateTicks += 60 * dt;
    const i32 shots = rapidFire ? 20 : 3;
    if (!firing) {
        f64 ax = (x + w / 2) - g_playerCenterX;
        f64 ay = (y + h / 2) - g_playerCenterY;
        if (ax == 0) ax = 0.0001;
        if (ay == 0) ay = 0.0001;
        const f64 slope = ay / std::fabs(ax);
        aim = slope > 0.5 ? -1 : slope < -0.5 ? 1 : 0;
        if (stateTicks > (rapidFire ? 160 : 120)) {
            stateTicks = 0;
            firing = 1;
            shotCount = 0;
            barrelLit = 1;
            reloadTicks = 0;
        }
        return;
    }
    if (stateTicks > (rapidFire ? 75 : 57)) {
        stateTicks = 0;
        firing = 0;
        shotCount = 0;
        barrelLit = 0;
        reloadTicks = 0;
        return;
    }
    // Shot k is due once stateTicks passes 15 + 14k (rapid fire: 15 + 3k); one shot a pass at most.
    const i32 step = rapidFire ? 3 : 14;
    i32 due = 0;
    while (due < shots && stateTicks > 15 + step * due) ++due;
    if (shotCount < due) FireShot();
    if (reloadTicks > 0) {
        reloadTicks -= 60 * dt;
        if (reloadTicks <= 0) {
            reloadTicks = 0;
            if (shotCount < shots) barrelLit = 1;
        }
    }
}

void WallTurret::FireShot() {
    shotCount += 1;
    barrelLit = 0;
    reloadTicks = rapidFire ? 0.5 : 9;
    struct Muzzle {
        i32 dxLeft, dxRight, dy; // from the truncated corner; dxRight is past the right edge
        f64 speed, rapidSpeed;   // each component
        i32 vyDirection;
    };
    static constexpr Muzzle MUZZLES[3] = {
        {-16, 16, -15, 150, 400, -1}, // up
        {-26, 26, 8, 210, 560, 0},    // level
        {-16, 16, 31, 150, 400, 1},   // down
    };
    const Muzzle& m = MUZZLES[aim + 1];
    const i32 mx = facingRight ? i32(x) + w + m.dxRight : i32(x) + m.dxLeft;
    const i32 my = i32(y) + m.dy;
    const f64 speed = rapidFire ? m.rapidSpeed : m.speed;
    const f64 vx = facingRight ? speed : -speed;
    const f64 vy = speed * m.vyDirection;
    SpawnEffect(rapidFire ? EFFECT_MUZZLE_FLASH_SHORT : EFFECT_MUZZLE_FLASH, mx, my);
    SpawnShot(SHOT_ENERGY_BALL, mx, my, vx, vy, 0, 0);
}

HitResult WallTurret::TakeHit(i32, HitSource source) {
    return DestroyGun(*this, source, EFFECT_EXPLOSION);
}

void WallTurret::Draw() {
    const i32 left = facingRight ? (barrelLit ? 320 : 288) : (barrelLit ? 256 : 224);
    const i32 top = 48 * (aim + 1);
    DrawSpriteWorld(facingRight ? i32(x) : i32(x) - 24, i32(y) - 16, &g_pictures[PIC_CHARSET_1], left, top,
                    left + 32, top + 48);
}

// ---- AimedCannon

AimedCannon::AimedCannon(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX + 4, cellY + 5, 24, 24, 0);
}

void AimedCannon::Update() {
    const f64 ticks = 60.0 * g_frameSeconds;
    fireTicks += ticks;
    animTicks += ticks;
    if (fireTicks <= 48) return;
    fireTicks = 0;
    f64 dx = g_playerCenterX - (x + 12);
    f64 dy = g_playerCenterY - (y + 12);
    if (dx == 0) dx = 0.00001;
    if (dy == 0) dy = 0.00001;
    const f64 a = std::atan2(dy, dx);
    SpawnShot(SHOT_CANNON_FLAME, i32(x + 12), i32(y + 12), 170 * std::cos(a), 170 * std::sin(a), 0, 0);
}

HitResult AimedCannon::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void AimedCannon::Draw() {
    const i32 top = i32(animTicks) % 4 < 2 ? 384 : 416;
    DrawSpriteWorld(i32(x) - 4, i32(y) - 5, &g_pictures[PIC_CHARSET_1], 160, top, 192, top + 32);
}

// ---- FireFountain

FireFountain::FireFountain(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY, 32, 32, 0);
    stateTicks = RandomRange(0, 100);
}

void FireFountain::Update() {
    stateTicks += 60.0 * g_frameSeconds;
    if (stateTicks > 250) {
        // The next spray begins 100 to 250 ticks later.
        stateTicks = RandomRange(0, 150) - 100;
        shotCount = 0;
        return;
    }
    // Ten fireballs at 150, 160, ... 240 ticks, one a pass at most.
    i32 due = 0;
    while (due < 10 && stateTicks > 150 + 10 * due) ++due;
    if (shotCount >= due) return;
    const f64 vy = -RandomRange(720, 740); // drawn before vx
    const f64 vx = RandomRange(0, 20) - 10;
    SpawnShot(SHOT_FIREBALL, i32(x) + 16, i32(y) + 32, vx, vy, 0, spawnSlot);
    shotCount += 1;
}

HitResult FireFountain::TakeHit(i32, HitSource) {
    return HIT_IGNORED;
}

void FireFountain::Draw() {}
