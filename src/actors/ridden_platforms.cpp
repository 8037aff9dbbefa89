#include "actors/ridden_platforms.h"

#include "actors/machine_rules.h"
#include "hero/player_move.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"

namespace {

constexpr f64 STAND_FALL_MS = 480;  // a falling or cruising platform drops this long after the stand
constexpr f64 LIFT_TICKS = 50;      // the rise-fall and drift-fall platforms carry the hero this long
constexpr i32 FALL_FRAME_TOP = 288; // the falling frame of the rise-fall and drift-fall platforms

// The drop of the falling and cruising platforms, once the stand is old enough.
void DropAfterStand(f64 standMs, f64* vy, u8* fallSoundPlayed) {
    const f64 dt = g_frameSeconds;
    if (standMs > STAND_FALL_MS) {
        *vy += 1150 * dt;
        if (*vy > 0) PlaySoundOnce(SND_ACT_WAV14, fallSoundPlayed);
    }
    if (*vy > 1200) *vy = 1200;
}

// The drop that ends the rise-fall and drift-fall platforms.
void DropAfterLift(f64* vy, u8* fallSoundPlayed) {
    *vy += 950 * g_frameSeconds;
    if (*vy > 1000) *vy = 1000;
    if (*vy > 0) PlaySoundOnce(SND_ACT_WAV14, fallSoundPlayed);
}

// The count of passes and the stand that starts the rise-fall and drift-fall platforms; false while
// they wait for it.
template <class P> bool RunLiftClock(P& p) {
    p.passCount += 1;
    if (HeroStandsOn(p)) p.activated = 1;
    if (!p.activated) return false;
    p.standTicks += 60.0 * g_frameSeconds;
    return true;
}

// The drift: speeds up along direction (+1 right, -1 left) for the lift time, brakes to a stop,
// then drops.
template <class P> void UpdateDriftFall(P& p, f64 direction) {
    if (!RunLiftClock(p)) return;
    const f64 dt = g_frameSeconds;
    const f64 along = p.vx * direction; // speed in the direction of the drift
    if (p.standTicks < LIFT_TICKS) {
        p.vx += direction * 750 * dt;
        if (p.vx * direction > 360) p.vx = direction * 360;
    } else if (along > 0) {
        p.vx -= direction * 750 * dt;
    } else {
        p.vx = 0;
        DropAfterLift(&p.vy, &p.fallSoundPlayed);
    }
    p.x += p.vx * dt;
    p.y += p.vy * dt;
}

void DrawFromCharset1(const Actor& a, i32 left, i32 top, i32 right, i32 bottom) {
    DrawSpriteWorld(i32(a.x), i32(a.y) - 1, &g_pictures[PIC_CHARSET_1], left, top, right, bottom);
}

// The frames of the falling and cruising platforms: A while untouched, flickering A and B every
// 80 ms after the stand, B once falling.
void DrawStandFlicker(const Actor& a, f64 standMs) {
    bool frameB;
    if (standMs <= 0) {
        frameB = false;
    } else if (standMs > STAND_FALL_MS) {
        frameB = true;
    } else {
        int step = 1; // (0, 80] is step 1, (80, 160] step 2, ...
        while (standMs > 80.0 * step) ++step;
        frameB = step % 2 == 1;
    }
    if (frameB)
        DrawFromCharset1(a, 0, 32, 64, 55);
    else
        DrawFromCharset1(a, 0, 0, 64, 23);
}

// The rise-fall and drift-fall frames: two frames that alternate every four passes, the falling
// frame once the drop has begun.
template <class P> void DrawLiftFrames(const P& p, i32 firstTop) {
    if (p.standTicks >= LIFT_TICKS && p.vy > 0)
        DrawFromCharset1(p, 0, FALL_FRAME_TOP, 64, FALL_FRAME_TOP + 24);
    else if (p.passCount % 8 < 4)
        DrawFromCharset1(p, 0, firstTop, 64, firstTop + 24);
    else
        DrawFromCharset1(p, 0, firstTop + 32, 64, firstTop + 56);
}

struct CruiseRow {
    f64 driftVX, driftVY;   // set by the constructor
    f64 cruiseVX, cruiseVY; // set once the platform comes near the view
};
constexpr CruiseRow CRUISE_ROWS[8] = {
    {-20, 0, -60, 0}, {-20, 0, -120, 0}, {20, 0, 60, 0}, {20, 0, 120, 0},
    {0, -20, 0, -60}, {0, -20, 0, -120}, {0, 20, 0, 60}, {0, 20, 0, 120},
};

const CruiseRow* CruiseRowOf(i32 variant) {
    return variant >= 0 && variant < 8 ? &CRUISE_ROWS[variant] : nullptr;
}

} // namespace

// ---- FallingPlatform

FallingPlatform::FallingPlatform(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 64, 23, 0);
}

void FallingPlatform::Update() {
    const f64 dt = g_frameSeconds;
    if (HeroStandsOn(*this)) stoodOn = 1;
    if (stoodOn) standMs += 1000 * dt;
    DropAfterStand(standMs, &vy, &fallSoundPlayed);
    y += vy * dt;
}

HitResult FallingPlatform::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void FallingPlatform::Draw() {
    DrawStandFlicker(*this, standMs);
}

// ---- SinkingPlatform

SinkingPlatform::SinkingPlatform(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 64, 29, 0);
}

void SinkingPlatform::Update() {
    const f64 dt = g_frameSeconds;
    if (HeroStandsOn(*this)) {
        stoodNow = 1;
        activated = 1;
    } else {
        stoodNow = 0;
    }
    if (!activated) return;
    if (stoodNow) {
        // A change of direction first stops the platform for one pass.
        if (vy < 0)
            vy = 0;
        else
            vy += 290 * dt;
        if (vy > 80) vy = 80;
    } else {
        if (vy > 0)
            vy = 0;
        else
            vy -= 800 * dt;
        if (vy < -150) vy = -150;
    }
    y += vy * dt;
}

HitResult SinkingPlatform::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void SinkingPlatform::Draw() {
    DrawFromCharset1(*this, 0, 64, 64, 96);
}

// ---- RiseFallPlatform

RiseFallPlatform::RiseFallPlatform(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 64, 24, 0);
}

void RiseFallPlatform::Update() {
    if (!RunLiftClock(*this)) return;
    const f64 dt = g_frameSeconds;
    if (standTicks < LIFT_TICKS) {
        vy -= 750 * dt;
        if (vy < -360) vy = -360;
    } else {
        DropAfterLift(&vy, &fallSoundPlayed);
    }
    y += vy * dt;
}

HitResult RiseFallPlatform::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void RiseFallPlatform::Draw() {
    DrawLiftFrames(*this, 96);
}

// ---- DriftFallPlatformRight, DriftFallPlatformLeft

DriftFallPlatformRight::DriftFallPlatformRight(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 64, 24, 0);
}

void DriftFallPlatformRight::Update() {
    UpdateDriftFall(*this, 1);
}

HitResult DriftFallPlatformRight::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void DriftFallPlatformRight::Draw() {
    DrawLiftFrames(*this, 160);
}

DriftFallPlatformLeft::DriftFallPlatformLeft(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 64, 24, 0);
}

void DriftFallPlatformLeft::Update() {
    UpdateDriftFall(*this, -1);
}

HitResult DriftFallPlatformLeft::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void DriftFallPlatformLeft::Draw() {
    DrawLiftFrames(*this, 224);
}

// ---- CruisingPlatform

CruisingPlatform::CruisingPlatform(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex)
    : variant(variantIndex) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 64, 23, 0);
    if (const CruiseRow* row = CruiseRowOf(variant)) {
        vx = row->driftVX;
        vy = row->driftVY;
    }
}

void CruisingPlatform::Update() {
    const f64 dt = g_frameSeconds;
    if (!started && !stoodOn && x < g_cameraX + 336 && x + w > g_cameraX - 336 && y < g_cameraY + 256 &&
        y + h > g_cameraY - 256) {
        if (const CruiseRow* row = CruiseRowOf(variant)) {
            vx = row->cruiseVX;
            vy = row->cruiseVY;
        }
        started = 1;
    }
    if (HeroStandsOn(*this) && !stoodOn) {
        stoodOn = 1;
        vx = 0;
        vy = 0;
    }
    if (stoodOn) standMs += 1000 * dt;
    DropAfterStand(standMs, &vy, &fallSoundPlayed);
    x += vx * dt;
    y += vy * dt;
}

HitResult CruisingPlatform::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void CruisingPlatform::Draw() {
    DrawStandFlicker(*this, standMs);
}
