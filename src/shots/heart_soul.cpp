/*
 * Moves, draws and pays out hearts and souls. Both heart sizes run through RollHeart and
 * CollectHeart and differ by the HeartKind passed in; the frame that rolling leaves in HeartRoll
 * picks the picture and also the amount restored. Collecting a heart raises the soul power at once
 * and sets the heal globals and the stage freeze for the stage flow to play out. Both kinds of
 * soul pay out through CollectSoul, but the dropped one sways and blinks while the fixed one just
 * follows its velocity.
 */
#include "shots/heart_soul.h"

#include <cmath>

#include "flow/stage_flow.h"
#include "hero/player_damage.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "shots/item_rules.h"
#include "world/effects.h"
#include "world/box_move.h"

void CollectSoul() {
    SpawnEffect(EFFECT_SOUL, i32(g_playerCenterX), i32(g_playerY) - 12);
    g_soulCount += 1;
    g_score += 100;
    // The soul that makes 100 is used up by the reset, so the count rests between 0 and 99.
    if (g_soulCount >= 100) {
        g_soulCount = 0;
        AwardExtraLife(i32(g_playerCenterX), i32(g_playerY));
    }
}

namespace {

constexpr i32 SOUL_POWER_FULL = 8;

// What tells a big heart from a small one.
struct HeartKind {
    // Gravity is in px/s^2 and fallCap in px/s. The bounce is negative because it multiplies the
    // speed, turning it round and damping it at once.
    f64 gravity, fallCap, bounce;
    i32 rollLength;
    f64 extraRoll; // added per Update while rolling, not scaled by the frame time
    i32 restore, restoreUpsideDown;
    u32 healKind;
    EffectType fullEffect;
};
constexpr HeartKind HEART = {600, 800, -0.6, 32, 1.5, 2, 4, 1, EFFECT_HEAL};
constexpr HeartKind BIG_HEART = {700, 900, -0.5, 48, 1.2, 4, 8, 2, EFFECT_BIG_HEAL};

// Below 10 px/s a heart stops at once; faster it slows by 30 px/s^2.
void Friction(f64& vx) {
    // The dead zone is wider than one normal slowing step, so vx comes to rest at 0 instead of
    // flipping sign around it.
    if (vx > -10 && vx < 10) {
        vx = 0;
    } else {
        vx += vx > 0 ? -30 * FrameDt() : 30 * FrameDt();
    }
}

// The rolling motion: bounces off every side, rolls a quarter turn per roll length, blinks near
// the end of a dropped heart's life.
void RollHeart(Pickup& p, HeartRoll& r, const HeartKind& k) {
    const f64 dt = FrameDt();
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    // The belt shifts x directly and leaves vx alone, so a carried heart neither gains speed nor
    // turns from the belt.
    RideConveyor(p, r.conveyorSpeed);
    Friction(p.vx);
    p.vy += k.gravity * dt;
    if (p.vy > k.fallCap) p.vy = k.fallCap;
    // The sweep sets the g_moveHit flags tested below, so no other tile sweep may come between
    // them.
    SweepItem(p);
    if (g_moveHitCeiling) p.vy *= k.bounce;
    if (g_moveHitFloor) {
        // A small heart landing at 200 px/s leaves at -120; at 120 px/s or less it stays down. The
        // second Friction call doubles the slowing while it touches the floor.
        p.vy = p.vy > 120 ? p.vy * k.bounce : 0;
        Friction(p.vx);
    }
    if (g_moveHitLeft || g_moveHitRight) p.vx *= k.bounce;
    r.rollDistance += std::fabs(p.vx) * dt;
    if (std::fabs(p.vx) >= 10) r.rollDistance += k.extraRoll;
    // A phase smaller than the last one means that a roll length was completed. With length 32, a
    // distance going from 31.6 to 33.2 takes the phase from 31 to 1 and turns the heart once.
    const i32 phase = i32(r.rollDistance) % k.rollLength;
    if (phase < r.rollPhase) r.rollStep = 1;
    if (r.rollStep) {
        // Adding 3 modulo 4 is one step back without going negative: frame 0 becomes 3.
        r.rollFrame = p.vx >= 0 ? (r.rollFrame + 1) % 4 : (r.rollFrame + 3) % 4;
        r.rollStep = 0;
    }
    BlinkNearEnd(p, r.visible);
    r.rollPhase = phase;
}

void CollectHeart(const HeartRoll& r, const HeartKind& k) {
    // At full power the heart gives just an effect and a sound, with no heal sequence and no
    // freeze.
    if (g_soulPower >= SOUL_POWER_FULL) {
        SpawnEffect(k.fullEffect, i32(g_playerCenterX), i32(g_playerCenterY));
        PlaySoundBuffer(g_sounds[SND_RPG_07]);
        return;
    }
    // The stage flow counts the heal out with the stage frozen and shows its effect at the end.
    g_healing = 1;
    g_healKind = k.healKind;
    // Must be read before the refill below, so that it keeps the level the heal starts from. An
    // upside-down big heart at power 5 gives 13, which is cut to 8.
    g_healFrom = g_soulPower;
    g_stageFrozen = 1;
    g_soulPower += r.rollFrame == 2 ? k.restoreUpsideDown : k.restore;
    if (g_soulPower > SOUL_POWER_FULL) g_soulPower = SOUL_POWER_FULL;
}

} // namespace

// --- Heart, BigHeart -----------------------------------------------------------------------------

Heart::Heart(i32 index, MapObjectCode, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitItem(*this, index, centreX, centreY, startVX, startVY, 16, 16, -8, -8, ITEM_LIFETIME_DROPPED);
}
void Heart::Update() {
    RollHeart(*this, roll, HEART);
}
void Heart::Collect() {
    CollectHeart(roll, HEART);
}
void Heart::Draw() {
    if (!roll.visible) return;
    // The four frames lie in a 2 x 2 block: frame 2 is at (384, 464), frame 3 at (400, 464).
    const i32 left = 384 + 16 * (roll.rollFrame % 2);
    const i32 top = 448 + 16 * (roll.rollFrame / 2);
    DrawItemCell(*this, PIC_SPRITES_1, 0, 0, {left, top, left + 16, top + 16});
}

BigHeart::BigHeart(i32 index, MapObjectCode, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitItem(*this, index, centreX, centreY, startVX, startVY, 32, 32, -16, -16, ITEM_LIFETIME_DROPPED);
}
void BigHeart::Update() {
    RollHeart(*this, roll, BIG_HEART);
}
void BigHeart::Collect() {
    CollectHeart(roll, BIG_HEART);
}
void BigHeart::Draw() {
    if (!roll.visible) return;
    const i32 left = 256 + 32 * roll.rollFrame;
    DrawItemCell(*this, PIC_SPRITES_1, 0, 0, {left, 448, left + 32, 480});
}

// --- Soul, FixedSoul -----------------------------------------------------------------------------

Soul::Soul(i32 index, MapObjectCode, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitItem(*this, index, centreX, centreY, startVX, startVY, 18, 32, -9, -16, ITEM_LIFETIME_DROPPED);
    // The member has no default value, so the first direction has to be drawn here.
    swayRight = RandomRange(0, 1) == 1 ? 0 : 1;
}

void Soul::Update() {
    // No gravity and no tiles: it keeps the vertical speed it was given and sways sideways.
    const f64 dt = FrameDt();
    x += vx * dt;
    y += vy * dt;
    // A fresh acceleration is drawn in each Update, which makes the sway uneven.
    const i32 a = RandomRange(80, 200);
    vx += swayRight ? a * dt : -a * dt;
    if (vx > 350) {
        vx = 350;
    } else if (vx < -350) {
        vx = -350;
    }
    if (vx > 50 && swayRight) {
        const i32 r = RandomRange(0, 99);
        // The faster it drifts, the likelier it turns: at 200 px/s the limit is 16, so rolls of 0
        // to 15 turn it. Turning changes just the acceleration, so the soul slows down before it
        // drifts back.
        if (vx * 0.08 > r) swayRight = 0;
    }
    if (vx < -50 && !swayRight) {
        const i32 r = RandomRange(0, 99);
        if (vx * -0.08 > r) swayRight = 1;
    }
    BlinkNearEnd(*this, visible);
    animTicks += 60 * dt;
}

void Soul::Collect() {
    CollectSoul();
}

void Soul::Draw() {
    if (!visible) return;
    static const i32 LEFTS[6] = {135, 167, 199, 231, 199, 167};
    // Six frames of 5 ticks run out and back in a cycle of 30: tick 27 gives index 5, left 167.
    const i32 left = LEFTS[(i32(animTicks) % 30) / 5];
    DrawItemCell(*this, PIC_SPRITES_1, 0, 0, {left, 448, left + 18, 480});
}

FixedSoul::FixedSoul(i32 index, MapObjectCode, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitItem(*this, index, centreX, centreY, startVX, startVY, 24, 24, -12, -12, ITEM_LIFETIME_FOREVER);
}

void FixedSoul::Update() {
    x += vx * FrameDt();
    y += vy * FrameDt();
}

void FixedSoul::Collect() {
    CollectSoul();
}

void FixedSoul::Draw() {
    // Every fixed soul turns in step with the stage clock.
    const i32 left = 128 + 32 * ((i32(g_clockTicks) % 32) / 8);
    // The cell is 32 px wide over a 24 px box, so -4 centres it. Clock tick 20 gives step 2, left
    // 192.
    DrawItemCell(*this, PIC_SPRITES_1, -4, -4, {left, 288, left + 32, 320});
}
