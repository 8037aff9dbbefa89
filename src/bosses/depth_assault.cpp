// The depth assault, the last boss's fourth special (2050 ticks): the face flies off the top of the
// screen, the backdrop turns into the depth view, a big body swoops through the depth and 17 rings
// of flames come out of the distance at the hero; then the big body comes back and lands with a
// shake, the face returns and the battle backdrop comes back.
#include <cmath>

#include "bosses/heart_of_fear.h"
#include "flow/stage_flow.h"
#include "hero/player_damage.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "world/screen_shake.h"

namespace {

constexpr u32 BATTLE_BACKDROP = 25;
constexpr u32 BATTLE_OVERLAY = 8;
constexpr u32 DEPTH_BACKDROP = 27;
constexpr int BODY = 8; // the big body; objects 0 to 7 are the flame rings
constexpr int RING_LAUNCHES = 17;

// Indices of the special's variables.
enum DepthVar {
    VAR_SOUND_STAGE = 0,
    VAR_FIRST_FLIGHT = 1,
    VAR_RINGS_LAUNCHED = 2, // 18 once the big body's return is launched
    VAR_LAUNCH_ANGLE = 3,
    VAR_HERO_DX = 4,
    VAR_HERO_DY = 5,
    VAR_LANDED = 6,
    VAR_FIRST_FLASH = 7,
    VAR_SECOND_FLASH = 8,
    VAR_DX_TAKEN = 9,
};

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

f64 NonZero(f64 v) {
    return v == 0 ? 0.00001 : v;
}

// The scenery phase from tick 30 to 1930: darkening to 8, a pulse up to 11 around the big body's
// return and back, then clearing before the face comes back; 0 from 1770 on.
struct PhaseStep {
    f64 from;
    u32 phase;
};
constexpr PhaseStep PHASE_STEPS[] = {
    {0, 0},    {100, 1},  {110, 2},   {120, 3},   {130, 4},   {140, 5},  {150, 6},  {160, 7},
    {170, 8},  {1460, 9}, {1470, 10}, {1480, 11}, {1510, 10}, {1520, 9}, {1530, 8}, {1700, 7},
    {1710, 6}, {1720, 5}, {1730, 4},  {1740, 3},  {1750, 2},  {1760, 1}, {1770, 0},
};

u32 DepthScenePhase(f64 t) {
    u32 phase = 0;
    for (const PhaseStep& s : PHASE_STEPS)
        if (t >= s.from) phase = s.phase;
    return phase;
}

void SetDepthBackdrop(f64 t) {
    if (t > 1960) {
        g_backdropKind = BATTLE_BACKDROP;
        g_overlayKind = BATTLE_OVERLAY;
        return;
    }
    if (t < 30 || t > 1930) {
        // The change flickers at both ends.
        if (i32(t) % 4 < 2) {
            g_backdropKind = BATTLE_BACKDROP;
            g_overlayKind = BATTLE_OVERLAY;
        } else {
            g_backdropKind = DEPTH_BACKDROP;
            g_overlayKind = 0;
            g_finalBattlePhase = 0;
        }
        return;
    }
    g_backdropKind = DEPTH_BACKDROP;
    g_overlayKind = 0;
    g_finalBattlePhase = DepthScenePhase(t);
}

f64 FaceLift(f64 t) {
    if (t < 250) return 0;
    if (t < 290) return (t - 250) * -22;
    if (t < 1650) return 0;
    if (t < 1770) return (t - 1770) * (t - 1770) * -0.05;
    return 0;
}

// Puts depth object i at a point and depth with its velocity and acceleration, active.
void LaunchObject(HeartOfFear& h, int i, f64 x, f64 y, f64 z, const f64 vel[3], const f64 acc[3]) {
    g_depthX[i] = x;
    g_depthY[i] = y;
    g_depthZ[i] = z;
    g_depthSpeed[i] = 0;
    g_depthActive[i] = 1;
    h.depthVelX[i] = vel[0];
    h.depthVelY[i] = vel[1];
    h.depthVelZ[i] = vel[2];
    h.depthAccX[i] = acc[0];
    h.depthAccY[i] = acc[1];
    h.depthAccZ[i] = acc[2];
}

void RemoveObject(HeartOfFear& h, int i) {
    g_depthActive[i] = 0;
    g_depthX[i] = g_depthY[i] = g_depthZ[i] = g_depthSpeed[i] = 0;
    h.depthVelX[i] = h.depthVelY[i] = h.depthVelZ[i] = 0;
    h.depthAccX[i] = h.depthAccY[i] = h.depthAccZ[i] = 0;
}

// The flame rings, 45 ticks apart from tick 520, each leaving away from the hero and pulled back
// toward his side; after the last, the big body's return from the far distance.
void LaunchRings(HeartOfFear& h, f64 t) {
    f64* v = h.specialVar;
    if (t < 520 || v[VAR_RINGS_LAUNCHED] > RING_LAUNCHES) return;
    if (v[VAR_RINGS_LAUNCHED] == RING_LAUNCHES) {
        if (t <= 1420) return;
        v[VAR_RINGS_LAUNCHED] = RING_LAUNCHES + 1;
        const f64 d = v[VAR_HERO_DX];
        const f64 vel[3] = {-1.9 * d, 1900, -10}, acc[3] = {6.4 * d, -4400, -280};
        LaunchObject(h, BODY, 320, 240, 99, vel, acc);
        return;
    }
    if ((t - 520) / 45 < v[VAR_RINGS_LAUNCHED]) return;
    v[VAR_RINGS_LAUNCHED] += 1;
    v[VAR_HERO_DX] = NonZero(g_playerCenterX - 320);
    v[VAR_HERO_DY] = NonZero(g_playerCenterY - 240);
    v[VAR_LAUNCH_ANGLE] =
        std::atan2(v[VAR_HERO_DY], v[VAR_HERO_DX]) + 3.14159 + (RandomRange(0, 200) / 100.0 - 1);
    const int k = i32(v[VAR_RINGS_LAUNCHED]) % 8;
    const f64 a = v[VAR_LAUNCH_ANGLE];
    const f64 vel[3] = {740 * std::cos(a), 740 * std::sin(a), -10};
    const f64 acc[3] = {-1000 * std::cos(a), -1000 * std::sin(a), -65};
    LaunchObject(h, k, 320, 240, 99, vel, acc);
    Play(SND_FIRE);
}

// Moves every active object and lets the near ones hurt the hero: a ring where its flames are
// (110 to 160 px from its point), the big body within 180 px.
void MoveObjects(HeartOfFear& h) {
    const f64 dt = g_frameSeconds;
    for (int i = 0; i < DEPTH_OBJECT_COUNT; ++i) {
        if (g_depthActive[i] != 1) continue;
        h.depthVelX[i] += h.depthAccX[i] * dt;
        g_depthX[i] += h.depthVelX[i] * dt;
        h.depthVelY[i] += h.depthAccY[i] * dt;
        g_depthY[i] += h.depthVelY[i] * dt;
        h.depthVelZ[i] += h.depthAccZ[i] * dt;
        g_depthZ[i] += h.depthVelZ[i] * dt;
        g_depthSpeed[i] += (i % 2 == 0 ? 10 : -10) * dt;
        if (g_depthZ[i] < 5) {
            const f64 dx = g_playerCenterX - g_depthX[i], dy = g_playerCenterY - g_depthY[i];
            const f64 d2 = dx * dx + dy * dy;
            if (i < BODY) {
                if (12100 < d2 && d2 < 25600) DamagePlayer(1, RandomRange(0, 1) == 0 ? 0 : 1);
            } else if (d2 < 32400) {
                DamagePlayer(2, g_depthX[i] >= g_playerCenterX ? 1 : 0);
            }
        }
        if (i < BODY) {
            if (g_depthZ[i] < 0 || g_depthZ[i] > 99) RemoveObject(h, i);
        } else if (g_depthZ[i] > 99) {
            RemoveObject(h, i);
        } else if (g_depthZ[i] < 0) {
            g_depthZ[i] = 0;
        }
    }
}

u32 FlashSprite(f64 t) {
    if (!((400 <= t && t <= 424) || (1376 <= t && t <= 1400))) return 0;
    return u32(i32(t) % 12 / 3 + 1);
}

} // namespace

void RunDepthSpecial(HeartOfFear& h) {
    const f64 t = h.specialTicks;
    f64* v = h.specialVar;
    SetDepthBackdrop(t);
    h.faceLift = FaceLift(t);

    if (70 <= t && t < 125 && v[VAR_SOUND_STAGE] == 0) {
        v[VAR_SOUND_STAGE] = 1;
        Play(SND_BOOM_B);
    } else if (125 <= t && t < 250 && v[VAR_SOUND_STAGE] == 1) {
        v[VAR_SOUND_STAGE] = 2;
        Play(SND_RPG_20);
    } else if (t >= 250 && v[VAR_SOUND_STAGE] == 2) {
        v[VAR_SOUND_STAGE] = 3;
        Play(SND_WIND1);
    }

    if (t >= 1430 && g_depthZ[BODY] <= 10 && v[VAR_LANDED] == 0) {
        v[VAR_LANDED] = 1;
        StartScreenShake(3, 12);
        Play(SND_GUN_F);
    }

    g_finalBattleSprite = FlashSprite(t);

    if (t >= 1340 && v[VAR_DX_TAKEN] == 0) {
        v[VAR_DX_TAKEN] = 1;
        v[VAR_HERO_DX] = g_playerCenterX - 320;
    }

    if (t >= 400 && t < 1376 && v[VAR_FIRST_FLASH] == 0) {
        v[VAR_FIRST_FLASH] = 1;
        Play(SND_FLASH_A);
    }
    if (t >= 1376 && v[VAR_SECOND_FLASH] == 0) {
        v[VAR_SECOND_FLASH] = 1;
        Play(SND_FLASH_A);
    }

    if (t >= 320 && v[VAR_FIRST_FLIGHT] == 0) {
        v[VAR_FIRST_FLIGHT] = 1;
        const f64 vel[3] = {-1300, 440, 100}, acc[3] = {2600, 0, 0};
        LaunchObject(h, BODY, 320, -200, 0, vel, acc);
        Play(SND_GUN_F);
    }

    LaunchRings(h, t);
    MoveObjects(h);
}

void DrawDepthSpecialFace(const HeartOfFear& h) {
    const f64 t = h.specialTicks;
    const bool shown = (70 <= t && t < 100 && g_framePhase == 1) || (100 <= t && t < 290) ||
                       (1650 <= t && t < 1870) || (1870 <= t && t < 1900 && g_framePhase == 1);
    if (!shown) return;
    const i32 off = i32(h.faceLift);
    const i32 tick = i32(t);
    DrawFearFace(tick % 32 / 8, 140, off + 112);
    DrawFearSocket(284, off + 172);
    DrawFearPupil(308, off + 184, tick % 8 / 2, false);
    DrawFearLid(284, off + 172, 0);
    // The big body's nearest picture flashes over the face before the face leaves.
    if (125 <= t && t < 290 && g_framePhase == 1)
        DrawSpriteWorld(150, off + 40, &g_pictures[PIC_CHARSET_32], 0, 0, 352, 352);
}
