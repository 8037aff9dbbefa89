#include "shots/final_boss_shots.h"

#include "bosses/boss_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"
#include "world/effects.h"

namespace {

// The beaten boss takes every one of these shots away at the end of the pass, without an effect.
void VanishWithTheBoss(Shot& s) {
    if (g_bossDefeated) MarkShot(s);
}

// A straight flight through the tiles, breaking the blocks on the way.
void FlyThrough(Shot& s) {
    MoveShot(s);
    ShotBrokeBlocks(s);
}

// One pass of a flame: gone with the boss, counted, flown straight on.
void FlameStep(Shot& s, u32& animCount) {
    VanishWithTheBoss(s);
    ++animCount;
    FlyThrough(s);
}

void Explode(Shot& s, HitResult result, EffectType effect) {
    if (result == HIT_IGNORED) return;
    EndShot(s, effect, i32(s.x) + 14, i32(s.y) + 14);
}

// The four-frame flame of row `top` of the shot sheet, two passes a frame.
void DrawFlame(const Shot& s, u32 animCount, i32 top) {
    const i32 left = 128 + 32 * i32(animCount % 8 / 2);
    DrawShotFrame(s, PIC_SPRITES_1, -2, -2, {left, top, left + 32, top + 32});
}

} // namespace

// --- FearFlameShot -------------------------------------------------------------------------------

FearFlameShot::FearFlameShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void FearFlameShot::Update() {
    FlameStep(*this, animCount);
}

void FearFlameShot::OnHit(HitResult result) {
    Explode(*this, result, EFFECT_EXPLOSION);
}

void FearFlameShot::Draw() {
    DrawFlame(*this, animCount, 96);
}

// --- FearWindFlameShot ---------------------------------------------------------------------------

FearWindFlameShot::FearWindFlameShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX,
                                     f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void FearWindFlameShot::Update() {
    FlameStep(*this, animCount);
}

void FearWindFlameShot::OnHit(HitResult result) {
    Explode(*this, result, EFFECT_EXPLOSION_B);
}

void FearWindFlameShot::Draw() {
    DrawFlame(*this, animCount, 144);
}

// --- FearFireballShot ----------------------------------------------------------------------------

FearFireballShot::FearFireballShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX,
                                   f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void FearFireballShot::Update() {
    VanishWithTheBoss(*this);
    ++animCount;
    FallShot(*this, 680, 800);
    FlyThrough(*this);
}

void FearFireballShot::OnHit(HitResult result) {
    Explode(*this, result, EFFECT_EXPLOSION);
}

void FearFireballShot::Draw() {
    const bool first = animCount % 4 < 2;
    if (vy >= 0) {
        // Falling: the flame trails above the ball.
        if (first) {
            DrawShotFrame(*this, PIC_SPRITES_1, -2, -12, {0, 88, 32, 128});
        } else {
            DrawShotFrame(*this, PIC_SPRITES_1, -1, -12, {32, 88, 64, 128});
        }
    } else if (first) {
        DrawShotFrame(*this, PIC_SPRITES_1, -2, -4, {320, 192, 352, 232});
    } else {
        DrawShotFrame(*this, PIC_SPRITES_1, -1, -4, {352, 192, 384, 232});
    }
}

// --- SparkShot -----------------------------------------------------------------------------------

SparkShot::SparkShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
    animTicks = RandomRange(0, 159) / 10.0;
    trailTicks = RandomRange(0, 7);
}

void SparkShot::Update() {
    VanishWithTheBoss(*this);
    animTicks += 60 * FrameDt();
    trailTicks += 60 * FrameDt();
    if (trailTicks > 8) {
        trailTicks = 0;
        const i32 sx = i32(x) + 12 + RandomRange(0, 32) - 16;
        const i32 sy = i32(y) + 12 + RandomRange(0, 32) - 16;
        SpawnEffect(EFFECT_STAR_SPARKLE, sx, sy);
    }
    FlyThrough(*this);
}

void SparkShot::OnHit(HitResult result) {
    if (result == HIT_DESTROYED || result == HIT_HURT) PlaySoundBuffer(g_sounds[SND_FLASH_A]);
}

void SparkShot::Draw() {
    // Eight cells, two ticks each: down the column pair at left 352, 384, 416, 448.
    const i32 cell = i32(animTicks) % 16 / 2;
    const i32 left = 352 + 32 * (cell / 2), top = 416 + 32 * (cell % 2);
    DrawShotFrame(*this, PIC_CHARSET_31, -4, -4, {left, top, left + 32, top + 32});
}
