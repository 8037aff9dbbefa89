// The patterns of the last boss's rings: circles that grow, spin and move (and for two of them burst
// or summon), trails of flames placed one every 8 ticks, and launches of shots.
#include <cmath>

#include "bosses/heart_rings.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/map_objects.h"
#include "world/pickup_list.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

namespace {

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

f64 Dt() {
    return g_frameSeconds;
}

// What a circle does besides spinning.
enum CircleExtra : i32 {
    CIRCLE_STILL,
    CIRCLE_WIDENS, // at full spin the radius grows by 100 px/s (ringVar[4])
    CIRCLE_CLOSES, // at full spin the radius shrinks by 60 px/s (ringVar[4])
    CIRCLE_AIMED,  // above 3 rad/s the centre travels by (ringVar[4], ringVar[5]) px/s
    CIRCLE_BURSTS, // the wind flame's burst: spins up to 100 ticks, then down to rest
    CIRCLE_TRAVELS // at full spin the centre travels sideways by ringVar[4] px/s
};

struct CircleRow {
    f64 accel, limit; // rad/s^2, rad/s
    f64 radius;
    CircleExtra extra;
    f64 fadeAfter; // ticks; 0: never fades by itself
};

// clang-format off
constexpr CircleRow SMALL_FAST  = {3,   6,   80,  CIRCLE_STILL,   120};
constexpr CircleRow MIDDLE      = {2.3, 3.5, 160, CIRCLE_STILL,   180};
constexpr CircleRow LARGE_SLOW  = {1.6, 1.0, 240, CIRCLE_STILL,   240};
constexpr CircleRow WIDENING    = {0.7, 0.7, 80,  CIRCLE_WIDENS,  180};
constexpr CircleRow CLOSING     = {0.7, 0.7, 240, CIRCLE_CLOSES,  180};
constexpr CircleRow AIMED       = {3,   6,   80,  CIRCLE_AIMED,   180};
constexpr CircleRow BURST       = {9,   15,  80,  CIRCLE_BURSTS,  0};
constexpr CircleRow TRAVELLING  = {15,  9,   80,  CIRCLE_TRAVELS, 0};
// clang-format on

int Index(i32 ring) {
    return ring - 1;
}

// The angle of part i.
f64 PartAngle(const FearRings& r, int k, int i) {
    return RING_PART_SPACING * i + r.ringVar[k][2];
}

// One pass of a circle: the kinds by age, the spin with its clamp, the extra motion, the parts on
// the circle, and the fading once the circle has run its course.
void RunCircle(FearRings& r, i32 ring, const CircleRow& row) {
    const int k = Index(ring);
    const f64 t = r.ringTicks[k], dt = Dt();
    f64* v = r.ringVar[k];
    const i32 kind = t < 5    ? RING_PART_FLAME_1
                     : t < 10 ? RING_PART_FLAME_2
                     : t < 15 ? RING_PART_FLAME_3
                              : RING_PART_FLAME_4;
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        r.partKind[k][i] = kind;
        if (row.extra == CIRCLE_BURSTS && t >= 150) r.partKind[k][i] = RING_PART_BALL;
        if (row.extra == CIRCLE_BURSTS && t >= 200) r.partActive[k][i] = 0;
    }
    if (t > 20) {
        if (row.extra == CIRCLE_BURSTS) {
            v[3] += (t < 100 ? 9 : -24) * dt;
            if (v[3] > row.limit) v[3] = row.limit;
            if (v[3] < 0) v[3] = 0;
        } else {
            v[3] += row.accel * dt;
            if (v[3] > row.limit) v[3] = row.limit;
        }
        const bool grows = ring == RING_FIREBALL || ring == RING_FLAME;
        v[2] += grows ? dt * v[3] : -dt * v[3];
    }
    f64 radius = row.radius;
    const bool fullSpin = v[3] == row.limit;
    switch (row.extra) {
    case CIRCLE_WIDENS:
        if (fullSpin) v[4] += 100 * dt;
        radius = 80 + v[4];
        break;
    case CIRCLE_CLOSES:
        if (fullSpin) v[4] += 60 * dt;
        radius = 240 - v[4];
        break;
    case CIRCLE_AIMED:
        if (v[3] > 3) {
            v[0] += dt * v[4];
            v[1] += dt * v[5];
        }
        break;
    case CIRCLE_TRAVELS:
        if (fullSpin) v[0] += dt * v[4];
        break;
    default: break;
    }
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        const f64 a = PartAngle(r, k, i);
        r.partX[k][i] = v[0] + radius * std::cos(a);
        r.partY[k][i] = v[1] + radius * std::sin(a);
    }
    if (row.fadeAfter > 0 && t > row.fadeAfter) r.ringFading[k] = 1;
}

// The arches of the flame and summon trails, by slot.
constexpr f64 ARCH[RING_PART_COUNT] = {0, 1, 1.75, 2.25, 2.5, 2.25, 1.75, 1};

// One pass of a trail: at most one flame placed, every 8 ticks, in the next of the eight slots;
// then each flame's look by its age, which goes out 55 ticks after it was placed.
void RunTrail(FearRings& r, i32 ring) {
    const int k = Index(ring);
    const f64 t = r.ringTicks[k];
    f64* v = r.ringVar[k];
    if (r.ringStep[k] <= t / 8) {
        const int j = int(v[5]);
        const f64 step = r.ringStep[k];
        r.partActive[k][j] = 1;
        r.partKind[k][j] = RING_PART_FLAME_1;
        r.partX[k][j] = step * v[2] + v[0];
        const bool line = ring == RING_FIREBALL || ring == RING_WIND_FLAME;
        r.partY[k][j] = line ? step * v[3] + v[1] : v[1] + ARCH[j] * v[3];
        if (0 < r.partX[k][j] && r.partX[k][j] < 639 && 0 < r.partY[k][j] && r.partY[k][j] < 479)
            Play(SND_FIRE);
        r.ringStep[k] += 1;
        v[5] += 1;
        if (v[5] >= RING_PART_COUNT) v[5] = 0;
    }
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        const i32 a = i32(t - 8 * i) % 64;
        if (a < 5) {
            r.partKind[k][i] = RING_PART_FLAME_1;
        } else if (a < 10) {
            r.partKind[k][i] = RING_PART_FLAME_2;
        } else if (a < 15) {
            r.partKind[k][i] = RING_PART_FLAME_3;
        } else if (a < 40) {
            r.partKind[k][i] = RING_PART_FLAME_4;
        } else if (a < 45) {
            r.partKind[k][i] = RING_PART_FLAME_3;
        } else if (a < 50) {
            r.partKind[k][i] = RING_PART_FLAME_2;
        } else if (a < 55) {
            r.partKind[k][i] = RING_PART_FLAME_1;
        } else {
            // Out from 55 on, up to the slot's next flame: a long frame may jump the five ticks
            // after 55, and a flame left burning then would stay until its slot is used again.
            r.partActive[k][i] = 0;
        }
    }
}

// Fireball 5: from the first pass on, one fireball every 15 ticks thrown straight up, each 96 px
// further along the row.
void RunFireballRain(FearRings& r) {
    const int k = Index(RING_FIREBALL);
    const f64* v = r.ringVar[k];
    if (r.ringStep[k] > r.ringTicks[k] / 15) return;
    SpawnShot(SHOT_FEAR_FIREBALL, i32(r.ringStep[k] * v[2] + v[0]), i32(v[1]), 0, -300, 0, 0);
    r.ringStep[k] += 1;
}

// Flame 5: the four balls thrown at the hero at 120, 140, 160 and 180 ticks, part 0 first.
void RunThrownBalls(FearRings& r) {
    const int k = Index(RING_FLAME);
    const f64 t = r.ringTicks[k];
    const i32 step = r.ringStep[k];
    int p = -1;
    if (t > 180 && step < 4) {
        p = 3;
    } else if (t > 160 && step < 3) {
        p = 2;
    } else if (t > 140 && step < 2) {
        p = 1;
    } else if (t > 120 && step < 1) {
        p = 0;
    }
    if (p < 0) return;
    f64* v = r.ringVar[k];
    v[0] = AimOffset(g_playerCenterX - r.partX[k][p]);
    v[1] = AimOffset(g_playerCenterY - r.partY[k][p]);
    const f64 a = std::atan2(v[1], v[0]);
    SpawnShot(SHOT_FEAR_FLAME, i32(r.partX[k][p]), i32(r.partY[k][p]), 330 * std::cos(a), 330 * std::sin(a),
              0, 0);
    r.partActive[k][p] = 0;
    r.ringStep[k] += 1;
}

// Wind flame 5 after its circle: at 200 ticks the eight balls fly out along the spokes, once.
void RunBurst(FearRings& r) {
    const int k = Index(RING_WIND_FLAME);
    if (r.ringTicks[k] < 200 || r.ringStep[k] != 0) return;
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        const f64 a = PartAngle(r, k, i);
        SpawnShot(SHOT_FEAR_WIND_FLAME, i32(r.partX[k][i]), i32(r.partY[k][i]), 280 * std::cos(a),
                  280 * std::sin(a), 0, 0);
    }
    Play(SND_WIND1);
    r.ringStep[k] += 1;
}

// Wind flame 6: four gusts about 5 ticks apart from the edge on the hero's far side.
void RunGusts(FearRings& r) {
    const int k = Index(RING_WIND_FLAME);
    const f64 t = r.ringTicks[k];
    const i32 step = r.ringStep[k];
    const bool fires =
        (t > 20 && step < 4) || (t > 15 && step < 3) || (t > 10 && step < 2) || (t > 5 && step < 1);
    if (!fires) return;
    const i32 vy = RandomRange(80, 160);
    const i32 vx = RandomRange(100, 140);
    const i32 y = RandomRange(96, 160);
    if (r.ringVar[k][0] == 0) {
        SpawnShot(SHOT_FEAR_WIND_FLAME, 0, y, vx, vy, 0, 0);
    } else {
        SpawnShot(SHOT_FEAR_WIND_FLAME, 640, y, -vx, vy, 0, 0);
    }
    r.ringStep[k] += 1;
}

// Summon 5 after its circle: three summons at its centre, then the fading.
void RunSummons(FearRings& r) {
    const int k = Index(RING_SUMMON);
    const f64 t = r.ringTicks[k];
    const i32 step = r.ringStep[k];
    if (t > 270) {
        r.ringFading[k] = 1;
        return;
    }
    const bool summons = (t > 190 && step == 2) || (t > 145 && step == 1) || (t > 100 && step == 0);
    if (!summons) return;
    r.ringStep[k] += 1;
    const f64* v = r.ringVar[k];
    SpawnEffect(EFFECT_PUFF, i32(v[0]), i32(v[1]));
    Play(SND_RPG_05);
    const i32 roll = RandomRange(0, 99);
    // A heart comes more often with each summon: above 97, 95, 93.
    const i32 heartAbove = 99 - 2 * r.ringStep[k];
    if (roll > heartAbove) {
        SpawnPickup(OBJ_HEART, i32(v[0]), i32(v[1]), 0, -200);
    } else {
        SpawnActor(i32(v[0]), i32(v[1]), OBJ_SUMMONED_DEVIL_KID, v[4] <= 0 ? 1 : 0);
    }
}

void Tick(FearRings& r, i32 ring) {
    r.ringTicks[Index(ring)] += 60 * Dt();
}

} // namespace

void UpdateFireballRing(FearRings& r) {
    Tick(r, RING_FIREBALL);
    switch (r.ringLevel[Index(RING_FIREBALL)]) {
    case 1: RunCircle(r, RING_FIREBALL, SMALL_FAST); break;
    case 2: RunCircle(r, RING_FIREBALL, MIDDLE); break;
    case 3: RunCircle(r, RING_FIREBALL, LARGE_SLOW); break;
    case 4: RunTrail(r, RING_FIREBALL); break;
    case 5: RunFireballRain(r); break;
    default: break;
    }
}

void UpdateFlameRing(FearRings& r) {
    Tick(r, RING_FLAME);
    switch (r.ringLevel[Index(RING_FLAME)]) {
    case 1: RunCircle(r, RING_FLAME, WIDENING); break;
    case 2: RunCircle(r, RING_FLAME, CLOSING); break;
    case 3: RunCircle(r, RING_FLAME, AIMED); break;
    case 4: RunTrail(r, RING_FLAME); break;
    case 5: RunThrownBalls(r); break;
    default: break;
    }
}

void UpdateWindFlameRing(FearRings& r) {
    Tick(r, RING_WIND_FLAME);
    switch (r.ringLevel[Index(RING_WIND_FLAME)]) {
    case 1: RunCircle(r, RING_WIND_FLAME, SMALL_FAST); break;
    case 2: RunCircle(r, RING_WIND_FLAME, MIDDLE); break;
    case 3: RunCircle(r, RING_WIND_FLAME, LARGE_SLOW); break;
    case 4: RunTrail(r, RING_WIND_FLAME); break;
    case 5:
        RunCircle(r, RING_WIND_FLAME, BURST);
        RunBurst(r);
        break;
    case 6: RunGusts(r); break;
    default: break;
    }
}

void UpdateSummonRing(FearRings& r) {
    Tick(r, RING_SUMMON);
    switch (r.ringLevel[Index(RING_SUMMON)]) {
    case 1: RunCircle(r, RING_SUMMON, WIDENING); break;
    case 2: RunCircle(r, RING_SUMMON, CLOSING); break;
    case 3: RunCircle(r, RING_SUMMON, AIMED); break;
    case 4: RunTrail(r, RING_SUMMON); break;
    case 5:
        RunCircle(r, RING_SUMMON, TRAVELLING);
        RunSummons(r);
        break;
    default: break;
    }
}
