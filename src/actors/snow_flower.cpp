/*
 * Runs a timer that advances only on the ground and launches a cloud each time it passes 300.
 * Update either works the timer or lets the flower fall, then sweeps the box to learn whether it
 * stands on a floor. Draw takes its picture from the same timer and ground flag.
 */
#include "actors/snow_flower.h"

#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats SNOW_FLOWER_STATS = {FORM_SNOW_FLOWER, 400, 1, 48, 22, 2};
constexpr f64 LAUNCH_AT = 300;
constexpr f64 POSE_FROM = 270;
constexpr f64 GRAVITY = 380;
constexpr f64 SINK_CAP = 150;
constexpr f64 CLOUD_VY = -460;

} // namespace

SnowFlower::SnowFlower(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8) {
    InitCreature(*this, SNOW_FLOWER_STATS, cellX, cellY, kind, slot);
    x -= 8; // centred over its cell
    // Keeps the previous position equal to the shifted one.
    prevX = x;
    launchTicks = RandomRange(30, 90);
}

void SnowFlower::Update() {
    const f64 dt = FrameDt();
    if (onGround) {
        launchTicks += 60 * dt;
        if (launchTicks > LAUNCH_AT) {
            launchTicks = RandomRange(0, 60);
            // The cloud cruises to the right (1) when the hero stands right of the flower.
            const i32 toRight = x + w / 2 < g_playerCenterX ? 1 : 0;
            SpawnShot(SHOT_SNOW_CLOUD, i32(x) + 24, i32(y), 0, CLOUD_VY, 0, toRight);
        }
        vy = 0;
        // Pushing the box 1 px into the floor makes the sweep report the floor again. Without it
        // onGround, cleared below, would drop out although the flower stands still.
        y += 1;
        airAnimTicks = 0;
    } else {
        // No launch from the air, and none at once on landing.
        if (launchTicks > POSE_FROM) launchTicks = RandomRange(30, 90);
        FallCreature(y, vy, GRAVITY, SINK_CAP);
        airAnimTicks += 240 * dt;
    }
    onGround = 0;
    SweepCreature(*this);
    if (g_moveHitFloor) onGround = 1;
}

HitResult SnowFlower::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void SnowFlower::Draw() {
    // The pose covers the last 30 ticks, half a second, before a launch. Its frame is 8 px taller
    // and drawn 8 px higher than the resting one, so the foot stays put.
    if (launchTicks > POSE_FROM) {
        DrawCreatureFrame(*this, PIC_CHARSET_13, -8, -17, {384, 312, 448, 352});
        return;
    }
    if (onGround) {
        DrawCreatureFrame(*this, PIC_CHARSET_13, -8, -9, {384, 40, 448, 72});
        return;
    }
    const i32 p = i32(airAnimTicks) % 75;
    const i32 top = p < 25 ? 112 : p < 50 ? 232 : 272;
    DrawCreatureFrame(*this, PIC_CHARSET_13, -8, -9, {384, top, 448, top + 40});
}
