/*
 * Runs three small shots. The fire puff and the ice crystal share DriftThroughTiles and take no
 * notice of walls, while the tornado has two phases, braking and then rushing, and is swept
 * through the tiles. In each class Update moves the shot and advances the timer that Draw reads,
 * and OnHit ends the shot on any result but HIT_IGNORED.
 */
#include "shots/little_breath_shots.h"

#include <cmath>

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"
#include "world/box_move.h"

namespace {

// One pass of a shot that passes the tiles: its timer, its move, the blocks on its way.
void DriftThroughTiles(Shot& s, f64& ticks) {
    ticks += 60 * g_frameSeconds;
    MoveShot(s);
    ShotBrokeBlocks(s); // it never meets the tiles
}

} // namespace

PetitBreathShot::PetitBreathShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 launchVX,
                                 f64 launchVY) {
    InitShot(*this, slot, type, centreX, centreY, launchVX, launchVY);
    // Has to follow InitShot, which places x.
    startX = x;
}

void PetitBreathShot::Update() {
    DriftThroughTiles(*this, puffTicks);
}

void PetitBreathShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_EXPLOSION, i32(x) + 16, i32(y) + 16);
}

void PetitBreathShot::Draw() {
    // Distance and not time picks the size, so a faster puff grows sooner. The cells grow from 8 x
    // 8 to 32 x 40, and their offsets keep the middle at x + 16 and the bottom at y + 32.
    const f64 d = std::fabs(x - startX);
    if (d < 12) {
        DrawShotFrame(*this, PIC_SPRITES_1, 12, 24, {104, 120, 112, 128});
    } else if (d < 24) {
        DrawShotFrame(*this, PIC_SPRITES_1, 8, 8, {88, 104, 104, 128});
    } else if (d < 36) {
        DrawShotFrame(*this, PIC_SPRITES_1, 4, 0, {64, 96, 88, 128});
    } else if (i32(puffTicks) % 4 < 2) {
        DrawShotFrame(*this, PIC_SPRITES_1, 0, -8, {0, 88, 32, 128});
    } else {
        DrawShotFrame(*this, PIC_SPRITES_1, 0, -8, {32, 88, 64, 128});
    }
}

PetitTornadoShot::PetitTornadoShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 launchVX,
                                   f64 launchVY, i32 extra) {
    InitShot(*this, slot, type, centreX, centreY, launchVX, launchVY);
    goLeft = extra == 0 ? 1 : 0;
}

void PetitTornadoShot::Update() {
    const f64 dt = g_frameSeconds;
    if (launched == 0) {
        if (age <= 24) {
            // The wind-up: it drifts to a stop.
            if (vx > 80) {
                vx -= 700 * dt;
            } else if (vx < -80) {
                vx += 700 * dt;
            } else {
                vx = 0;
            }
            if (vy > 40) {
                vy -= 350 * dt;
            } else if (vy < -40) {
                vy += 350 * dt;
            } else {
                vy = 0;
            }
        } else {
            // This pass just switches the phase; the rush starts to accelerate in the next one.
            launched = 1;
            PlaySoundBuffer(g_sounds[SND_WIND1]);
        }
    } else {
        // From rest it takes about 0.87 s to reach the cap of 1300 px/s.
        if (goLeft == 0) {
            vx += 1500 * dt;
            if (vx > 1300) vx = 1300;
        } else {
            vx -= 1500 * dt;
            if (vx < -1300) vx = -1300;
        }
        // The climb starts gently and steepens: 150 px/s^2 down to vy -80, then 200 px/s^2 until
        // the cap of -600.
        vy -= (vy > -80 ? 150 : 200) * dt;
        if (vy < -600) vy = -600;
    }
    animTicks += 60 * dt;
    MoveShot(*this);
    // A pass that broke blocks skips the tile sweep, so the shot keeps its moved position and is
    // not ended by a wall here.
    if (ShotBrokeBlocks(*this)) return;
    // The tiles see a 24 x 24 box, 8 px shorter at the bottom.
    MoveBoxThroughTiles(prevX, prevY, 24, 24, x, y);
    x = g_moveResultX;
    y = g_moveResultY;
    // A floor met at 200 px/s or less is glided along.
    if (g_moveHitCeiling != 0 || (g_moveHitFloor != 0 && vy > 200) || g_moveHitLeft != 0 ||
        g_moveHitRight != 0) {
        EndShot(*this, EFFECT_HIT, i32(x) + 12, i32(y) + 16);
        PlaySoundBuffer(g_sounds[SND_BREAK2]);
    }
}

void PetitTornadoShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_HIT, i32(x) + 12, i32(y) + 16);
    // A repelled tornado sounds different from one that struck, though both end it.
    PlaySoundBuffer(g_sounds[result == HIT_REPELLED ? SND_SWORD_G : SND_BREAK2]);
}

void PetitTornadoShot::Draw() {
    const bool first = i32(animTicks) % 4 < 2;
    // Each direction has two cells of 2 ticks each: left 192 and 224 to the right, 128 and 160 to
    // the left.
    const i32 left = (goLeft == 0 ? 192 : 128) + (first ? 0 : 32);
    DrawShotFrame(*this, PIC_SPRITES_2, -4, 0, {left, 32, left + 32, 64});
}

PetitFreezeShot::PetitFreezeShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 launchVX,
                                 f64 launchVY) {
    InitShot(*this, slot, type, centreX, centreY, launchVX, launchVY);
}

void PetitFreezeShot::Update() {
    DriftThroughTiles(*this, animTicks);
}

void PetitFreezeShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_ICE_SPARKLE, i32(x) + 16, i32(y) + 16);
    // As with the tornado, being repelled changes just the sound.
    PlaySoundBuffer(g_sounds[result == HIT_REPELLED ? SND_SWORD_G : SND_ICE]);
}

void PetitFreezeShot::Draw() {
    const i32 left = i32(animTicks) % 4 < 2 ? 320 : 352;
    DrawShotFrame(*this, PIC_SPRITES_1, 0, 0, {left, 288, left + 32, 320});
}
