/*
 * Moves, ends and draws three kinds of shot that differ mainly in how they treat the level. The
 * bubble pops on walls but bounces off floors and ceilings, the torch fire explodes on whatever it
 * touches, and the signal flies straight through the tiles. Each Update moves the shot before
 * testing for blocks and, where tiles matter, sweeping against them, since the sweep leaves its
 * result in shared g_moveHit flags that must be read straight afterwards. Hits reported to OnHit
 * end the shot unless they are ignored.
 */
#include "shots/bubble_torch_signal_shots.h"

#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"
#include "world/box_move.h"

// --- BubbleShot ----------------------------------------------------------------------------------

BubbleShot::BubbleShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void BubbleShot::Update() {
    wobbleTicks += 60 * FrameDt();
    FallShot(*this, 200, 240);
    MoveShot(*this);
    // Breaking a block has already ended the shot through OnHit, so going on could end it a second
    // time.
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    // Walls are tested first, so a bubble that meets a wall and the floor in one pass pops instead
    // of bouncing.
    if (g_moveHitLeft || g_moveHitRight) {
        EndShot(*this, EFFECT_BUBBLE, i32(x) + 11, i32(y) + 11);
        PlaySoundBuffer(g_sounds[SND_ACT_WAV11]);
    } else if (g_moveHitFloor || g_moveHitCeiling) {
        vy = -vy; // bounces silently, keeping its horizontal speed
    }
}

void BubbleShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    // A repelled bubble bursts with its own effect and sound; any other hit that counts ends like
    // a wall hit.
    if (result == HIT_REPELLED) {
        EndShot(*this, EFFECT_BUBBLE_BURST, i32(x) + 11, i32(y) + 11);
        PlaySoundBuffer(g_sounds[SND_SWORD_G]);
        return;
    }
    EndShot(*this, EFFECT_BUBBLE, i32(x) + 11, i32(y) + 11);
    PlaySoundBuffer(g_sounds[SND_ACT_WAV11]);
}

void BubbleShot::Draw() {
    // It sways once a second: centre, left, centre, right.
    const i32 t = i32(wobbleTicks) % 60;
    // Over the 60 ticks, 0 to 14 and 30 to 44 give the centre picture, 15 to 29 the left and 45 to
    // 59 the right.
    const i32 left = t < 15 || (30 <= t && t < 45) ? 416 : t < 30 ? 384 : 448;
    DrawShotFrame(*this, PIC_SPRITES_1, -6, -6, {left, 128, left + 32, 160});
}

// --- TorchFireShot -------------------------------------------------------------------------------

TorchFireShot::TorchFireShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void TorchFireShot::Update() {
    flickerTicks += 60 * FrameDt();
    FallShot(*this, 1200, 1350);
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    // Unlike the bubble it has no bounce, so a touch on any side ends it.
    if (SweepTouchedAny()) EndShot(*this, EFFECT_EXPLOSION, i32(x) + 8, i32(y) + 8);
}

void TorchFireShot::OnHit(HitResult result) {
    // Whatever it meets, it explodes; the explosion brings its own sound.
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_EXPLOSION, i32(x) + 8, i32(y) + 8);
}

void TorchFireShot::Draw() {
    // Each picture is listed twice and so lasts two ticks, giving a flicker of eight ticks that
    // runs up and back.
    static const i32 LEFT[8] = {224, 224, 256, 256, 288, 288, 256, 256};
    const i32 left = LEFT[i32(flickerTicks) % 8];
    DrawShotFrame(*this, PIC_SPRITES_1, -8, -8, {left, 0, left + 32, 32});
}

// --- StrangeSignalShot ---------------------------------------------------------------------------

StrangeSignalShot::StrangeSignalShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX,
                                     f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void StrangeSignalShot::Update() {
    // Counts passes, not time, unlike the tick counters of the other two shots.
    ++animCount;
    // With no FallShot before it, the signal keeps the speed it was launched with.
    MoveShot(*this);
    // It never meets the tiles; a block it breaks ends it through OnHit.
    ShotBrokeBlocks(*this);
}

void StrangeSignalShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    if (result == HIT_REPELLED) {
        EndShot(*this, EFFECT_SIGNAL_POP, i32(x) + 6, i32(y) + 6);
        PlaySoundBuffer(g_sounds[SND_SWORD_G]);
        return;
    }
    EndShot(*this, EFFECT_SHOT_POP, i32(x) + 6, i32(y) + 6);
    PlaySoundBuffer(g_sounds[SND_ACT_WAV11]);
}

void StrangeSignalShot::Draw() {
    // The ring swells and shrinks over six logic passes.
    static const i32 FRAME[6] = {0, 1, 2, 3, 2, 1};
    // Pass 4, for example, shows frame 2 again on the way back, so the loop closes without a jump.
    const i32 f = FRAME[animCount % 6];
    DrawShotFrame(*this, PIC_SPRITES_2, -8, -16, {32 * f, 0, 32 * f + 32, 64});
}
