/*
 * Runs a thrown head that is either a bouncing body under gravity or, while pulled, a homing one
 * without gravity. Update first handles the ways it ends, then picks the velocity, adds the belt
 * drift, moves, and finally answers the tile hits. The pull is tested again at the bounce, so a
 * recalled head loses more speed there.
 */
#include "shots/piko_head_shot.h"

#include <algorithm>
#include <cmath>

#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"
#include "world/box_move.h"
#include "world/tile_layer.h"

PikoHeadShot::PikoHeadShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 launchVX, f64 launchVY) {
    InitShot(*this, slot, type, centreX, centreY, launchVX, launchVY);
    facingLeft = launchVX < 0 ? 1 : 0;
    targetVX = launchVX;
    targetVY = launchVY;
}

namespace {

// Moves v towards target by step, or takes the target once within 10 px/s of it.
f64 SteerTowards(f64 v, f64 target, f64 step) {
    if (std::fabs(v - target) < 10) return target;
    return v < target ? v + step : v - step;
}

} // namespace

void PikoHeadShot::Update() {
    const f64 dt = g_frameSeconds;
    auto pulled = [this] { return recallable == 1 && g_buttonHeld[BUTTON_ATTACK] == 1; };
    const f64 heroCX = g_playerX + g_playerWidth / 2;
    const f64 heroCY = g_playerY + g_playerHeight / 2;

    headTicks += 60 * dt;
    if (owner == 0 || g_playerForm != FORM_PIKO) EndShot(*this, EFFECT_EXPLOSION, i32(x) + 15, i32(y) + 10);
    // The offsets 15 and 10 give the head's middle, also used for its effects.
    const f64 ddx = heroCX - (x + 15);
    const f64 ddy = heroCY - (y + 10);
    // 1024 is 32 squared, so the catch radius is 32 px: offsets of 20 and 24 give 976 and count.
    // The 45 ticks let a new throw get clear of the hero first.
    if (headTicks > 45 && ddx * ddx + ddy * ddy < 1024) {
        MarkShot(*this); // taken back
        PlaySoundBuffer(g_sounds[SND_SWITCH_F00]);
    }
    if (headTicks > 60) recallable = 1;
    if (age > 100) age = 0; // the head never expires

    if (pulled()) {
        offsetX = (x + 15) - heroCX;
        // The aim is 32 px to the head side of the hero from far off and 8 px when closer than 128
        // px across; the side flips with gravity.
        const f64 lift = std::fabs(offsetX) >= 128 ? 32 : 8;
        const f64 targetY = g_gravityNormal == 0 ? heroCY + lift : heroCY - lift;
        offsetY = (y + 10) - targetY;
        if (offsetX == 0) offsetX = 1e-6;
        if (offsetY == 0) offsetY = 1e-6;
        homingAngle = std::atan2(offsetY, offsetX);
        // The angle runs from the aim point to the head, so half a turn is added to point back. A
        // head straight to the right has angle 0 and gets a target vx of about -1000.
        targetVX = std::cos(homingAngle + 3.14159) * 1000;
        targetVY = std::sin(homingAngle + 3.14159) * 1000;
        vx = SteerTowards(vx, targetVX, 700 * dt);
        vy = SteerTowards(vy, targetVY, 700 * dt);
        // Each axis is held to 500 px/s, so the target of 1000 sets the direction rather than the
        // speed reached.
        vx = std::clamp(vx, -500.0, 500.0);
        vy = std::clamp(vy, -500.0, 500.0);
        facingLeft = vx < 0 ? 1 : 0;
        recallTicks += 60 * dt;
        beepTicks += 60 * dt;
        if (beepTicks > 8) {
            beepTicks = 0;
            PlaySoundBuffer(g_sounds[SND_PI]);
        }
    } else {
        if (g_gravityNormal == 1) {
            if (vy == 0) y += 1; // a resting head keeps touching its floor
            vy += 1000 * dt;
            if (vy > 1200) vy = 1200;
        } else {
            if (vy == 0) y -= 1;
            vy -= 1000 * dt;
            if (vy < -1200) vy = -1200;
        }
        // Resetting this keeps Draw on the first cell while the head is not pulled.
        recallTicks = 0;
    }

    // Belts under the head (over it with gravity up).
    const i32 tx = i32(x);
    const i32 ty = g_gravityNormal == 1 ? i32(y) + h + 3 : i32(y) - 3;
    conveyorSpeed = GetConveyorSpeed(GetTileAtPixel(tx, ty));
    // The right corner is asked just when the left one finds no belt, so the left belt wins where
    // two meet.
    if (conveyorSpeed == 0) conveyorSpeed = GetConveyorSpeed(GetTileAtPixel(tx + w, ty));
    x += conveyorSpeed * dt;

    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    if (g_moveHitFloor != 0 || g_moveHitCeiling != 0) {
        // A fall at 300 px/s rebounds at -180, or at -75 when pulled. Below 60 px/s vy becomes
        // exactly 0, the value the resting nudge above tests for.
        if (std::fabs(vy) >= 60) {
            vy *= pulled() ? -0.25 : -0.6;
        } else {
            vy = 0;
        }
        // Sliding on a floor or ceiling brakes at 600 px/s^2 and stops inside 30 px/s.
        if (vx >= 30) {
            vx -= 600 * dt;
        } else if (vx > -30) {
            vx = 0;
        } else {
            vx += 600 * dt;
        }
    }
    if (g_moveHitLeft != 0 || g_moveHitRight != 0) {
        vx *= pulled() ? -0.3 : -0.7;
        facingLeft = facingLeft == 0 ? 1 : 0;
    }
}

void PikoHeadShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_EXPLOSION, i32(x) + 15, i32(y) + 10);
}

void PikoHeadShot::Draw() {
    const i32 left = (g_gravityNormal == 1 ? 256 : 320) + (i32(recallTicks) % 6 < 3 ? 0 : 32);
    const i32 top = facingLeft == 1 ? 128 : 160;
    DrawShotFrame(*this, PIC_SPRITES_1, -1, -6, {left, top, left + 32, top + 32});
}
