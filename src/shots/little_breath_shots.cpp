#include "shots/little_breath_shots.h"

#include <cmath>

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "world/box_move.h"

namespace {

// The fields every one of these shots starts with.
void Place(Shot& s, i32 slot, i32 w, i32 h, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 lifetime) {
    s.ringSlot = slot;
    s.w = w;
    s.h = h;
    s.x = centreX - w / 2;
    s.y = centreY - h / 2;
    s.prevX = s.x;
    s.prevY = s.y;
    s.vx = vx;
    s.vy = vy;
    s.damage = 1;
    s.hitKind = SOURCE_PLAYER_SHOT;
    s.lifetime = lifetime;
    s.age = 0;
}

// Ends the shot, showing the effect at (trunc(x) + dx, trunc(y) + dy) unless it was already ending.
void End(const Shot& s, EffectType effect, i32 dx, i32 dy) {
    ShotSlot& slot = g_shotRing[s.ringSlot];
    if (slot.removeMark == 0) SpawnEffect(effect, i32(s.x) + dx, i32(s.y) + dy);
    slot.removeMark = 1;
}

void DrawFrom(PictureId sheet, i32 x, i32 y, i32 left, i32 top, i32 right, i32 bottom) {
    DrawSpriteWorld(x, y, &g_pictures[sheet], left, top, right, bottom);
}

} // namespace

PetitBreathShot::PetitBreathShot(i32 slot, ShotType, i32 centreX, i32 centreY, f64 launchVX, f64 launchVY) {
    Place(*this, slot, 32, 32, centreX, centreY, launchVX, launchVY, 28);
    startX = x;
    PlaySoundBuffer(g_sounds[SND_FIRE00]);
}

void PetitBreathShot::Update() {
    const f64 dt = g_frameSeconds;
    puffTicks += 60 * dt;
    x += vx * dt;
    y += vy * dt;
    BreakBlocksAlongShot(ringSlot); // the puff never meets the tiles
}

void PetitBreathShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    End(*this, EFFECT_EXPLOSION, 16, 16);
}

void PetitBreathShot::Draw() {
    const f64 d = std::fabs(x - startX);
    const i32 px = i32(x), py = i32(y);
    if (d < 12) {
        DrawFrom(PIC_SPRITES_1, px + 12, py + 24, 104, 120, 112, 128);
    } else if (d < 24) {
        DrawFrom(PIC_SPRITES_1, px + 8, py + 8, 88, 104, 104, 128);
    } else if (d < 36) {
        DrawFrom(PIC_SPRITES_1, px + 4, py, 64, 96, 88, 128);
    } else if (i32(puffTicks) % 4 < 2) {
        DrawFrom(PIC_SPRITES_1, px, py - 8, 0, 88, 32, 128);
    } else {
        DrawFrom(PIC_SPRITES_1, px, py - 8, 32, 88, 64, 128);
    }
}

PetitTornadoShot::PetitTornadoShot(i32 slot, ShotType, i32 centreX, i32 centreY, f64 launchVX, f64 launchVY,
                                   i32 extra) {
    Place(*this, slot, 24, 32, centreX, centreY, launchVX, launchVY, 240);
    goLeft = extra == 0 ? 1 : 0;
    PlaySoundBuffer(g_sounds[SND_THROW01]);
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
            launched = 1;
            PlaySoundBuffer(g_sounds[SND_WIND1]);
        }
    } else {
        if (goLeft == 0) {
            vx += 1500 * dt;
            if (vx > 1300) vx = 1300;
        } else {
            vx -= 1500 * dt;
            if (vx < -1300) vx = -1300;
        }
        vy -= (vy > -80 ? 150 : 200) * dt;
        if (vy < -600) vy = -600;
    }
    animTicks += 60 * dt;
    x += vx * dt;
    y += vy * dt;
    if (BreakBlocksAlongShot(ringSlot) != 0) return;
    // The tiles see a 24 x 24 box, 8 px shorter at the bottom.
    MoveBoxThroughTiles(prevX, prevY, 24, 24, x, y);
    x = g_moveResultX;
    y = g_moveResultY;
    // A floor met at 200 px/s or less is glided along.
    if (g_moveHitCeiling != 0 || (g_moveHitFloor != 0 && vy > 200) || g_moveHitLeft != 0 ||
        g_moveHitRight != 0) {
        End(*this, EFFECT_HIT, 12, 16);
        PlaySoundBuffer(g_sounds[SND_BREAK2]);
    }
}

void PetitTornadoShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    End(*this, EFFECT_HIT, 12, 16);
    PlaySoundBuffer(g_sounds[result == HIT_REPELLED ? SND_SWORD_G : SND_BREAK2]);
}

void PetitTornadoShot::Draw() {
    const bool first = i32(animTicks) % 4 < 2;
    const i32 left = (goLeft == 0 ? 192 : 128) + (first ? 0 : 32);
    DrawFrom(PIC_SPRITES_2, i32(x) - 4, i32(y), left, 32, left + 32, 64);
}

PetitFreezeShot::PetitFreezeShot(i32 slot, ShotType, i32 centreX, i32 centreY, f64 launchVX, f64 launchVY) {
    Place(*this, slot, 32, 32, centreX, centreY, launchVX, launchVY, 20);
}

void PetitFreezeShot::Update() {
    const f64 dt = g_frameSeconds;
    animTicks += 60 * dt;
    x += vx * dt;
    y += vy * dt;
    BreakBlocksAlongShot(ringSlot); // the crystal never meets the tiles
}

void PetitFreezeShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    End(*this, EFFECT_ICE_SPARKLE, 16, 16);
    PlaySoundBuffer(g_sounds[result == HIT_REPELLED ? SND_SWORD_G : SND_ICE]);
}

void PetitFreezeShot::Draw() {
    const i32 left = i32(animTicks) % 4 < 2 ? 320 : 352;
    DrawFrom(PIC_SPRITES_1, i32(x), i32(y), left, 288, left + 32, 320);
}
