/*
 * Counts scene time in ticks of a sixtieth of a second and lays cells of the mask picture over the
 * screen. A frame longer than the limit adds no ticks at all, rather than being cut down to the
 * limit.
 */
#include "scenes/scene_common.h"

#include "flow/frame_dispatch.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"

void PlaySceneSound(SoundId sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

bool SceneTimersRun() {
    return g_frameSeconds <= SCENE_FRAME_LIMIT;
}

void AdvanceSceneTimers() {
    if (!SceneTimersRun()) return;
    g_sceneTicks += 60.0 * g_frameSeconds;
    g_sceneTicks2 += 60.0 * g_frameSeconds;
}

f64 SlideInOffset(f64 t, f64 length) {
    const f64 left = length - t;
    // With length 40 the slide starts 40^3 x 640 / 8000 = 5120 px to the right, far off the
    // screen.
    return left * left * left * 640.0 / 8000.0;
}

f64 SlideOutOffset(f64 t) {
    return t * t * t * 640.0 / 8000.0;
}

void DrawFadeRows(i32 cell, i32 row0, i32 row1) {
    for (i32 r = row0; r <= row1; ++r)
        for (i32 c = 0; c < 20; ++c)
            DrawSprite(32 * c, 32 * r, &g_pictures[PIC_MASK], 32 * cell, 0, 32 * cell + 32, 32);
}

void DrawFadeScreen(i32 cell) {
    DrawFadeRows(cell, 0, 14);
}

void DrawFadePieces(i32 cell, i32 brightRow0, i32 brightRow1) {
    for (i32 r = 0; r < 30; ++r) {
        // Both ends are left out, so 9..12 spares four rows, 64 px.
        if (r >= brightRow0 && r <= brightRow1) continue;
        for (i32 c = 0; c < 40; ++c)
            DrawSprite(16 * c, 16 * r, &g_pictures[PIC_MASK], 32 * cell, 0, 32 * cell + 16, 16);
    }
}
