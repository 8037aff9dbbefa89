/*
 * Runs the hero's acting state: attack motions and the knock-back after a hit. RunPlayerMotion
 * advances the tick counters, moves him by one physics path, clears the walk, jump and air
 * counters, and then checks whether the motion ends. A hit takes priority: g_playerHurt selects
 * the knock-back and its 30-tick end before g_attackActive is looked at.
 */
#include "hero/player_motion.h"

#include "flow/form_params.h"
#include "hero/player_common.h"
#include "hero/player_state.h"
#include "hero/player_update.h"

using namespace hero;

namespace {

bool Flipped() {
    return g_playerForm == FORM_PIKO && g_gravityNormal == 0;
}

void FallOrLand() {
    if (g_playerOnGround)
        GroundReset();
    else
        g_playerY += g_playerVY * Dt();
}

// Hurt: pushed back away from his facing, falling by plain gravity.
void KnockBackPhysics() {
    const f64 dt = Dt();
    g_playerVX = 0;
    // Facing right pushes him left, since StartKnockBack turned him toward the source. At 65 per
    // second, 30 ticks make about 32 pixels.
    g_playerX += g_playerFacing ? -65 * dt : 65 * dt;
    f64& vy = g_playerVY;
    if (Flipped()) {
        vy -= g_gravity * dt;
        if (vy < -g_maxFallSpeed) vy = -g_maxFallSpeed;
        if (vy > 0) vy = 0;
    } else {
        vy += g_gravity * dt;
        if (vy > g_maxFallSpeed) vy = g_maxFallSpeed;
        // A hit during a jump cancels the rise at once.
        if (vy < 0) vy = 0;
    }
    FallOrLand();
}

// Steering in the air as in the normal control; on the ground the hero slides to a stop.
void OrdinaryMotionPhysics() {
    const f64 dt = Dt();
    f64& vx = g_playerVX;
    if (!g_playerOnGround) {
        const f64 a = g_airControl;
        if (g_playerForm == FORM_LITTLE_DOLL_RED) {
            if (Abs(vx) < 60)
                vx = 0;
            else
                vx = TowardZero(vx, g_airBrake * 0.5 * a * dt);
        } else if (Held(BUTTON_LEFT)) {
            g_playerFacing = 0;
            // Steering against the current motion, or from rest, uses the brake rate instead of
            // the acceleration.
            vx -= dt * (vx < 0 ? g_airAccel : g_airBrake) * a;
        } else if (Held(BUTTON_RIGHT)) {
            g_playerFacing = 1;
            vx += dt * (vx > 0 ? g_airAccel : g_airBrake) * a;
        } else if (Abs(vx) < 60) {
            vx = 0;
        } else {
            vx = TowardZero(vx, g_airBrake * 0.5 * a * dt);
        }
        vx = Clamp(vx, -g_airMaxSpeed * a, g_airMaxSpeed * a);
    } else if (Abs(vx) < 60) {
        vx = 0;
    } else {
        vx = TowardZero(vx, 2 * g_groundBrake * g_groundBrakeFactor * dt);
    }
    g_playerX += vx * dt;

    f64& vy = g_playerVY;
    const f64 g = g_gravity, m = g_maxFallSpeed;
    if (Flipped()) {
        vy -= g * dt;
        if (vy < -m) vy = -m;
        FallOrLand();
        return;
    }
    if (g_playerForm == FORM_PLASMA_BIT && g_glideActive) {
        // Drains vertical speed in either direction, so this glide settles into level flight.
        vy = TowardZero(vy, g * 5 * dt);
    } else if (g_playerForm == FORM_AIR_FORCE_KID && g_glideActive) {
        vy -= 530 * dt;
        if (vy < -580) vy = -580;
    } else {
        vy += g * dt;
        if (vy > m) vy = m;
    }
    if (!g_wallCling) FallOrLand();
}

} // namespace

void StartPlayerMotion() {
    g_playerActing = 1;
    g_actionTicks = 0;
    g_attackActive = 1;
}

void EndPlayerMotion() {
    g_playerActing = 0;
    g_actionTicks = 0;
    g_attackActive = 0;
}

void RunPlayerMotion() {
    // Ticks run at 60 per second whatever the frame rate: a frame of 0.02 s adds 1.2.
    g_actionTicks += 60 * Dt();
    g_actionStepTicks += 60 * Dt();
    if (g_playerHurt)
        KnockBackPhysics();
    else if (!g_attackActive || !RunFormMotionPhysics())
        OrdinaryMotionPhysics();
    // Zero here makes the frame rules pick a standing pose instead of a walking one on the ground.
    g_walkAnimTicks = 0;
    g_jumpHeld = 0;
    g_airAnimTicks = 0;
    if (g_playerHurt) {
        if (g_actionTicks > 30) {
            g_playerActing = 0;
            g_actionTicks = 0;
            g_playerHurt = 0;
        }
    } else if (g_attackActive) {
        RunFormMotionTiming();
    }
}
