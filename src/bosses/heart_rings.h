// The four attack rings of the last boss, eight parts each: their data, the clear, the starters
// that set every pattern up, the patterns run once per logic pass, the parts' contact damage and
// their drawing. The rings live inside the boss's controller; nothing is allocated.
#pragma once
#include "platform/types.h"

// The rings (ring r at array index r - 1); RING_ALL only for ClearRing.
enum FearRingId : i32 {
    RING_FIREBALL = 1,
    RING_FLAME = 2,
    RING_WIND_FLAME = 3,
    RING_SUMMON = 4,
    RING_ALL = 5,
};

// A part's look and size: flames growing through three sizes to the full flame, and the ball.
enum RingPartKind : i32 {
    RING_PART_NONE = 0,
    RING_PART_FLAME_1 = 1, // 8 x 48
    RING_PART_FLAME_2 = 2, // 16 x 48
    RING_PART_FLAME_3 = 3, // 24 x 48
    RING_PART_FLAME_4 = 4, // 32 x 48, two frames; hurts
    RING_PART_BALL = 5,    // 32 x 32, four frames; hurts
};

constexpr int FEAR_RING_COUNT = 4;
// The parts of a circle stand this far apart, in rad: the decimal, not the exact quarter of pi.
constexpr f64 RING_PART_SPACING = 0.7854;

// An offset toward the hero used for an aim: exactly 0 becomes 0.00001, so that the aim has a side.
inline f64 AimOffset(f64 v) {
    return v == 0 ? 0.00001 : v;
}

constexpr int RING_PART_COUNT = 8;
constexpr int RING_VAR_COUNT = 32;

// The ring fields. ringVar holds a pattern's variables (centre, angle, spin, steps, slots...); the
// meaning of each index depends on the ring and its level.
struct FearRings {
    u8 partActive[FEAR_RING_COUNT][RING_PART_COUNT]; // the part is drawn and tested for contact
    i32 partKind[FEAR_RING_COUNT][RING_PART_COUNT];  // RingPartKind
    f64 partX[FEAR_RING_COUNT][RING_PART_COUNT];     // centre, world pixels
    f64 partY[FEAR_RING_COUNT][RING_PART_COUNT];
    i32 ringLevel[FEAR_RING_COUNT]; // the running pattern, 0 idle; only the starters change it
    f64 ringTicks[FEAR_RING_COUNT]; // ticks since the last start, counted at every level
    i32 ringStep[FEAR_RING_COUNT];  // parts placed, shots fired or summons made by the pattern
    f64 ringVar[FEAR_RING_COUNT][RING_VAR_COUNT];
    u8 ringFading[FEAR_RING_COUNT]; // a circle has run its course: its full flames blink
};

// Clears ring 1 to 4, or all four for RING_ALL; any other value clears nothing. A cleared part is
// inactive, of kind none, at (-32, -32).
void ClearRing(FearRings& r, i32 ring);

// Each starter clears its ring, stores the level and sets the level's pattern up; level 0 stops
// the ring, and a level without a set-up is stored with nothing else. Levels in use: fireball 1 to
// 5, flame 1 to 5, wind flame 1 to 6, summon 1 to 5.
void StartFireballRing(FearRings& r, i32 level);
void StartFlameRing(FearRings& r, i32 level);
void StartWindFlameRing(FearRings& r, i32 level);
void StartSummonRing(FearRings& r, i32 level);

// One logic pass of a ring: its clock, then its level's pattern (circles, trails, launches).
void UpdateFireballRing(FearRings& r);
void UpdateFlameRing(FearRings& r);
void UpdateWindFlameRing(FearRings& r);
void UpdateSummonRing(FearRings& r);

// Whether the 28 x 28 contact square centred at (cx, cy) touches the hero's box: a corner of either
// inside the other, edges included.
bool RingPartTouchesHero(f64 cx, f64 cy);
// Every full flame and ball touching the hero hurts him by 1, pushed away from the part; parts are
// taken by index, and within an index by ring.
void HurtPlayerOnRingContact(const FearRings& r);
// Draws every active part from the shot sheet, rings 3 and 4 from the rows 48 px lower.
void DrawRingParts(const FearRings& r);
