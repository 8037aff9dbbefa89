// The last boss's face in the entry-wipe intro, where it comes down from above the screen and its
// eye blinks, and its defeat show: the face sways and flickers out amid explosions, the eye leans
// toward the hero and shows its end frames, and at last the stage is cleared for the ending.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bosses/heart_of_fear.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/screen_shake.h"

namespace {

constexpr int SEEN_FLAGS = 30;

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

f64 NonZero(f64 v) {
    return v == 0 ? 0.00001 : v;
}

// The eye in the fight's layout, its socket's corner at (x, y): socket, pupil, open lid.
void DrawOpenEye(i32 x, i32 y, i32 pupilFrame) {
    DrawFearSocket(x, y);
    DrawFearPupil(x + 24, y + 12, pupilFrame, false);
    DrawFearLid(x, y, 0);
}

// End frame 0 to 2 of the beaten eye.
void DrawEndFrame(i32 f, i32 x, i32 y) {
    DrawSpriteWorld(x, y, &g_pictures[PIC_CHARSET_31], 352 + 32 * f, 368, 384 + 32 * f, 416);
}

// The intro's face and eye with the face's top at d - 164.
void DrawIntroFace(i32 ms, i32 d) {
    DrawFearFace(i32(ms % 532 / 133), 260, d - 164);
}

void DrawIntroEye(i32 ms, i32 d, i32 lid) {
    DrawFearSocket(404, d - 104);
    DrawFearPupil(425, d - 90, i32(ms % 132 / 33), false);
    DrawFearLid(404, d - 104, lid);
}

// The blink after the face has settled: shut after 10850 up to 10900, open again after 11050.
i32 IntroLid(i32 ms) {
    static const i32 UPTO[] = {10700, 10750, 10800, 10850, 10900, 10950, 11000, 11050};
    static const i32 LID[] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int i = 0; i < 8; ++i)
        if (ms <= UPTO[i]) return LID[i];
    return 0;
}

} // namespace

void RunFearDefeatShow(HeartOfFear& h) {
    const f64 dt = g_frameSeconds;
    if (h.showStarted == 0) {
        h.showStarted = 1;
        h.showTicks = h.blastTicks = h.swayAmplitude = h.swayPhase = 0;
        h.blastCount = 0;
        ClearRing(h.rings, RING_ALL);
        h.special = 0;
    }
    h.showTicks += 60 * dt;
    if (h.showTicks > 150) h.blastTicks += 60 * dt;
    if (h.showTicks > 200) {
        h.swayAmplitude += 5 * dt;
        h.swayPhase += 4 * dt;
    }
    h.heroOffsetX = NonZero(g_playerCenterX - 320);
    h.heroOffsetY = NonZero(g_playerCenterY - 240);
    h.heroAngle = std::atan2(h.heroOffsetY, h.heroOffsetX);

    if (h.showTicks > 1300) {
        // The stage flow freezes the stage and leaves for the ending; until then every pass says so.
        g_lastBossDefeated = 1;
        g_stageCleared = 1;
        g_clearTicks = 0;
        for (int i = 0; i < SEEN_FLAGS; ++i) g_formSeen[i] = 1;
        if (g_stage > g_highestStage) g_highestStage = g_stage;
    } else {
        const f64 s = h.showTicks;
        const f64 k = s > 1010 ? 4 : s > 1000 ? 3 : s > 990 ? 2 : s > 980 ? 1 : 0;
        h.eyeDriftX = k * std::cos(h.heroAngle);
        h.eyeDriftY = k * std::sin(h.heroAngle);
    }

    if (h.showTicks < 920 && h.blastCount < h.blastTicks / 24) {
        if (h.blastCount % 4 == 0) Play(SND_EXPLOSION_A);
        h.blastCount += 1;
        StartScreenShake(2, 18);
        Play(SND_STG_15);
        const i32 y = RandomRange(64, 416);
        const i32 x = RandomRange(64, 576);
        SpawnEffect(EFFECT_PUFF, x, y);
    }
}

void DrawFearDefeatShow(const HeartOfFear& h) {
    const f64 t = h.showTicks;
    const i32 tick = i32(t);
    const i32 pupil = tick % 8 / 2;
    if (t < 110 || t >= 1210) return;
    if (t < 150) {
        if (tick % 2 != 0) return;
        DrawFearFaceFrame(1, 140, 152);
        DrawOpenEye(284, 212, pupil);
        return;
    }
    if (t < 920) {
        // Frame B drawn a pixel row at a time, each row pushed sideways along a growing wave.
        if (t < 860 || tick % 2 == 0)
            for (i32 r = 160; r <= 303; ++r) {
                const i32 x = i32(140 + h.swayAmplitude * std::sin((r - 160) * 0.15 + h.swayPhase));
                DrawSpriteWorld(x, r - 8, &g_pictures[PIC_CHARSET_31], 0, r, 352, r + 1);
            }
        DrawOpenEye(284, 212, pupil);
        return;
    }
    if (t >= 1150 && tick % 2 != 0) return;
    DrawFearSocket(284, 212);
    DrawFearPupil(i32(308 + h.eyeDriftX + 0.5), i32(224 + h.eyeDriftY + 0.5), pupil, false);
    DrawFearLid(284, 212, 0);
    if (t > 1090)
        DrawEndFrame(2, 316, 236);
    else if (t > 1080)
        DrawEndFrame(1, 316, 236);
    else if (t > 1070)
        DrawEndFrame(0, 316, 236);
}

void DrawFearIntro(HeartOfFear& h) {
    const i32 ms = g_wipeMs;
    if (ms <= 1200) return;
    if (ms <= 6800) {
        const int64_t left = 5600 - int64_t(ms - 1200);
        const int64_t q = left * left / 104500;
        h.introDrop = 280 - f64(std::min<int64_t>(q, 280));
        const i32 d = i32(h.introDrop);
        DrawIntroFace(ms, d);
        DrawIntroEye(ms, d, 0);
        return;
    }
    h.introDrop = 280;
    const bool flickerOn = ms % 20 < 10;
    if (ms < 8200 || (ms < 10000 && flickerOn)) DrawIntroFace(ms, 280);
    if (ms < 11700 || (ms < 13500 && flickerOn)) DrawIntroEye(ms, 280, IntroLid(ms));
}
