#include "shots/rune_saber_shot.h"

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"
#include "world/box_move.h"
#include "world/tile_layer.h"

RuneSaberShot::RuneSaberShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 launchVX, f64 launchVY,
                             i32 extra) {
    InitShot(*this, slot, type, centreX, centreY, launchVX, launchVY);
    damage = extra; // the charge level
}

void RuneSaberShot::Update() {
    const f64 dt = g_frameSeconds;
    if (blink1 == 0 && blink2 == 0) {
        blink1 = 1;
    } else if (blink1 == 1) {
        blink1 = 0;
        blink2 = 1;
    } else {
        blink2 = 0;
    }
    vy -= 1000 * dt; // the blade curves upward ever faster
    if (vy < -1800) vy = -1800;
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    // The tiles see the blade 8 px narrower on either side.
    MoveBoxThroughTiles(prevX + 8, prevY, 48, 24, x + 8, y);
    x = g_moveResultX - 8;
    y = g_moveResultY;
    // A floor met at 260 px/s or less is slid along.
    if (g_moveHitCeiling != 0 || (g_moveHitFloor != 0 && vy > 260) || g_moveHitLeft != 0 ||
        g_moveHitRight != 0) {
        EndShot(*this, EFFECT_PUFF, i32(x) + 32, i32(y) + 12);
        PlaySoundBuffer(g_sounds[SND_FLASH_A]);
    }
}

void RuneSaberShot::OnHit(HitResult result) {
    switch (result) {
    case HIT_IGNORED: return;
    case HIT_DESTROYED:
    case HIT_HURT:
        // The blade cuts through and flies on.
        SpawnEffect(EFFECT_PUFF, i32(x) + 11, i32(y) + 11);
        PlaySoundBuffer(g_sounds[SND_FLASH_A]);
        return;
    default:
        EndShot(*this, EFFECT_PUFF, i32(x) + 11, i32(y) + 11);
        PlaySoundBuffer(g_sounds[SND_FLASH_A]);
        return;
    }
}

void RuneSaberShot::Draw() {
    const i32 left = vx > 0 ? 448 : 384;
    const i32 top = blink1 == 1 ? 416 : blink2 == 1 ? 384 : 448;
    DrawShotFrame(*this, PIC_CHARSET_9, 0, -4, {left, top, left + 64, top + 32});
}

GroundShockShot::GroundShockShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 launchVX,
                                 f64 launchVY) {
    InitShot(*this, slot, type, centreX, centreY, launchVX, launchVY);
    dustX = x + 24;
}

void GroundShockShot::Update() {
    damage = owner == 1 ? 4 : 2;
    facingLeft = vx > 0 ? 0 : 1;
    if (vy != 0) vy = 0;
    MoveShot(*this);
    if (!ShotBrokeBlocks(*this)) {
        SweepShot(*this);
        if (SweepTouchedAny()) MarkShot(*this); // ends silently
    }
    // It ends where the ground stops, one-way floors counting as ground, once past its start.
    const i32 below = GetTileAtPixel(i32(x) + 24, i32(y) + 56 + 4);
    if (IsPassableTile(below) != 0 && IsOneWayTile(below) == 0 && age > 10) MarkShot(*this);

    // One trail effect per 8 px travelled, 16 px ahead of the trail point.
    dustCount = 0;
    const f64 centre = x + 24;
    if (facingLeft == 1) {
        while (centre <= dustX && dustCount < 20) {
            dustX -= 8;
            SpawnEffect(EFFECT_GROUND_SHOCK, i32(dustX) - 16, i32(y) + 58);
            ++dustCount;
        }
    } else {
        while (centre >= dustX && dustCount < 20) {
            dustX += 8;
            SpawnEffect(EFFECT_GROUND_SHOCK, i32(dustX) + 16, i32(y) + 58);
            ++dustCount;
        }
    }
}

void GroundShockShot::OnHit(HitResult result) {
    switch (result) {
    case HIT_DESTROYED:
    case HIT_HURT:
    case HIT_BLOCK_BROKEN: PlaySoundBuffer(g_sounds[SND_DAMAGE]); return;
    case HIT_SOLID:
        MarkShot(*this);
        PlaySoundBuffer(g_sounds[SND_DAMAGE]);
        return;
    default: return; // ignored or repelled: it runs on
    }
}

void GroundShockShot::Draw() {}
