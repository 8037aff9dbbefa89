/*
 * Runs the final battle as a scheduler. Each Update advances the four rings, recounts what is
 * running, chooses, starts or ends a special and steps it, and only then lets rings and core
 * patterns start or stop. activeCount and pendingSpecial tie these together: a pending special
 * blocks new starts, the running attacks end by their own clocks, and the special begins once the
 * count is 0. The hits left, a global, pick the patterns, the specials and how much may run at
 * once. When g_bossDefeated is set, the defeat show replaces all of this in both Update and Draw.
 */
#include "bosses/heart_of_fear.h"

#include <cmath>
#include <cstdlib>

#include "flow/stage_flow.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "world/map_objects.h"
#include "world/shot_ring.h"

namespace {

constexpr u32 BATTLE_BACKDROP = 25;
constexpr u32 BATTLE_OVERLAY = 8;
constexpr u32 DARK_BACKDROP = 0;
constexpr u32 DARK_OVERLAY = 7;
constexpr int SPOT_TRIES = 40;

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

f64 Dt() {
    return g_frameSeconds;
}

void SetBattleBackdrop() {
    g_backdropKind = BATTLE_BACKDROP;
    g_overlayKind = BATTLE_OVERLAY;
}

// --- The ring schedule ---------------------------------------------------------------------------

// How a ring is started and stopped: its wait, the pushes back when it may not start, the level
// drawn, and its stop time by level.
struct RingSchedule {
    i32 ring;
    void (*start)(FearRings&, i32);
    f64 wait;
    i32 retryLo, retryHi;
    i32 (*drawLevel)();
    f64 stopAfter[7]; // by level; a level without one stops at once
};

// Each test in turn: RandomRange(0, his[n]) = 0 gives level n + 1; when none holds, the last.
i32 DrawChain(const i32* his, int count) {
    // With {6, 5, 4, 2} the first three levels get 1/7 each, since 6/7 * 1/6 and 5/7 * 1/5 are 1/7
    // again; level 4 gets 4/7 * 1/3 = 4/21 and level 5 the remaining 8/21. The count must match
    // the table's length.
    for (int n = 0; n < count; ++n)
        if (RandomRange(0, his[n]) == 0) return n + 1;
    return count + 1;
}

i32 DrawFireballLevel() {
    static const i32 HIS[] = {6, 5, 4, 2};
    return DrawChain(HIS, 4);
}

i32 DrawFlameLevel() {
    static const i32 HIS[] = {5, 4, 3, 2};
    return DrawChain(HIS, 4);
}

i32 DrawWindFlameLevel() {
    static const i32 HIS[] = {6, 5, 4, 2, 1};
    return DrawChain(HIS, 5);
}

// The summons come five times in six while the hero has no body, one time in four with one.
i32 DrawSummonLevel() {
    const i32 r = RandomRange(0, 5);
    if (r < 5 && g_playerForm == 0) return 5;
    const i32 q = RandomRange(0, 3);
    if (q == 0 && g_playerForm != 0) return 5;
    static const i32 HIS[] = {3, 2, 1};
    // The chain gives levels 1 to 4 equal shares of what is left: 1/24 each without a body, 3/16
    // each with one.
    return DrawChain(HIS, 3);
}

// clang-format off
const RingSchedule RING_SCHEDULES[FEAR_RING_COUNT] = {
    {RING_FIREBALL,   StartFireballRing,  146, 30, 180, DrawFireballLevel,  {0, 180, 240, 300, 200, 240, 0}},
    {RING_FLAME,      StartFlameRing,     130, 40, 200, DrawFlameLevel,     {0, 240, 240, 240, 250, 260, 0}},
    {RING_WIND_FLAME, StartWindFlameRing, 95,  40, 180, DrawWindFlameLevel, {0, 180, 240, 300, 200, 260, 100}},
    {RING_SUMMON,     StartSummonRing,    158, 40, 120, DrawSummonLevel,    {0, 240, 240, 240, 250, 330, 0}},
};
// clang-format on

// Rings and core patterns may start only while no special is pending or running, and while fewer
// than two run (three once 7 or fewer hits are left).
bool StartAllowed(const HeartOfFear& h) {
    // This is what makes room for a special: nothing new starts while one is pending, so
    // activeCount falls to 0 as the running attacks stop. The value stays set during the special,
    // which keeps rings and cores out until it ends.
    if (h.pendingSpecial != 0) return false;
    const i32 most = g_fearCoreHitsLeft > 7 ? 2 : 3;
    return h.activeCount < most;
}

void ScheduleRing(HeartOfFear& h, const RingSchedule& s) {
    const int k = s.ring - 1;
    const i32 level = h.rings.ringLevel[k];
    const f64 t = h.rings.ringTicks[k];
    if (level == 0) {
        if (t <= s.wait) return;
        if (StartAllowed(h)) {
            s.start(h.rings, s.drawLevel());
            // The count was taken once, earlier in this Update. Raising it here makes the rings
            // and the cores scheduled after this one respect the limit in the same pass.
            h.activeCount += 1;
        } else {
            // The clock is set back, not restarted. A fireball ring refused at 147 goes back to
            // between -33 and 117, so it asks again some 30 to 180 ticks later.
            h.rings.ringTicks[k] -= RandomRange(s.retryLo, s.retryHi);
        }
        return;
    }
    const f64 stop = level >= 1 && level <= 6 ? s.stopAfter[level] : 0;
    // Level 0 only clears the ring and its clock, so the wait begins anew. activeCount is not
    // lowered here; the place becomes free at the next Update's recount.
    if (t > stop) s.start(h.rings, 0);
}

// The core pattern drawn by the hits left.
i32 DrawCorePattern() {
    // Within each band the nested draws give equal odds. At 8 to 10 hits, pattern 2 gets 1/4,
    // pattern 3 gets 3/4 * 1/3 = 1/4, and 4 and 7 share the last half. Pattern 5 comes only at 3
    // or fewer.
    const i32 left = g_fearCoreHitsLeft;
    if (left >= 11) {
        if (RandomRange(0, 2) == 0) return 1;
        return RandomRange(0, 1) == 0 ? 2 : 3;
    }
    if (left >= 8) {
        if (RandomRange(0, 3) == 0) return 2;
        if (RandomRange(0, 2) == 0) return 3;
        return RandomRange(0, 1) == 0 ? 4 : 7;
    }
    if (left >= 4) {
        if (RandomRange(0, 3) == 0) return 2;
        if (RandomRange(0, 2) == 0) return 4;
        return RandomRange(0, 1) == 0 ? 6 : 7;
    }
    if (RandomRange(0, 2) == 0) return 5;
    return RandomRange(0, 1) == 0 ? 6 : 7;
}

void ScheduleCores(HeartOfFear& h) {
    // One clock serves both phases, because PlaceCores zeroes it at the start and at the end of a
    // pattern: over 200 ticks of rest, then 320 of running, or 360 for pattern 5.
    h.coreTicks += 60 * Dt();
    if (h.corePattern == 0) {
        if (h.coreTicks <= 200) return;
        if (StartAllowed(h)) {
            PlaceCores(h, DrawCorePattern());
            h.activeCount += 1;
        } else {
            h.coreTicks -= RandomRange(10, 80);
        }
        return;
    }
    const f64 stop = h.corePattern == 5 ? 360 : 320;
    if (h.coreTicks > stop) PlaceCores(h, 0);
}

// --- Choosing, starting and ending the specials --------------------------------------------------

void ChooseSpecial(HeartOfFear& h) {
    // Nothing is chosen above 7 hits. The first choice in each band is fixed and comes without a
    // wait; the flags make it happen once. Later ones need the special clock past 1400 or 1700,
    // and in the low band the depth special gets 1/2 and the other three 1/6 each.
    if (h.special != 0 || h.pendingSpecial != 0) return;
    const i32 left = g_fearCoreHitsLeft;
    if (left <= 3) {
        if (!h.lowSpecialDone) {
            h.lowSpecialDone = 1;
            h.specialTicks = 0;
            h.pendingSpecial = FEAR_SPECIAL_DEPTH;
        } else if (h.specialTicks > 1700) {
            h.specialTicks = 0;
            if (RandomRange(0, 1) == 0) {
                h.pendingSpecial = FEAR_SPECIAL_DEPTH;
            } else if (RandomRange(0, 2) == 0) {
                h.pendingSpecial = FEAR_SPECIAL_DECOYS;
            } else {
                h.pendingSpecial = RandomRange(0, 1) == 0 ? FEAR_SPECIAL_DARKNESS : FEAR_SPECIAL_FLOWER;
            }
        }
    } else if (left <= 7) {
        if (!h.midSpecialDone) {
            h.midSpecialDone = 1;
            h.specialTicks = 0;
            h.pendingSpecial = FEAR_SPECIAL_FLOWER;
        } else if (h.specialTicks > 1400) {
            h.specialTicks = 0;
            if (RandomRange(0, 2) == 0) {
                h.pendingSpecial = FEAR_SPECIAL_DECOYS;
            } else {
                h.pendingSpecial = RandomRange(0, 1) == 0 ? FEAR_SPECIAL_DARKNESS : FEAR_SPECIAL_FLOWER;
            }
        }
    }
}

// A special begins on a frame on which nothing runs (also with none pending: the special clock
// then only counts time during which something ran); a running one ends after its length.
void StartOrEndSpecial(HeartOfFear& h) {
    if (h.special == 0 && h.activeCount == 0) {
        h.specialTicks = 0;
        h.special = h.pendingSpecial;
        g_finalBattlePhase = 0;
        h.faceLift = 0;
        // The specials rely on these zeros: a countdown of 0 falls below 0 on the first pass and
        // so is due at once, and the flower's stage must begin at 0.
        for (f64& v : h.specialVar) v = 0;
        ClearDepthObjects(h);
        g_finalBattleSprite = 0;
        return;
    }
    if (h.special < 1 || h.special >= FEAR_SPECIAL_COUNT) return;
    if (h.specialTicks <= FEAR_SPECIAL_TICKS[h.special]) return;
    const i32 ended = h.special;
    h.specialTicks = 0;
    h.special = 0;
    // Clearing this lifts the block in StartAllowed, so rings and cores whose waits are over can
    // start later in this same Update.
    h.pendingSpecial = 0;
    if (ended == FEAR_SPECIAL_DARKNESS || ended == FEAR_SPECIAL_DEPTH) SetBattleBackdrop();
    if (ended == FEAR_SPECIAL_DEPTH) {
        g_finalBattlePhase = 0;
        h.faceLift = 0;
    }
}

// Special 1: decoy eyes open at random spots every 25 to 55 ticks for the first 500.
void RunDecoys(HeartOfFear& h) {
    g_finalBossPhase = 2;
    f64& countdown = h.specialVar[0];
    countdown -= 60 * Dt();
    // The last 340 of the special's 840 ticks open no new eye.
    if (h.specialTicks >= 500 || countdown >= 0) return;
    countdown = RandomRange(25, 55);
    const i32 y = RandomRange(80, 400);
    const i32 x = RandomRange(40, 600);
    SpawnActor(x, y, OBJ_FEAR_CORE_V0, 1);
    Play(SND_BOOM_B);
}

// Special 2: the backdrop goes dark, flickering at both ends, and every 40 ticks a flame flies at
// the hero from a point more than 192 px away from him.
void RunDarkness(HeartOfFear& h) {
    const f64 t = h.specialTicks;
    // Within the first 30 ticks and after 710 the light follows a cycle of four ticks, two lit and
    // two dark. From 30 to 710 it stays dark, and past 740 it stays lit.
    const bool lit = t > 740 || ((t < 30 || t > 710) && i32(t) % 4 < 2);
    if (lit) {
        SetBattleBackdrop();
    } else {
        g_backdropKind = DARK_BACKDROP;
        g_overlayKind = DARK_OVERLAY;
    }
    f64& countdown = h.specialVar[0];
    countdown -= 60 * Dt();
    // The countdown has been running since the start, so the first flame comes as soon as t passes
    // 47. The 370 ticks after 470 bring none.
    if (!(47 < t && t < 470) || countdown >= 0) return;
    countdown = 40;
    i32 px = 0, py = 0;
    for (int tries = 0; tries < SPOT_TRIES; ++tries) {
        px = RandomRange(0, 639);
        py = RandomRange(0, 479);
        const f64 dx = px - g_playerCenterX, dy = py - g_playerCenterY;
        if (dx * dx + dy * dy > 36864) break;
    }
    f64 a = std::atan2(AimOffset(g_playerCenterY - py), AimOffset(g_playerCenterX - px));
    // Spreads the aim by up to 0.1 radian, about 6 degrees, to either side: a draw of 0 gives
    // -0.1, 10 gives 0 and 20 gives +0.1.
    a += RandomRange(0, 20) * 0.01 - 0.1;
    const ShotType type = RandomRange(0, 1) == 0 ? SHOT_FEAR_FLAME : SHOT_FEAR_WIND_FLAME;
    SpawnShot(type, px, py, 130 * std::cos(a), 130 * std::sin(a), 0, 0);
}

// Special 3: a decoy in the middle; the four rings form two double circles around (320, 200) that
// turn against each other, grow to full flames and burst into 32 shots.
void RunFlower(HeartOfFear& h) {
    g_finalBossPhase = 7;
    const f64 t = h.specialTicks;
    f64& stage = h.specialVar[0];
    f64& angle = h.specialVar[1];
    f64& spin = h.specialVar[2];
    FearRings& r = h.rings;
    if (t <= 40 && stage == 0) {
        stage = 1;
        SpawnActor(320, 200, OBJ_FEAR_CORE_V0, 1);
        Play(SND_BOOM_B);
    }
    if (40 < t && t <= 284 && stage == 1) {
        stage = 2;
        // The special borrows the rings' parts but leaves every ringLevel at 0. The rings
        // therefore do not count as running, and ScheduleRing, with the special still pending,
        // only sets their clocks back and does not clear the parts.
        ClearRing(r, RING_ALL);
        angle = 0;
        spin = 0;
        for (int k = 0; k < FEAR_RING_COUNT; ++k)
            for (int i = 0; i < RING_PART_COUNT; ++i) {
                r.partActive[k][i] = 1;
                r.partKind[k][i] = RING_PART_FLAME_1;
            }
    }
    if (40 < t && t <= 284 && stage == 2) {
        // The first placement comes on the frame of the set-up, at angle 0 unless the spin runs.
        if (t > 55) spin += 6 * Dt();
        // spin is a speed in radians per second that grows by 6 each second from tick 55. By tick
        // 284, 3.8 seconds later, it is near 23 and the circles have made about seven turns.
        angle += spin * Dt();
        // Of these four kinds only the last hurts in HurtPlayerOnRingContact, so the circles can
        // be touched until tick 55, just when they begin to turn.
        const i32 kind = t <= 45   ? RING_PART_FLAME_1
                         : t <= 50 ? RING_PART_FLAME_2
                         : t <= 55 ? RING_PART_FLAME_3
                                   : RING_PART_FLAME_4;
        struct Circle {
            f64 radius, offset, turn;
        };
        // 0.3927 is pi / 8, half the step between two parts. The two circles of a radius thus
        // interleave into 16 evenly spaced flames.
        const Circle CIRCLES[FEAR_RING_COUNT] = {{50, 0, 1}, {50, 0.3927, 1}, {80, 0, -1}, {80, 0.3927, -1}};
        for (int k = 0; k < FEAR_RING_COUNT; ++k)
            for (int i = 0; i < RING_PART_COUNT; ++i) {
                const f64 a = RING_PART_SPACING * i + CIRCLES[k].turn * angle + CIRCLES[k].offset;
                r.partX[k][i] = 320 + CIRCLES[k].radius * std::cos(a);
                r.partY[k][i] = 200 + CIRCLES[k].radius * std::sin(a);
                r.partKind[k][i] = kind;
            }
    }
    if (t > 284 && stage == 2) {
        stage = 3;
        ClearRing(r, RING_ALL);
        Play(SND_WIND1);
        struct Burst {
            ShotType type;
            f64 radius, speed, offset;
        };
        // The fast inner flames leave in 16 directions, and the slow outer ones are turned by a
        // further pi / 16 = 0.1963 into the gaps between them. The angles start from 0 and do not
        // continue the spin.
        const Burst BURSTS[4] = {{SHOT_FEAR_FLAME, 50, 140, 0},
                                 {SHOT_FEAR_FLAME, 50, 140, 0.3927},
                                 {SHOT_FEAR_WIND_FLAME, 80, 70, 0.1963},
                                 {SHOT_FEAR_WIND_FLAME, 80, 70, 0.3927 + 0.1963}};
        for (int i = 0; i < RING_PART_COUNT; ++i) {
            const f64 b = RING_PART_SPACING * i;
            for (const Burst& s : BURSTS) {
                const f64 c = b + s.offset;
                // Position and velocity use the same angle, so each shot flies straight out from
                // (320, 200).
                SpawnShot(s.type, i32(320 + s.radius * std::cos(c)), i32(200 + s.radius * std::sin(c)),
                          s.speed * std::cos(c), s.speed * std::sin(c), 0, 0);
            }
        }
    }
}

void RunSpecialStep(HeartOfFear& h) {
    switch (h.special) {
    case FEAR_SPECIAL_DECOYS: RunDecoys(h); break;
    case FEAR_SPECIAL_DARKNESS: RunDarkness(h); break;
    case FEAR_SPECIAL_FLOWER: RunFlower(h); break;
    case FEAR_SPECIAL_DEPTH: RunDepthSpecial(h); break;
    default: break;
    }
}

// --- PlaceCores ----------------------------------------------------------------------------------

struct SpotRange {
    i32 xlo, xhi, ylo, yhi;
};
constexpr SpotRange WHOLE = {64, 575, 112, 380};
// Pattern 2 puts eyes 120 px to either side, so x from 184 to 455 keeps all three within 64 to
// 575, the span of WHOLE.
constexpr SpotRange MIDDLE = {184, 455, 112, 380};
constexpr SpotRange BAND = {128, 511, 148, 220};
constexpr SpotRange UPPER = {128, 511, 118, 240};

// A spot more than 120 px from the hero's centre that passes the extra test, in at most 40 tries;
// the 40th stands when none passes. x is drawn before y.
template <class Extra> void SearchSpot(const SpotRange& range, Extra extra, i32& x, i32& y) {
    for (int tries = 0; tries < SPOT_TRIES; ++tries) {
        x = RandomRange(range.xlo, range.xhi);
        y = RandomRange(range.ylo, range.yhi);
        const f64 dx = x - g_playerCenterX, dy = y - g_playerCenterY;
        if (dx * dx + dy * dy > 14400 && extra(x, y)) return;
    }
}

void SearchSpot(const SpotRange& range, i32& x, i32& y) {
    SearchSpot(
        range, [](i32, i32) { return true; }, x, y);
}

void OpenEye(i32 x, i32 y, bool real) {
    SpawnActor(x, y, real ? OBJ_FEAR_CORE_V1 : OBJ_FEAR_CORE_V0, 1);
}

} // namespace

void PlaceCores(HeartOfFear& h, i32 pattern) {
    h.corePattern = pattern;
    h.coreTicks = 0;
    for (f64& v : h.coreVar) v = 0;
    g_fearCoreHit = 0;
    i32 x = 0, y = 0;
    switch (pattern) {
    case 1:
    case 4:
        // The phase is not the pattern's number: patterns 1, 2 and 7 share phase 2, and 3 and 6
        // share phase 3. corePattern is the value that tells them apart.
        g_finalBossPhase = pattern == 1 ? 2 : 4;
        SearchSpot(WHOLE, x, y);
        OpenEye(x, y, true);
        break;
    case 2: {
        g_finalBossPhase = 2;
        SearchSpot(
            MIDDLE, [](i32, i32 sy) { return std::abs(sy - g_playerCenterY) > 80; }, x, y);
        const i32 real = RandomRange(0, 2) == 0 ? 0 : RandomRange(0, 1) == 0 ? 1 : 2;
        OpenEye(x - 120, y, real == 0);
        OpenEye(x, y - 24, real == 1);
        OpenEye(x + 120, y, real == 2);
        break;
    }
    case 3:
    case 5:
        g_finalBossPhase = pattern;
        SearchSpot(BAND, x, y);
        OpenEye(x, y, true);
        break;
    case 6: {
        g_finalBossPhase = 3;
        SearchSpot(UPPER, x, y);
        OpenEye(x, y, true);
        // The second search overwrites y on each try, so the first height needs its own copy. For
        // a first height of 176 to 182 no y in UPPER is more than 64 px away; the try limit then
        // ends the search.
        const i32 firstY = y;
        SearchSpot(
            UPPER, [firstY](i32, i32 sy) { return std::abs(firstY - sy) > 64; }, x, y);
        OpenEye(x, y, false);
        break;
    }
    case 7: {
        g_finalBossPhase = 2;
        static const i32 CORNERS[4][2] = {{96, 128}, {544, 128}, {96, 368}, {544, 368}};
        const i32 real = RandomRange(0, 3);
        for (int n = 0; n < 4; ++n) OpenEye(CORNERS[n][0], CORNERS[n][1], n == real);
        break;
    }
    default: break;
    }
    for (f64& v : h.coreVar) v = 0;
}

void ClearDepthObjects(HeartOfFear& h) {
    for (int i = 0; i < DEPTH_OBJECT_COUNT; ++i) {
        g_depthActive[i] = 0;
        g_depthX[i] = g_depthY[i] = g_depthZ[i] = g_depthSpeed[i] = 0;
        h.depthVelX[i] = h.depthVelY[i] = h.depthVelZ[i] = 0;
        h.depthAccX[i] = h.depthAccY[i] = h.depthAccZ[i] = 0;
    }
}

// --- The face sheet ------------------------------------------------------------------------------

void DrawFearFaceFrame(i32 frame, i32 x, i32 y) {
    PictureSlot* sheet = &g_pictures[PIC_CHARSET_31];
    switch (frame) {
    case 0: DrawSpriteWorld(x, y, sheet, 0, 0, 352, 144); break;
    case 1: DrawSpriteWorld(x, y, sheet, 0, 160, 352, 304); break;
    case 2: DrawSpriteWorld(x, y, sheet, 0, 304, 352, 480); break;
    default: break;
    }
}

void DrawFearFace(i32 step, i32 x, i32 y) {
    static const i32 CYCLE[4] = {0, 1, 2, 1};
    // The added 4 keeps the index in range for a negative step: -1 % 4 is -1 in C++, which becomes
    // 3, frame B.
    const i32 frame = CYCLE[((step % 4) + 4) % 4];
    DrawFearFaceFrame(frame, x, frame == 2 ? y - 16 : y);
}

void DrawFearSocket(i32 x, i32 y) {
    DrawSpriteWorld(x, y, &g_pictures[PIC_CHARSET_31], 424, 0, 496, 56);
}

void DrawFearPupil(i32 x, i32 y, i32 frame, bool charged) {
    const i32 top = charged ? 332 : 292;
    DrawSpriteWorld(x, y, &g_pictures[PIC_CHARSET_31], 360 + 32 * frame, top, 384 + 32 * frame, top + 32);
}

void DrawFearLid(i32 x, i32 y, i32 k) {
    if (k < 0 || k > 4) k = 4;
    DrawSpriteWorld(x, y, &g_pictures[PIC_CHARSET_31], 352, 56 * k, 424, 56 * k + 56);
}

// --- The controller ------------------------------------------------------------------------------

HeartOfFear::HeartOfFear(i32 spawnX, i32 spawnY, ContactKind kind, i32 slot, u8) {
    contactKind = kind;
    spawnSlot = slot;
    formId = 0;
    score = 0;
    // TakeHit ignores each hit, so this value plays no part in the damage; the fight is measured
    // by g_fearCoreHitsLeft, set below.
    hp = 9999;
    lastHitter = -99;
    w = h = 1;
    contactDamage = 0;
    x = prevX = spawnX;
    y = prevY = spawnY + 31;
    ClearDepthObjects(*this);
    g_finalBattleSprite = 0;
    ClearRing(rings, RING_ALL);
    StartFireballRing(rings, 0);
    StartFlameRing(rings, 0);
    StartWindFlameRing(rings, 0);
    StartSummonRing(rings, 0);
    corePattern = 0;
    coreTicks = 0;
    g_fearCoreHitsLeft = FEAR_CORE_HITS;
    g_finalBossPhase = 0;
    g_finalBattlePhase = 0;
}

void HeartOfFear::Update() {
    if (g_bossDefeated == 1) {
        // The show ends the stage; the sweep of far actors must not take the controller first.
        g_defeatedBossSlot = spawnSlot;
        RunFearDefeatShow(*this);
        return;
    }
    UpdateFireballRing(rings);
    UpdateFlameRing(rings);
    UpdateWindFlameRing(rings);
    UpdateSummonRing(rings);
    // Rebuilt from the levels each time, so the increments made by the schedulers last only until
    // here.
    activeCount = corePattern != 0 ? 1 : 0;
    for (int k = 0; k < FEAR_RING_COUNT; ++k) activeCount += rings.ringLevel[k] != 0;
    specialTicks += 60 * Dt();
    ChooseSpecial(*this);
    StartOrEndSpecial(*this);
    RunSpecialStep(*this);
    // The order is a priority: when one place is free, the first due ring in the table takes it,
    // and the cores come last.
    for (const RingSchedule& s : RING_SCHEDULES) ScheduleRing(*this, s);
    ScheduleCores(*this);
    // Comes after the scheduling, so a ring stopped in this Update has no active parts left to
    // hurt the hero.
    HurtPlayerOnRingContact(rings);
}

HitResult HeartOfFear::TakeHit(i32, HitSource) {
    return HIT_IGNORED;
}

void HeartOfFear::Draw() {
    if (g_wipeInActive == 1) {
        DrawFearIntro(*this);
        return;
    }
    if (g_bossDefeated == 1) {
        DrawFearDefeatShow(*this);
        return;
    }
    const f64 t = specialTicks;
    // Before tick 40 and after 420 the face shows only in frame phase 1, so it flickers in and
    // out. Each cycle step lasts 8 ticks: t = 20 gives 20 / 8 = 2, frame C.
    if (special == FEAR_SPECIAL_FLOWER && t < 460 && (g_framePhase == 1 || (40 <= t && t <= 420))) {
        DrawFearFace(i32(t) % 32 / 8, 140, 112);
    } else if (special == FEAR_SPECIAL_DEPTH) {
        DrawDepthSpecialFace(*this);
    }
    DrawRingParts(rings);
}
