/*
 * Flies, draws and ends five kinds of boss shot on top of the shared shot rules. Each Update
 * advances its counters, adjusts velocity where the shot steers itself, then calls MoveShot and
 * ShotBrokeBlocks in that order; only the ice shard goes on to sweep the tiles and end itself
 * there. OnHit leaves the shot untouched for HIT_IGNORED and otherwise turns the result into an
 * effect, a sound or an end. Draw changes no state: it picks its picture from what Update left
 * behind.
 */
#include "shots/tower_sister_shots.h"

#include <cmath>

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"
#include "world/effects.h"

namespace {

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

// Moves a value toward 0 by `step`, snapping to 0 once within `within`.
void BrakeToward0(f64& v, f64 within, f64 step) {
    // The dead zone stops v from stepping back and forth across 0: with `within` 80 and a step of
    // 12, 85 becomes 73 and the next call makes it 0.
    if (v < -within) {
        v += step;
    } else if (v > within) {
        v -= step;
    } else {
        v = 0;
    }
}

} // namespace

// --- IceShardShot --------------------------------------------------------------------------------

IceShardShot::IceShardShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void IceShardShot::Update() {
    // 60 times the frame time counts ticks of 1/60 s, so the trail keeps its pace at any frame
    // rate.
    trailTicks += 60 * FrameDt();
    if (trailTicks > 9) {
        // Restarting from a random value makes the gaps uneven: after a 2, the next speck is just
        // over 7 ticks away.
        trailTicks = RandomRange(0, 3);
        const i32 ry = RandomRange(0, 12);
        const i32 rx = RandomRange(0, 12);
        // Taking 6 off the 0 to 12 scatter centres it on the middle of the shard.
        SpawnEffect(EFFECT_ICE_POP, i32(x + w / 2 + rx - 6), i32(y + h / 2 + ry - 6));
    }
    animTicks += 60 * FrameDt();
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    // SweepTouchedAny is given no shot, so it has to be asked straight after this shard's own
    // sweep.
    if (!SweepTouchedAny()) return;
    EndShot(*this, EFFECT_ICE_SPARKLE, i32(x) + 16, i32(y) + 16);
    Play(SND_ICE);
}

void IceShardShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_ICE_SPARKLE, i32(x) + 16, i32(y) + 16);
    Play(result == HIT_REPELLED ? SND_SWORD_G : SND_ICE);
}

void IceShardShot::Draw() {
    // Each picture lasts two ticks: animTicks 5.3 gives 5 % 4 = 1 and the left cell, 6.3 gives 2
    // and the right one.
    const i32 left = i32(animTicks) % 4 < 2 ? 320 : 352;
    DrawShotFrame(*this, PIC_SPRITES_1, 0, 0, {left, 288, left + 32, 320});
}

// --- TowerSignalShot -----------------------------------------------------------------------------

TowerSignalShot::TowerSignalShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX,
                                 f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void TowerSignalShot::Update() {
    ++animCount;
    MoveShot(*this);
    // The answer is dropped and no tile sweep follows, which is how the ring passes through walls.
    ShotBrokeBlocks(*this);
}

void TowerSignalShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    // Its effects sit 6 px inside its top-left corner.
    const i32 ex = i32(x) + 6, ey = i32(y) + 6;
    if (result == HIT_REPELLED) {
        EndShot(*this, EFFECT_SIGNAL_POP, ex, ey);
        Play(SND_SWORD_G);
    } else {
        EndShot(*this, EFFECT_SHOT_POP, ex, ey);
        Play(SND_ACT_WAV11);
    }
}

void TowerSignalShot::Draw() {
    // Four pictures in the order 0 1 2 3 2 1, so the ring swells back and forth without a jump
    // when the count wraps.
    static const SpriteRect CELLS[6] = {
        {0, 320, 64, 416},   {64, 320, 128, 416}, {0, 416, 64, 512},
        {64, 416, 128, 512}, {0, 416, 64, 512},   {64, 320, 128, 416},
    };
    DrawShotFrame(*this, PIC_SPRITES_2, -8, -16, CELLS[animCount % 6]);
}

// --- TowerOrbShot --------------------------------------------------------------------------------

TowerOrbShot::TowerOrbShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void TowerOrbShot::Update() {
    ++animCount;
    MoveShot(*this);
    ShotBrokeBlocks(*this);
}

void TowerOrbShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_EXPLOSION, i32(x) + 12, i32(y) + 12);
}

void TowerOrbShot::Draw() {
    static const SpriteRect CELLS[4] = {
        {128, 64, 160, 96}, {160, 64, 192, 96}, {128, 96, 160, 128}, {160, 96, 192, 128}};
    DrawShotFrame(*this, PIC_CHARSET_25, -4, -4, CELLS[animCount % 4]);
}

// --- RollingBombShot -----------------------------------------------------------------------------

RollingBombShot::RollingBombShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64)
    : launchLeft(startVX <= 0 ? 1 : 0) {
    // The shot starts at rest; of the given velocity only the side survives, in launchLeft.
    InitShot(*this, slot, type, centreX, centreY, 0, 0);
}

void RollingBombShot::Update() {
    const f64 dt = FrameDt();
    // Clearing hovering first makes this block run once, and the launch update already takes the
    // rising branch below.
    if (age > 90 && hovering) {
        hovering = 0;
        Play(SND_JET2);
        // A short dip before the climb: at 300 per second the 50 is used up after 1/6 s, then vy
        // turns negative and the wheel rises.
        vy = 50;
        vx = launchLeft ? -500 : 500;
        spinSpeed = launchLeft ? 9 : -9;
    }
    if (hovering) {
        // 90 ticks are 1.5 s, so the spin reaches about 9 by itself and the launch value continues
        // it without a visible jerk.
        spinSpeed += launchLeft ? 6 * dt : -6 * dt;
    } else {
        vy -= 300 * dt;
    }
    MoveShot(*this);
    ShotBrokeBlocks(*this);
    spinAngle += spinSpeed * dt;
}

void RollingBombShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    // Tested before the marking below; the other way round, the hit that ends the wheel would be
    // silent.
    if (!ShotMarked(*this)) Play(SND_BOMBER2);
    // It flies on after hurting what it hit; anything else ends it.
    if (result != HIT_HURT && result != HIT_DESTROYED) MarkShot(*this);
}

void RollingBombShot::Draw() {
    const f64 cx = x + w / 2, cy = y + h / 2;
    for (int k = 0; k < 8; ++k) {
        // The step is an eighth of a turn, which spreads the eight pieces evenly.
        const f64 a = spinAngle + k * 0.7853975;
        // The sine is subtracted because y grows downwards: at spinAngle 0, piece 2 sits straight
        // above the centre. A positive spin therefore turns anticlockwise, matching a launch to
        // the left.
        DrawSpriteWorld(i32(cx - 8 + 40 * std::cos(a)), i32(cy - 16 - 40 * std::sin(a)),
                        &g_pictures[PIC_SPRITES_1], 88, 104, 104, 128);
    }
}

// --- BigTornadoShot ------------------------------------------------------------------------------

BigTornadoShot::BigTornadoShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY,
                               i32 extra)
    : goLeft(extra == 0 ? 1 : 0) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void BigTornadoShot::Update() {
    const f64 dt = FrameDt();
    if (launched) {
        // From the launch speed of 300, the cap of 1300 is reached after 1000 / 1500 s, about 40
        // ticks.
        if (goLeft) {
            vx -= 1500 * dt;
            if (vx < -1300) vx = -1300;
        } else {
            vx += 1500 * dt;
            if (vx > 1300) vx = 1300;
        }
    } else if (age > 24) {
        launched = 1;
        // The flicker may have just hidden it, so it is shown again for the rush.
        visible = 1;
        Play(SND_SWORD_B);
        vx = goLeft ? -300 : 300;
    } else {
        // The wind-up: it flickers and brakes what it was thrown with.
        visible = !visible;
        // In 24 ticks (0.4 s) this takes off about 280, so a sideways throw of up to roughly 360
        // comes to rest. The launch overwrites vx but not vy, so any vertical speed left over
        // stays as drift.
        BrakeToward0(vx, 80, 700 * dt);
        BrakeToward0(vy, 40, 350 * dt);
    }
    MoveShot(*this);
    ShotBrokeBlocks(*this);
}

void BigTornadoShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    const i32 ex = i32(x) + 12, ey = i32(y) + 32;
    switch (result) {
    case HIT_REPELLED:
        EndShot(*this, EFFECT_HIT, ex, ey);
        Play(SND_SWORD_G);
        return;
    case HIT_SOLID:
    case HIT_BLOCK_BROKEN:
        EndShot(*this, EFFECT_HIT, ex, ey);
        Play(SND_BREAK2);
        return;
    default:
        // It blows on through what it hurts.
        if (!ShotMarked(*this)) SpawnEffect(EFFECT_HIT, ex, ey);
        Play(SND_BREAK2);
        return;
    }
}

void BigTornadoShot::Draw() {
    if (!visible) return;
    if (goLeft) {
        DrawShotFrame(*this, PIC_SPRITES_2, 0, 0, {160, 128, 192, 192});
    } else {
        DrawShotFrame(*this, PIC_SPRITES_2, -8, 0, {192, 128, 224, 192});
    }
}
