#include "shots/rune_saber_shot.h"

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "world/box_move.h"
#include "world/tile_layer.h"

RuneSaberShot::RuneSaberShot(i32 slot, ShotType, i32 centreX, i32 centreY, f64 launchVX, f64 launchVY,
                             i32 extra) {
    ringSlot = slot;
    w = 64;
    h = 24;
    x = centreX - w / 2;
    y = centreY - h / 2;
    prevX = x;
    prevY = y;
    vx = launchVX;
    vy = launchVY;
    damage = extra;
    hitKind = SOURCE_PLAYER_SHOT;
    lifetime = 300;
    age = 0;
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
    x += vx * dt;
    y += vy * dt;
    if (BreakBlocksAlongShot(ringSlot) != 0) return;
    // The tiles see the blade 8 px narrower on either side.
    MoveBoxThroughTiles(prevX + 8, prevY, 48, 24, x + 8, y);
    x = g_moveResultX - 8;
    y = g_moveResultY;
    // A floor met at 260 px/s or less is slid along.
    if (g_moveHitCeiling != 0 || (g_moveHitFloor != 0 && vy > 260) || g_moveHitLeft != 0 ||
        g_moveHitRight != 0) {
        ShotSlot& slot = g_shotRing[ringSlot];
        if (slot.removeMark == 0) SpawnEffect(EFFECT_PUFF, i32(x) + 32, i32(y) + 12);
        slot.removeMark = 1;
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
    default: {
        ShotSlot& slot = g_shotRing[ringSlot];
        if (slot.removeMark == 0) SpawnEffect(EFFECT_PUFF, i32(x) + 11, i32(y) + 11);
        slot.removeMark = 1;
        PlaySoundBuffer(g_sounds[SND_FLASH_A]);
        return;
    }
    }
}

void RuneSaberShot::Draw() {
    const i32 left = vx > 0 ? 448 : 384;
    const i32 top = blink1 == 1 ? 416 : blink2 == 1 ? 384 : 448;
    DrawSpriteWorld(i32(x), i32(y) - 4, &g_pictures[PIC_CHARSET_9], left, top, left + 64, top + 32);
}

GroundShockShot::GroundShockShot(i32 slot, ShotType, i32 centreX, i32 centreY, f64 launchVX, f64 launchVY) {
    ringSlot = slot;
    w = 48;
    h = 56;
    x = centreX - w / 2;
    y = centreY - h / 2;
    prevX = x;
    prevY = y;
    vx = launchVX;
    vy = launchVY;
    damage = 4;
    hitKind = SOURCE_PLAYER_SHOT;
    lifetime = 500;
    age = 0;
    dustX = x + 24;
    PlaySoundBuffer(g_sounds[SND_STG_15]);
}

void GroundShockShot::Update() {
    const f64 dt = g_frameSeconds;
    ShotSlot& slot = g_shotRing[ringSlot];
    damage = owner == 1 ? 4 : 2;
    facingLeft = vx > 0 ? 0 : 1;
    if (vy != 0) vy = 0;
    x += vx * dt;
    y += vy * dt;
    if (BreakBlocksAlongShot(ringSlot) == 0) {
        MoveBoxThroughTiles(prevX, prevY, w, h, x, y);
        x = g_moveResultX;
        y = g_moveResultY;
        if (g_moveHitCeiling != 0 || g_moveHitFloor != 0 || g_moveHitLeft != 0 || g_moveHitRight != 0) {
            slot.removeMark = 1; // ends silently
        }
    }
    // It ends where the ground stops, one-way floors counting as ground, once past its start.
    const i32 below = GetTileAtPixel(i32(x) + 24, i32(y) + 56 + 4);
    if (IsPassableTile(below) != 0 && IsOneWayTile(below) == 0 && age > 10) slot.removeMark = 1;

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
        g_shotRing[ringSlot].removeMark = 1;
        PlaySoundBuffer(g_sounds[SND_DAMAGE]);
        return;
    default: return; // ignored or repelled: it runs on
    }
}

void GroundShockShot::Draw() {}
