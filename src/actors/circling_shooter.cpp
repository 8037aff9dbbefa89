/*
 * Flies a shooter around the hero, chasing a point that moves along a circle about him, and stops
 * it now and then to spray four shots. Each pass runs one of three modes, with the knock-back
 * first, then the spray, then the circling, and each mode only sets the speed that the end of the
 * pass adds to the position. TakeHit starts the knock-back by setting a flag, and the next pass
 * cancels any spray.
 */
#include "actors/circling_shooter.h"

#include <cmath>

#include "actors/creature_rules.h"
#include "actors/machine_rules.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "world/effects.h"
#include "world/map_objects.h"
#include "world/pickup_list.h"
#include "world/shot_ring.h"
#include "world/tile_layer.h"

namespace {

constexpr CreatureStats STATS = {0, 2000, 8, 28, 45, 1};
constexpr f64 FULL_TURN = 6.28318;
constexpr f64 ORBIT_RADIUS = 136;
constexpr f64 ORBIT_SPEED = 0.8; // radians per second
constexpr f64 STEER_ACCEL = 550;
constexpr f64 MAX_SPEED = 250;
constexpr f64 KNOCK_SPEED = 65;
constexpr f64 KNOCK_TICKS = 16;
constexpr f64 SPRAY_BRAKE = 800;
constexpr f64 SPRAY_TICKS = 100;
constexpr int SOULS = 10;

f64 CentreX(const Actor& a) {
    return a.x + a.w / 2;
}
f64 CentreY(const Actor& a) {
    return a.y + a.h / 2;
}

// The spray's braking: a slow speed stops, a faster one loses 800 px/s each second.
f64 Brake(f64 v, f64 dt) {
    // The band around zero keeps the braking from swinging back and forth. From the top speed of
    // 250 it takes about (250 - 60) / 800 = 0.24 s to stop, well before the first shot at 40
    // ticks.
    if (v > -60 && v < 60) return 0;
    return v >= 60 ? v - SPRAY_BRAKE * dt : v + SPRAY_BRAKE * dt;
}

f64 Clamp(f64 v, f64 limit) {
    return v > limit ? limit : v < -limit ? -limit : v;
}

bool OpenAt(i32 px, i32 py) {
    return IsPassableTile(GetTileAtPixel(px, py)) == 1;
}

} // namespace

bool CirclingShooterInOpenSpace(const Actor& a) {
    if (!(a.x > 0 && a.y > 0)) return false;
    // Signed and double arithmetic: the area's size in pixels.
    const f64 areaW = f64(g_mapWidth) * f64(g_tileWidth);
    const f64 areaH = f64(g_mapHeight) * f64(g_tileHeight);
    if (a.x + a.w > areaW || a.y + a.h > areaH) return false;
    const i32 X = i32(a.x), Y = i32(a.y);
    // Eight pixels must be open: the four corners of the box, and four more set 32 px out to the
    // sides and 16 px above and below.
    return OpenAt(X - 32, Y - 16) && OpenAt(X + a.w + 32, Y - 16) && OpenAt(X - 32, Y + a.h + 16) &&
           OpenAt(X + a.w + 32, Y + a.h + 16) && OpenAt(X, Y) && OpenAt(X + a.w, Y) && OpenAt(X, Y + a.h) &&
           OpenAt(X + a.w, Y + a.h);
}

CirclingShooter::CirclingShooter(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, STATS, cellX, cellY, kind, slot);
    attackTimer = RandomRange(280, 400);
    ClearHitterTags(hitters);
}

void CirclingShooter::Update() {
    const f64 dt = g_frameSeconds;
    AgeHitterTags(hitters);
    animTicks += 60 * dt;
    // After a knock-back or a spray the circling goes on from where the shooter is.
    const auto takeBearing = [this] {
        // Only the angle is taken anew; the steering brings the distance back to 136 px. The
        // nudges away from zero give a fixed bearing of 45 degrees when both centres coincide.
        f64 dx = CentreX(*this) - g_playerCenterX;
        f64 dy = CentreY(*this) - g_playerCenterY;
        if (dx == 0) dx = 0.000001;
        if (dy == 0) dy = 0.000001;
        orbitAngle = std::atan2(dy, dx);
    };
    if (knocked) {
        knockTicks += 60 * dt;
        vx = facing == 1 ? KNOCK_SPEED : -KNOCK_SPEED; // backwards
        vy = 0;
        attacking = 0;
        attackTicks = 0;
        shotCount = 0;
        // Drawn again on every pass of the knock-back, so the last draw counts: 2.5 to 4.2 seconds
        // until the next spray is due.
        attackTimer = RandomRange(150, 250);
        if (knockTicks > KNOCK_TICKS) {
            knocked = 0;
            knockTicks = 0;
        }
        takeBearing();
    } else if (attacking) {
        attackTicks += 60 * dt;
        vx = Brake(vx, dt);
        vy = Brake(vy, dt);
        if (attackTicks > SPRAY_TICKS) {
            attacking = 0;
            attackTicks = 0;
            shotCount = 0;
            attackTimer = RandomRange(240, 380);
        } else if ((attackTicks > 85 && shotCount < 4) || (attackTicks > 70 && shotCount < 3) ||
                   (attackTicks > 55 && shotCount < 2) || (attackTicks > 40 && shotCount < 1)) {
            // One shot a pass at most, due past 40, 55, 70 and 85 ticks. A long pass loses none of
            // them: a jump from 39 to 60 ticks fires one shot now and the second on the next pass.
            shotCount += 1;
            FireSprayShot();
        }
        takeBearing();
    } else {
        attackTimer -= 60 * dt;
        // In a cramped spot the timer stays below zero and the circling goes on, so the spray
        // starts on the first pass with open space.
        if (attackTimer < 0 && CirclingShooterInOpenSpace(*this)) {
            attacking = 1;
            attackTicks = 0;
            shotCount = 0;
            // This facing holds for the whole spray, whatever way it still drifts; the circling
            // sets it from vx again.
            facing = CentreX(*this) < g_playerCenterX ? 0 : 1;
        } else {
            orbitAngle += ORBIT_SPEED * dt;
            if (orbitAngle > FULL_TURN) orbitAngle -= FULL_TURN;
            const f64 targetX = g_playerCenterX + ORBIT_RADIUS * std::cos(orbitAngle);
            const f64 targetY = g_playerCenterY + ORBIT_RADIUS * std::sin(orbitAngle);
            // Full acceleration one way or the other, so it weaves about the target instead of
            // settling on it. The target itself moves at 136 * 0.8, about 109 px/s, well under the
            // limit of 250 on each axis.
            vx += CentreX(*this) > targetX ? -STEER_ACCEL * dt : STEER_ACCEL * dt;
            vy += CentreY(*this) > targetY ? -STEER_ACCEL * dt : STEER_ACCEL * dt;
            vx = Clamp(vx, MAX_SPEED);
            vy = Clamp(vy, MAX_SPEED);
            facing = vx < 0 ? 1 : 0;
        }
    }
    // It flies through walls: no sweep.
    x += vx * dt;
    y += vy * dt;
}

void CirclingShooter::FireSprayShot() {
    const i32 sx = facing == 1 ? i32(x) - 16 : i32(x) + w + 16;
    const f64 speed = RandomRange(120, 200); // drawn before the vertical speed
    const f64 shotVX = facing == 1 ? -speed : speed;
    // From 130 px/s upwards to 130 px/s downwards.
    const f64 shotVY = RandomRange(0, 260) - 130;
    SpawnShot(SHOT_CREEPING_FIRE, sx, i32(y) + 16, shotVX, shotVY, 0, 0);
}

HitResult CirclingShooter::TakeHit(i32 damage, HitSource source) {
    const HitResult result = TakeTaggedHit(*this, hitters, damage, source);
    if (result == HIT_HURT) {
        knocked = 1;
        // A further hit during the knock-back starts its 16 ticks over.
        knockTicks = 0;
    } else if (result == HIT_DESTROYED && MarkActorDefeated(*this)) {
        // Its own ending: a puff, the burst sound and ten souls; no loot roll.
        g_score += u32(score);
        const i32 cx = CreatureCenterX(*this), cy = CreatureCenterY(*this);
        SpawnEffect(EFFECT_PUFF, cx, cy);
        PlaySoundId(SND_BURST_D);
        for (int i = 0; i < SOULS; ++i) {
            const f64 soulVX = RandomRange(0, 300) - 150; // drawn before vy
            const f64 soulVY = -RandomRange(40, 85);
            SpawnPickup(OBJ_SOUL, cx, cy, soulVX, soulVY);
        }
    }
    return result;
}

void CirclingShooter::Draw() {
    const i32 anim = i32(animTicks);
    const i32 set = anim % 4 < 2 ? 0 : 144; // two sets of frames, alternating every 2 ticks
    SpriteRect r;
    if (knocked) {
        if (i32(knockTicks) % 4 >= 2) return; // it blinks
        const i32 left = facing == 1 ? 0 : 32;
        r = {left, set + 96, left + 32, set + 144};
    } else {
        // Four frames of 6 ticks each. At 14 ticks, facing right, the set is 144, left is 32 * 2 =
        // 64 and top is 144 + 48 = 192.
        const i32 left = 32 * ((anim % 24) / 6);
        const i32 top = set + (facing == 1 ? 0 : 48);
        r = {left, top, left + 32, top + 48};
    }
    DrawCreatureFrame(*this, PIC_CHARSET_6, -2, 0, r);
}
