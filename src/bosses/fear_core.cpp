/*
 * Runs a single eye from opening through firing to closing, or cuts it short when a hit lands.
 * Each Update first lets the shared flags g_bossDefeated and g_fearCoreHit override the state,
 * then aims at the hero, runs the handler of the current state and last moves the box by its
 * velocity. TakeHit sets those same flags when the real eye is struck, which is how one eye's hit
 * reaches the others. Each way out ends in EndCore, which marks the eye's spawn slot as defeated.
 */
#include "bosses/fear_core.h"

#include <cmath>

#include "bosses/boss_state.h"
#include "bosses/heart_of_fear.h"
#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "view/backdrop.h"
#include "world/screen_shake.h"
#include "world/shot_ring.h"

namespace {

constexpr i32 HALF_W = 12, HALF_H = 16;
constexpr u32 BATTLE_BACKDROP = 25;
constexpr u32 FLASH_BACKDROP = 26;
constexpr u32 FLOWER_PHASE = 7;

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

// Seconds per frame. Timers add 60 times this, so 120 ticks last two seconds at any frame rate,
// while speeds stay in pixels per second.
f64 Dt() {
    return g_frameSeconds;
}

// How an open eye fires in one fire pattern: volley n (1-based) fires once inside its interval
// (from, to], every volley a fan of shots at the aim plus the offsets; the charge shows from 80
// ticks until the last volley; the eye closes after closeAfter.
struct Volley {
    f64 from, to;
};
struct FirePattern {
    f64 speed;
    int shotCount;
    // Radians added to aimAngle. The array sizes cap a pattern at five shots a volley and four
    // volleys.
    f64 offsets[5];
    int volleyCount;
    Volley volleys[4];
    f64 closeAfter;
    bool moves; // drifts toward the hero and bobs
};

// clang-format off
constexpr FirePattern STILL_EYE = {0,   0, {},                          0, {},                                       180, false};
constexpr FirePattern ONE_SHOT  = {280, 1, {0},                         1, {{120, 210}},                             210, false};
constexpr FirePattern FOUR_SHOT = {330, 1, {0},                         4, {{120, 140}, {140, 160}, {160, 180}, {180, 240}}, 240, true};
constexpr FirePattern FAN_FIVE  = {210, 5, {-0.6, -0.3, 0, 0.3, 0.6},   1, {{120, 210}},                             210, false};
constexpr FirePattern FAN_THREE = {190, 3, {-0.5, 0, 0.5},              3, {{120, 150}, {150, 180}, {180, 240}},     240, true};
// clang-format on

// The pattern of g_finalBossPhase; a value no pattern sets behaves as 0, so the eye still closes.
const FirePattern& PatternOf(u32 phase) {
    switch (phase) {
    case 2: return ONE_SHOT;
    case 3: return FOUR_SHOT;
    case 4: return FAN_FIVE;
    case 5: return FAN_THREE;
    default: return STILL_EYE;
    }
}

// Leaves coreState alone, so a finished eye may call this again on a later update; setting the
// flag twice changes nothing.
void EndCore(const FearCore& c) {
    g_spawnTable[c.spawnSlot].defeated = 1;
}

// Changes velocity only; Update applies it afterwards. Sideways speed is clamped at 80, but velY
// merely flips direction once past 120 either way: from rest it takes about 0.6 s to reach -120,
// then about 1.2 s for each swing.
void Drift(FearCore& c) {
    const f64 dt = Dt();
    if (g_playerCenterX <= c.x + HALF_W) {
        c.velX -= 130 * dt;
        if (c.velX < -80) c.velX = -80;
    } else {
        c.velX += 130 * dt;
        if (c.velX > 80) c.velX = 80;
    }
    if (c.bobDownward == 1) {
        c.velY += 200 * dt;
        if (c.velY > 120) c.bobDownward = 0;
    } else {
        c.velY -= 200 * dt;
        if (c.velY < -120) c.bobDownward = 1;
    }
}

void Fire(FearCore& c, const FirePattern& p) {
    // Shots leave from the leaning pupil, not from the box centre.
    const i32 sx = i32(c.x + HALF_W + c.pupilX), sy = i32(c.y + HALF_H + c.pupilY);
    for (int n = 0; n < p.shotCount; ++n) {
        const f64 a = c.aimAngle + p.offsets[n];
        SpawnShot(SHOT_SPARK, sx, sy, p.speed * std::cos(a), p.speed * std::sin(a), 0, 0);
    }
}

// The open eye in the flower special: no shots, the lid half open and then open, gone after 420.
void RunFlowerEye(FearCore& c) {
    const f64 t = c.openTicks;
    if (t <= 240) {
        c.lidFrame = 3;
    } else if (t <= 244) {
        c.lidFrame = 4;
    } else if (t <= 420) {
        c.lidFrame = 5;
    } else {
        EndCore(c);
    }
}

void RunOpen(FearCore& c) {
    c.openTicks += 60 * Dt();
    if (g_finalBossPhase == FLOWER_PHASE) {
        RunFlowerEye(c);
        return;
    }
    // Looked up on each update, so a phase change while the eye is open switches the pattern at
    // once and keeps openTicks and shotsFired.
    const FirePattern& p = PatternOf(g_finalBossPhase);
    const f64 t = c.openTicks;
    if (p.volleyCount > 0 && t > 80 && t <= 120) c.charged = 1;
    for (int n = 0; n < p.volleyCount; ++n) {
        const Volley& v = p.volleys[n];
        // shotsFired stops a volley from repeating on later frames of its interval. With
        // FOUR_SHOT, the first frame past 120 fires and raises it to 1, so volley 1 is skipped
        // until 140, after which volley 2 is due.
        if (!(v.from < t && t <= v.to) || c.shotsFired >= n + 1) continue;
        Fire(c, p);
        c.shotsFired += 1;
        if (n + 1 == p.volleyCount) c.charged = 0;
    }
    if (t > p.closeAfter) c.coreState = CORE_CLOSING;
    if (p.moves) Drift(c);
}

void RunOpening(FearCore& c) {
    if (g_finalBossPhase == FLOWER_PHASE) {
        c.lidFrame = 3;
        if (c.stateTicks > 40) {
            c.coreState = CORE_OPEN;
            c.stateTicks = 0;
        }
        return;
    }
    const f64 t = c.stateTicks;
    if (t <= 5) {
        c.lidFrame = 1;
    } else if (t <= 10) {
        c.lidFrame = 2;
    } else if (t <= 15) {
        c.lidFrame = 3;
    } else if (t <= 20) {
        c.lidFrame = 4;
    } else {
        c.coreState = CORE_OPEN;
        // Must return to 0 here: stateTicks stands still while the eye is open, so closing, or a
        // hit taken while open, then starts its count from zero.
        c.stateTicks = 0;
        c.lidFrame = 5;
    }
}

// The real eye that was hit flashes the backdrop for its first 16 ticks (30 on the boss's defeat).
void RunHit(FearCore& c) {
    const f64 t = c.stateTicks;
    if (t <= 40) {
        const f64 flashTicks = g_bossDefeated ? 30 : 16;
        g_backdropKind = i32(t) % 4 < 2 && t < flashTicks ? FLASH_BACKDROP : BATTLE_BACKDROP;
        return;
    }
    EndCore(c);
    g_backdropKind = BATTLE_BACKDROP;
}

void RunClosing(FearCore& c) {
    const f64 t = c.stateTicks;
    if (t <= 5) {
        c.lidFrame = 4;
    } else if (t <= 10) {
        c.lidFrame = 3;
    } else if (t <= 15) {
        c.lidFrame = 2;
    } else if (t <= 20) {
        c.lidFrame = 1;
    } else {
        EndCore(c);
    }
}

} // namespace

FearCore::FearCore(i32 centreX, i32 centreY, ContactKind kind, i32 slot, u8, i32 eyeVariant)
    : variant(eyeVariant == 1 ? 1 : 0) {
    contactKind = kind;
    spawnSlot = slot;
    formId = 0;
    score = 0;
    hp = 0;
    lastHitter = -99;
    w = 2 * HALF_W;
    h = 2 * HALF_H;
    x = prevX = centreX - HALF_W;
    y = prevY = centreY - HALF_H;
    contactDamage = 0;
}

void FearCore::Update() {
    // Order matters: with both flags at 1 a decoy ends up vanishing, so only the real eye enters
    // RunHit and writes the backdrop.
    if (g_bossDefeated == 1) coreState = CORE_HIT;
    if (g_fearCoreHit == 1 && variant == 0) coreState = CORE_VANISHING;
    heroDx = AimOffset(g_playerCenterX - (x + HALF_W));
    heroDy = AimOffset(g_playerCenterY - (y + HALF_H));
    aimAngle = std::atan2(heroDy, heroDx);
    if (g_finalBossPhase == FLOWER_PHASE) {
        pupilX = pupilY = 0;
    } else {
        // The pupil leans 4 pixels along the aim: a hero straight to the right gives (4, 0).
        pupilX = 4 * std::cos(aimAngle);
        pupilY = 4 * std::sin(aimAngle);
    }
    animTicks += 60 * Dt();
    if (coreState != CORE_OPEN) {
        velX = velY = 0;
        charged = 0;
        stateTicks += 60 * Dt();
    }
    switch (coreState) {
    case CORE_OPEN: RunOpen(*this); break;
    case CORE_OPENING: RunOpening(*this); break;
    case CORE_HIT: RunHit(*this); break;
    case CORE_VANISHING:
        if (stateTicks > 40) EndCore(*this);
        break;
    case CORE_CLOSING: RunClosing(*this); break;
    default: break;
    }
    x += velX * Dt();
    y += velY * Dt();
}

HitResult FearCore::TakeHit(i32, HitSource source) {
    // Only an open eye accepts a hit, and the hit changes its state, so one eye cannot lower the
    // shared count twice.
    if (source == SOURCE_ENEMY_SHOT || coreState != CORE_OPEN || g_finalBossPhase == FLOWER_PHASE)
        return HIT_IGNORED;
    if (variant == 0) {
        coreState = CORE_VANISHING;
        Play(SND_BOOM_B);
        return HIT_IGNORED;
    }
    g_fearCoreHitsLeft -= 1;
    g_fearCoreHit = 1;
    coreState = CORE_HIT;
    Play(SND_STG_09);
    Play(SND_DOWN);
    StartScreenShake(2, 12);
    if (g_fearCoreHitsLeft <= 0) {
        g_bossDefeated = 1;
        PlayMusic(MUSIC_NONE);
        Play(SND_STG_15);
    }
    return HIT_DESTROYED;
}

void FearCore::Draw() {
    const bool leaving = coreState == CORE_HIT || coreState == CORE_VANISHING;
    // Hidden on ticks 0 and 1 of every four, the same ticks on which RunHit shows the flash
    // backdrop.
    if (leaving && i32(stateTicks) % 4 < 2) return;
    const bool flowerFlicker = coreState == CORE_OPENING || (coreState == CORE_OPEN && openTicks > 380);
    if (g_finalBossPhase == FLOWER_PHASE && g_framePhase == 0 && flowerFlicker) return;
    const i32 ix = i32(x), iy = i32(y);
    DrawFearSocket(ix - 24, iy - 12);
    // The pupil is rounded from the real position, not from the truncated corner.
    DrawFearPupil(i32(x + pupilX + 0.5), i32(y + pupilY + 0.5), i32(animTicks) % 8 / 2, charged == 1);
    // Lid pictures count the other way: lidFrame 5 gives 0, open, and 2 gives 3; 1 or a value out
    // of range gives 4, shut.
    const i32 k = lidFrame >= 2 && lidFrame <= 5 ? 5 - lidFrame : 4;
    DrawFearLid(ix - 24, iy - 12, k);
}
