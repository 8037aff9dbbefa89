#include "bosses/heart_rings.h"

#include <cmath>

#include "hero/player_damage.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "flow/stage_flow.h"

namespace {

// Degrees to radians as the set-ups convert them.
constexpr f64 DEGREE = 0.0174;
constexpr int CENTRE_TRIES = 40;
constexpr f64 OFF_SCREEN = -32.0;
constexpr f64 CONTACT_HALF = 14;
// Rings 3 and 4 draw from the sheet rows this far below those of rings 1 and 2.
constexpr i32 LOWER_ROWS = 48;

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

int Index(i32 ring) {
    return ring - 1;
}

// Where a circle's centre is searched.
struct SearchRange {
    i32 xlo, xhi, ylo, yhi;
};
constexpr SearchRange SCREEN = {0, 639, 0, 479};
constexpr SearchRange WIDE = {-64, 703, -64, 543};

// When a centre is accepted, by its squared distance d2 from the hero's centre.
enum CentreTest : i32 {
    FAR_210,          // d2 > 44100
    FAR_290_NEAR_30,  // d2 > 84100 or d2 < 900
    FAR_370_NEAR_110, // d2 > 136900 or d2 < 12100
};

bool Accepted(CentreTest test, f64 d2) {
    switch (test) {
    case FAR_210: return d2 > 44100;
    case FAR_290_NEAR_30: return d2 > 84100 || d2 < 900;
    case FAR_370_NEAR_110: return d2 > 136900 || d2 < 12100;
    }
    return false;
}

void PlaceOnCircle(FearRings& r, int k, f64 radius) {
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        r.partX[k][i] = r.ringVar[k][0] + radius * std::cos(RING_PART_SPACING * i);
        r.partY[k][i] = r.ringVar[k][1] + radius * std::sin(RING_PART_SPACING * i);
    }
}

// The circle set-up: the sound, eight small flames, a centre searched at most 40 times (the 40th
// stands when none is accepted), the parts on the circle of the radius around it.
void SetUpCircle(FearRings& r, int k, f64 radius, const SearchRange& range, CentreTest test) {
    Play(SND_FIRE);
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        r.partActive[k][i] = 1;
        r.partKind[k][i] = RING_PART_FLAME_1;
    }
    for (int tries = 0; tries < CENTRE_TRIES; ++tries) {
        r.ringVar[k][0] = RandomRange(range.xlo, range.xhi);
        r.ringVar[k][1] = RandomRange(range.ylo, range.yhi);
        const f64 dx = r.ringVar[k][0] - g_playerCenterX, dy = r.ringVar[k][1] - g_playerCenterY;
        if (Accepted(test, dx * dx + dy * dy)) break;
    }
    PlaceOnCircle(r, k, radius);
}

// The small circle that then travels at 120 px/s toward where the hero stands now.
void SetUpAimedCircle(FearRings& r, int k) {
    SetUpCircle(r, k, 80, SCREEN, FAR_210);
    f64* v = r.ringVar[k];
    v[7] = AimOffset(g_playerCenterX - v[0]);
    v[8] = AimOffset(g_playerCenterY - v[1]);
    const f64 a = std::atan2(v[8], v[7]);
    v[4] = 120 * std::cos(a);
    v[5] = 120 * std::sin(a);
}

bool HeroOnLeftHalf() {
    return g_playerCenterX <= 320;
}

// The straight trail of 48 px steps; fireball and wind flame differ in where it starts.
void SetTrailSteps(f64* v, bool toLeft) {
    v[2] = toLeft ? -48 * std::cos(v[4]) : 48 * std::cos(v[4]);
    v[3] = 48 * std::sin(v[4]);
}

// The row of arches from just beyond the side edge away from the hero, at base y.
void SetUpArches(f64* v, f64 baseY, f64 archSign) {
    if (HeroOnLeftHalf()) {
        v[0] = 672;
        v[2] = -RandomRange(32, 40);
    } else {
        v[0] = -32;
        v[2] = RandomRange(32, 40);
    }
    v[1] = baseY;
    v[3] = archSign * RandomRange(60, 90);
}

// Starts ring `ring` at `level`: the clear, the level, and whether a set-up follows.
bool Restart(FearRings& r, i32 ring, i32 level) {
    ClearRing(r, ring);
    r.ringLevel[Index(ring)] = level;
    return level != 0;
}

} // namespace

void ClearRing(FearRings& r, i32 ring) {
    if (ring < RING_FIREBALL || ring > RING_ALL) return;
    const int first = ring == RING_ALL ? 0 : Index(ring);
    const int last = ring == RING_ALL ? FEAR_RING_COUNT - 1 : Index(ring);
    for (int k = first; k <= last; ++k) {
        for (int i = 0; i < RING_PART_COUNT; ++i) {
            r.partActive[k][i] = 0;
            r.partKind[k][i] = RING_PART_NONE;
            r.partX[k][i] = OFF_SCREEN;
            r.partY[k][i] = OFF_SCREEN;
        }
        r.ringLevel[k] = 0;
        r.ringTicks[k] = 0;
        r.ringStep[k] = 0;
        r.ringFading[k] = 0;
        for (f64& v : r.ringVar[k]) v = 0;
    }
}

void StartFireballRing(FearRings& r, i32 level) {
    if (!Restart(r, RING_FIREBALL, level)) return;
    const int k = Index(RING_FIREBALL);
    f64* v = r.ringVar[k];
    switch (level) {
    case 1: SetUpCircle(r, k, 80, SCREEN, FAR_210); break;
    case 2: SetUpCircle(r, k, 160, SCREEN, FAR_290_NEAR_30); break;
    case 3: SetUpCircle(r, k, 240, WIDE, FAR_370_NEAR_110); break;
    case 4: {
        // A line of flames from near the top of either side edge, down across the screen.
        const bool fromRight = RandomRange(0, 1) == 1;
        v[0] = fromRight ? RandomRange(599, 639) : RandomRange(0, 40);
        v[1] = RandomRange(0, 80) - 40;
        v[4] = RandomRange(20, 45) * DEGREE;
        SetTrailSteps(v, fromRight);
        break;
    }
    case 5:
        // A row of fireballs thrown up, from the edge on the hero's far side.
        if (HeroOnLeftHalf()) {
            v[0] = RandomRange(624, 639);
            v[2] = -96;
        } else {
            v[0] = RandomRange(1, 16);
            v[2] = 96;
        }
        v[1] = 128;
        break;
    default: break;
    }
}

void StartFlameRing(FearRings& r, i32 level) {
    if (!Restart(r, RING_FLAME, level)) return;
    const int k = Index(RING_FLAME);
    switch (level) {
    case 1: SetUpCircle(r, k, 80, SCREEN, FAR_210); break;
    case 2: SetUpCircle(r, k, 240, SCREEN, FAR_370_NEAR_110); break;
    case 3: SetUpAimedCircle(r, k); break;
    case 4: SetUpArches(r.ringVar[k], 80, 1); break;
    case 5:
        // Four balls over the four quarters of the screen, thrown at the hero later.
        Play(SND_FIRE);
        for (int i = 0; i < 4; ++i) {
            static const i32 LEFT[4] = {0, 480, 160, 320};
            r.partActive[k][i] = 1;
            r.partKind[k][i] = RING_PART_BALL;
            r.partX[k][i] = RandomRange(LEFT[i], LEFT[i] + 159);
            r.partY[k][i] = RandomRange(90, 160);
        }
        break;
    default: break;
    }
}

void StartWindFlameRing(FearRings& r, i32 level) {
    if (!Restart(r, RING_WIND_FLAME, level)) return;
    const int k = Index(RING_WIND_FLAME);
    f64* v = r.ringVar[k];
    switch (level) {
    case 1:
    case 5: SetUpCircle(r, k, 80, SCREEN, FAR_210); break;
    case 2: SetUpCircle(r, k, 160, SCREEN, FAR_290_NEAR_30); break;
    case 3: SetUpCircle(r, k, 240, WIDE, FAR_370_NEAR_110); break;
    case 4:
        // From the top middle, down toward the hero's far side.
        v[0] = RandomRange(220, 420);
        v[1] = RandomRange(0, 80) - 40;
        v[4] = RandomRange(30, 60) * DEGREE;
        SetTrailSteps(v, !HeroOnLeftHalf());
        break;
    case 6: v[0] = HeroOnLeftHalf() ? 1 : 0; break;
    default: break;
    }
}

void StartSummonRing(FearRings& r, i32 level) {
    if (!Restart(r, RING_SUMMON, level)) return;
    const int k = Index(RING_SUMMON);
    f64* v = r.ringVar[k];
    switch (level) {
    case 1: SetUpCircle(r, k, 80, SCREEN, FAR_210); break;
    case 2: SetUpCircle(r, k, 240, SCREEN, FAR_370_NEAR_110); break;
    case 3: SetUpAimedCircle(r, k); break;
    case 4: SetUpArches(v, 400, -1); break;
    case 5:
        // A small circle high on the hero's far side that will travel toward him.
        Play(SND_FIRE);
        for (int i = 0; i < RING_PART_COUNT; ++i) {
            r.partActive[k][i] = 1;
            r.partKind[k][i] = RING_PART_FLAME_1;
        }
        if (HeroOnLeftHalf()) {
            v[0] = RandomRange(560, 590);
            v[4] = -150;
        } else {
            v[0] = RandomRange(50, 80);
            v[4] = 150;
        }
        v[1] = 112;
        PlaceOnCircle(r, k, 80);
        break;
    default: break;
    }
}

bool RingPartTouchesHero(f64 cx, f64 cy) {
    const f64 l = cx - CONTACT_HALF, r = cx + CONTACT_HALF, t = cy - CONTACT_HALF, b = cy + CONTACT_HALF;
    const f64 hl = g_playerX, hr = g_playerX + g_playerWidth, ht = g_playerY, hb = g_playerY + g_playerHeight;
    const auto inHero = [&](f64 x, f64 y) { return hl <= x && x <= hr && ht <= y && y <= hb; };
    const auto inSquare = [&](f64 x, f64 y) { return l <= x && x <= r && t <= y && y <= b; };
    return inHero(l, t) || inHero(r, t) || inHero(l, b) || inHero(r, b) || inSquare(hl, ht) ||
           inSquare(hr, ht) || inSquare(hl, hb) || inSquare(hr, hb);
}

void HurtPlayerOnRingContact(const FearRings& r) {
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        for (int k = 0; k < FEAR_RING_COUNT; ++k) {
            if (r.partActive[k][i] != 1) continue;
            const i32 kind = r.partKind[k][i];
            if (kind != RING_PART_FLAME_4 && kind != RING_PART_BALL) continue;
            if (!RingPartTouchesHero(r.partX[k][i], r.partY[k][i])) continue;
            DamagePlayer(1, r.partX[k][i] < g_playerCenterX ? 0 : 1);
        }
    }
}

void DrawRingParts(const FearRings& r) {
    PictureSlot* sheet = &g_pictures[PIC_SPRITES_1];
    for (int i = 0; i < RING_PART_COUNT; ++i) {
        for (int k = 0; k < FEAR_RING_COUNT; ++k) {
            if (r.partActive[k][i] != 1) continue;
            const i32 x = i32(r.partX[k][i]), y = i32(r.partY[k][i]);
            const i32 dy = k >= 2 ? LOWER_ROWS : 0;
            switch (r.partKind[k][i]) {
            case RING_PART_FLAME_1: DrawSpriteWorld(x - 4, y - 34, sheet, 104, 80 + dy, 112, 128 + dy); break;
            case RING_PART_FLAME_2: DrawSpriteWorld(x - 8, y - 34, sheet, 88, 80 + dy, 104, 128 + dy); break;
            case RING_PART_FLAME_3: DrawSpriteWorld(x - 12, y - 34, sheet, 64, 80 + dy, 88, 128 + dy); break;
            case RING_PART_FLAME_4:
                // It flickers between its frames, and blinks while its ring fades.
                if (g_framePhase == 1) {
                    DrawSpriteWorld(x - 16, y - 34, sheet, 0, 80 + dy, 32, 128 + dy);
                } else if (!r.ringFading[k]) {
                    DrawSpriteWorld(x - 16, y - 34, sheet, 32, 80 + dy, 64, 128 + dy);
                }
                break;
            case RING_PART_BALL: {
                const i32 f = i32(g_clockTicks) % 4;
                DrawSpriteWorld(x - 16, y - 16, sheet, 128 + 32 * f, 96 + dy, 160 + 32 * f, 128 + dy);
                break;
            }
            default: break;
            }
        }
    }
}
