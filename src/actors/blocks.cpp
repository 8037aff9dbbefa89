#include "actors/blocks.h"

#include "actors/machine_rules.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/screen_shake.h"
#include "world/tile_layer.h"

namespace {

constexpr f64 RATTLE_MS = 600;   // the crumbling block rattles this long before it falls
constexpr i32 CHAIN_REACH = 480; // the crusher looks this far up for its chain's anchor
constexpr f64 LANDED_TICKS = 28; // the crusher lies on the floor this long
constexpr f64 REST_TICKS = 15;   // and hangs at home this long before it can drop again

} // namespace

// ---- CrumblingBlock

CrumblingBlock::CrumblingBlock(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY, 64, 32, 0);
}

void CrumblingBlock::Update() {
    const f64 dt = g_frameSeconds;
    if (HeroStandsOn(*this)) stoodOn = 1;
    if (stoodOn) standMs += 1000 * dt;
    if (standMs <= RATTLE_MS) {
        if (stoodOn) shakeCount += 1;
        if (rattleCount * 100 < standMs) {
            rattleCount += 1;
            PlaySoundId(SND_HIT_B);
        }
    } else {
        vy += 650 * dt;
        PlaySoundOnce(SND_ACT_WAV14, &fallSoundPlayed);
    }
    // Set back rather than held: the fall speed climbs from 1000 to 1200 and drops back.
    if (vy > 1200) vy = 1000;
    y += vy * dt;
}

HitResult CrumblingBlock::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void CrumblingBlock::Draw() {
    i32 shake = 0;
    if (stoodOn && standMs <= RATTLE_MS) {
        if (shakeCount % 4 == 0) shake = -2;
        if (shakeCount % 4 == 2) shake = 2;
    }
    DrawSpriteWorld(i32(x) + shake, i32(y), &g_pictures[PIC_CHIPSET_1], 192, 256, 256, 288);
}

// ---- SwitchBlock

SwitchBlock::SwitchBlock(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 32, 32, 0);
}

void SwitchBlock::Update() {}

HitResult SwitchBlock::TakeHit(i32, HitSource) {
    g_switchState = g_switchState == 0 ? 1 : 0;
    SpawnEffect(EFFECT_PUFF, i32(x) + 16, i32(y) + 16);
    PlaySoundId(SND_SWITCH_F00);
    PlaySoundId(SND_DOWN);
    StartScreenShake(3, 12);
    return HIT_SOLID;
}

void SwitchBlock::Draw() {
    static constexpr i32 FRAME_TOPS[6] = {128, 96, 64, 96, 128, 160}; // per 10 ticks of the clock
    const i32 top = FRAME_TOPS[TruncatedPhase(g_clockTicks, 60) / 10];
    const i32 left = g_switchState == 1 ? 96 : 64;
    DrawSpriteWorld(i32(x), i32(y) - 1, &g_pictures[PIC_CHARSET_1], left, top, left + 32, top + 32);
}

// ---- Crusher

Crusher::Crusher(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 64, 28, 2);
    homeY = this->y;
    // The chain hangs from the first solid pixel above the block's middle. With nothing solid in
    // reach it hangs from the last pixel looked at.
    chainTopY = this->y - (CHAIN_REACH - 1);
    for (i32 o = 0; o > -CHAIN_REACH; --o) {
        if (!IsPassableTile(GetTileAtPixel(i32(this->x) + 32, i32(this->y) + o))) {
            chainTopY = this->y + o;
            break;
        }
    }
}

void Crusher::Update() {
    const f64 dt = g_frameSeconds;
    switch (state) {
    case CRUSHER_WAIT:
        // The hero within 32 px of the box horizontally, at any height.
        if (x - (g_playerX + g_playerWidth) < 32 && (x + w) - g_playerX > -32) state = CRUSHER_FALL;
        break;
    case CRUSHER_FALL:
        vy += 1250 * dt;
        if (vy > 1300) vy = 1300;
        y += vy * dt;
        MoveBoxThroughTiles(prevX, prevY, w, h, x, y);
        x = g_moveResultX;
        y = g_moveResultY;
        if (g_moveHitFloor) {
            state = CRUSHER_LANDED;
            vy = 0;
            StartScreenShake(2, 12);
            PlaySoundId(SND_STG_15);
        }
        break;
    case CRUSHER_LANDED:
        stateTicks += 60 * dt;
        if (stateTicks > LANDED_TICKS) {
            stateTicks = 0;
            state = CRUSHER_RISE;
            PlaySoundId(SND_KARAKARA_A);
        }
        break;
    case CRUSHER_RISE:
        vy -= 300 * dt;
        if (vy < -190) vy = -190;
        y += vy * dt;
        if (y <= homeY) {
            y = homeY;
            vy = 0;
            state = CRUSHER_REST;
        }
        // A tile above can stop the rise.
        MoveBoxThroughTiles(prevX, prevY, w, h, x, y);
        x = g_moveResultX;
        y = g_moveResultY;
        break;
    case CRUSHER_REST:
        stateTicks += 60 * dt;
        if (stateTicks > REST_TICKS) {
            stateTicks = 0;
            state = CRUSHER_WAIT;
        }
        break;
    }
}

HitResult Crusher::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void Crusher::Draw() {
    PictureSlot* sheet = &g_pictures[PIC_CHARSET_1];
    const i32 left = i32(x);
    DrawSpriteWorld(left, i32(y) - 1, sheet, 0, 352, 64, 384);
    for (i32 n = 1; y - 32 * n > chainTopY; ++n)
        DrawSpriteWorld(left, i32(y) - 32 * n, sheet, 0, 320, 64, 352);
    const i32 m = i32(y) % 32; // the top piece: the bottom m rows of a link
    DrawSpriteWorld(left, i32(chainTopY), sheet, 0, 352 - m, 64, 352);
}
