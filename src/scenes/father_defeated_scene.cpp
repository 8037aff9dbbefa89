/*
 * Plays a five-phase event, with g_storyPage as the phase and g_sceneTicks as the time within it.
 * UpdateFatherDefeatedScene moves the timers, changes phase and starts the sounds;
 * DrawFatherDefeatedScene derives its picture from the same globals. g_sceneTicks2 changes its
 * role by phase: it spaces the sighs, then marks that the wind has blown, then drives the face's
 * animation, so its value at each phase change matters. The phases count up from 0, and the last
 * one hands over to the next story scene.
 */
#include "scenes/father_defeated_scene.h"

#include <cmath>

#include "bosses/nubo_papa_draw.h"
#include "flow/frame_dispatch.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "scenes/scene_common.h"
#include "scenes/story_scenes.h"
#include "world/tile_layer.h"

namespace {

// The phases and how long each lasts, in ticks.
enum FatherEventPhase : u32 {
    EVENT_FADE_IN = 0,
    EVENT_RISING_SOUL = 1,
    EVENT_FLICKER = 2,
    EVENT_FACE = 3,
    EVENT_FADE_OUT = 4,
};
// Indexed by phase. The fade-in's 42 ticks are eight cells of 5.25; the fade-out reaches its last
// cell at 36.75 and holds it until 72.
constexpr f64 PHASE_TICKS[5] = {42, 280, 300, 600, 72};
constexpr f64 WIND_TICKS = 160; // the face starts to flicker in, with the wind
constexpr f64 FADE_STEP = 5.25; // ticks per fade cell

void Draw(int picture, const SpriteRect& r, i32 x, i32 y) {
    DrawSprite(x, y, &g_pictures[picture], r.left, r.top, r.right, r.bottom);
}

// Resets only the phase time; a caller that needs g_sceneTicks2 at a certain value sets it
// afterwards.
void NextPhase() {
    g_storyPage += 1;
    g_sceneTicks = 0;
}

void DrawBackground() {
    for (i32 r = 0; r < 15; ++r)
        for (i32 c = 0; c < 20; ++c)
            Draw(PIC_PANORAMA_1, {224, 0, 256, 32}, c * g_tileWidth, r * g_tileHeight);
    struct Speck {
        i32 c, r;
        SpriteRect rect;
    };
    static constexpr Speck SPECKS[6] = {
        {5, 2, {448, 128, 464, 144}},  {8, 9, {480, 128, 496, 144}},   {14, 4, {448, 160, 464, 176}},
        {11, 7, {480, 160, 496, 176}}, {17, 13, {448, 192, 464, 208}}, {2, 12, {480, 192, 496, 208}},
    };
    for (const Speck& s : SPECKS) Draw(PIC_PANORAMA_1, s.rect, s.c * g_tileWidth, s.r * g_tileHeight);
}

// The father's soul rises 1 px a tick from y 520 to y 240, swaying up to 80 px about x 311.
void DrawRisingSoul(f64 t) {
    const i32 whole = i32(t);
    // Drawing on even ticks only makes the soul flicker. The sway takes about 120 ticks, and its
    // sine is 0 at t = 280, so the rise ends at the centre, x 311.
    if (whole % 2 != 0) return;
    const i32 x = i32(311 + 80 * std::sin((t - 280) * 0.0523));
    const i32 y = i32(464 - (t - 56));
    Draw(PIC_SPRITES_1, RisingSoulFrame(whole), x, y);
}

void DrawSummoning(f64 t) {
    static constexpr SpriteRect FRAMES[5] = {{96, 256, 176, 336},
                                             {176, 256, 256, 336},
                                             {256, 256, 336, 336},
                                             {336, 256, 416, 336},
                                             {96, 336, 176, 416}};
    // Five frames of three ticks each: t = 7 gives 7 / 3 = 2, the third frame; at 15 the cycle
    // starts over.
    Draw(PIC_CHARSET_30, FRAMES[(i32(t) % 15) / 3], 280, 200);
}

// The face of the last boss in its four layers, moving with u.
void DrawFace(f64 u) {
    const i32 whole = i32(u);
    const i32 body = whole % 32;
    // The body takes its three pictures in the order 1, 2, 3, 2, eight ticks each. The third is
    // 176 px high instead of 144 and starts 16 px higher, so it grows equally up and down.
    if (body < 8) {
        Draw(PIC_CHARSET_31, {0, 0, 352, 144}, 140, 152);
    } else if (body < 16 || body >= 24) {
        Draw(PIC_CHARSET_31, {0, 160, 352, 304}, 140, 152);
    } else {
        Draw(PIC_CHARSET_31, {0, 304, 352, 480}, 140, 136);
    }
    Draw(PIC_CHARSET_31, {424, 0, 496, 56}, 284, 212);
    // Four eye pictures 32 px apart, two ticks each: whole = 5 gives 360 + 64 = 424. They are
    // drawn between the two layers at (284, 212), so the order of the calls counts.
    const i32 eye = 360 + 32 * ((whole % 8) / 2);
    Draw(PIC_CHARSET_31, {eye, 292, eye + 24, 324}, 308, 228);
    Draw(PIC_CHARSET_31, {352, 0, 424, 56}, 284, 212);
}

i32 FadeSteps(f64 t) {
    const i32 steps = i32(t / FADE_STEP);
    // The cap also serves the fade-in: at t = 42 the quotient is 8, and 7 - 8 would give cell -1.
    return steps > 7 ? 7 : steps;
}

} // namespace

void UpdateFatherDefeatedScene() {
    if (SceneTimersRun()) {
        g_sceneTicks += 60.0 * g_frameSeconds;
        if (g_storyPage != EVENT_FLICKER) g_sceneTicks2 += 60.0 * g_frameSeconds;
    }
    const f64 t = g_sceneTicks;
    switch (g_storyPage) {
    case EVENT_FADE_IN:
        if (t > PHASE_TICKS[EVENT_FADE_IN]) {
            NextPhase();
            g_sceneTicks2 = 20; // the first sigh comes 40 ticks into the rise
        }
        break;
    case EVENT_RISING_SOUL:
        // The frame that ends the rise plays only its end sound, never a sigh with it.
        if (t > PHASE_TICKS[EVENT_RISING_SOUL]) {
            NextPhase();
            g_sceneTicks2 = 0;
            PlaySceneSound(SND_RPG_20);
        } else if (g_sceneTicks2 > 60) {
            g_sceneTicks2 = 0;
            PlaySceneSound(SND_DOWN);
        }
        break;
    case EVENT_FLICKER:
        // The second timer stands still here and only remembers that the wind has blown.
        if (t >= WIND_TICKS && g_sceneTicks2 == 0) {
            g_sceneTicks2 = 1;
            PlaySceneSound(SND_WIND1);
        }
        if (t > PHASE_TICKS[EVENT_FLICKER]) {
            NextPhase();
            g_sceneTicks2 = 0;
            PlayMusic(MUSIC_EVENT);
        }
        break;
    case EVENT_FACE:
        // g_sceneTicks2 is left running, so the face keeps moving without a jump into the
        // fade-out.
        if (t > PHASE_TICKS[EVENT_FACE]) NextPhase();
        break;
    default:
        if (t > PHASE_TICKS[EVENT_FADE_OUT]) {
            PlayMusic(MUSIC_NONE);
            ChangeToStoryScene(SCENE_FATHER_WAKES);
            PlaySceneSound(SND_PAGE_A);
        }
        break;
    }
}

void DrawFatherDefeatedScene() {
    const f64 t = g_sceneTicks;
    DrawBackground();
    switch (g_storyPage) {
    case EVENT_RISING_SOUL: DrawRisingSoul(t); break;
    case EVENT_FLICKER:
        if (t < WIND_TICKS) {
            DrawSummoning(t);
        } else if (i32(t) % 2 == 0) {
            DrawFace(g_sceneTicks2);
        }
        break;
    case EVENT_FACE:
    case EVENT_FADE_OUT: DrawFace(g_sceneTicks2); break;
    default: break;
    }
    // The fade-in counts its cells from 7 down to 0 and the fade-out from 0 up to 7, both over the
    // finished picture.
    if (g_storyPage == EVENT_FADE_IN) DrawFadeScreen(7 - FadeSteps(t));
    if (g_storyPage == EVENT_FADE_OUT) DrawFadeScreen(FadeSteps(t));
}
