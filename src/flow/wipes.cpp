#include "flow/wipes.h"

#include "flow/checkpoints.h"
#include "flow/stage_session.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"

u8 g_wipeInActive = 0;
u8 g_wipeOutActive = 0;
i32 g_wipeMs = 0;
u32 g_wipePattern = 0;
u8 g_wipeDone = 0;

// The mask sheet: 8 patterns (rows) of 8 steps (columns) of 32 x 32 cells; step 7 covers fully.
constexpr i32 MASK_CELL = 32;
constexpr i32 MASK_LAST_STEP = 7;

void StartEntryWipe() {
    g_wipeInActive = 1;
    g_wipeMs = 0;
    g_wipePattern = u32(RandomRange(0, 7));
}

void StartExitWipe() {
    g_wipeOutActive = 1;
    g_wipeMs = 0;
    g_wipePattern = u32(RandomRange(0, 7));
}

// Whole milliseconds of the frame as stored: a 15 ms frame is float 0.01499... and adds 14.
static void AdvanceWipeClock() {
    if (g_frameSeconds <= WIPE_FRAME_LIMIT) g_wipeMs += i32(1000.0 * g_frameSeconds);
}

static void EndWipe(u8* active) {
    g_wipeMs = 0;
    *active = 0;
    g_wipeDone = 1;
}

// The exit wipe's step at time t: 0 below 100 ms, one more every 70 ms, 7 from 520 ms.
static i32 ExitStep(i32 t) {
    if (t < 100) return 0;
    const i32 step = (t - 100) / 70 + 1;
    return step > MASK_LAST_STEP ? MASK_LAST_STEP : step;
}

static i32 EntryStep(i32 t) {
    return MASK_LAST_STEP - ExitStep(t);
}

static void DrawMaskFrame(i32 step) {
    const i32 left = step * MASK_CELL;
    const i32 top = i32(g_wipePattern) * MASK_CELL;
    for (i32 y = 0; y < SCREEN_HEIGHT; y += MASK_CELL) {
        for (i32 x = 0; x < SCREEN_WIDTH; x += MASK_CELL) {
            DrawSprite(x, y, &g_pictures[PIC_MASK], left, top, left + MASK_CELL, top + MASK_CELL);
        }
    }
}

static void PlayMusicUnlessCurrent(u32 id) {
    if (g_currentMusic != id) PlayMusic(id);
}

// The curtain of the stage 41 entries: 20 x 15 cells whose left half slides left and right half
// right by the opening o; the cells of columns 4..15 in rows 6..8 are left out when boards stand
// there.
static void DrawCurtain(i32 opening, bool leaveBoardHole) {
    for (i32 i = 0; i < 20; ++i) {
        for (i32 j = 0; j < 15; ++j) {
            if (leaveBoardHole && i >= 4 && i <= 15 && j >= 6 && j <= 8) continue;
            const i32 x = i < 10 ? i * 32 - opening : i * 32 + opening;
            DrawSprite(x, j * 32, &g_pictures[PIC_MAP_2], 0, 288, 32, 320);
        }
    }
}

// The last boss's area: 15.5 s with the intro music, then the boss music.
static void RunLastBossEntry() {
    const i32 t = g_wipeMs;
    if (t < 590) DrawMaskFrame(EntryStep(t));
    if (t > 15500) {
        EndWipe(&g_wipeInActive);
    } else if (t > 6800) {
        PlayMusicUnlessCurrent(MUSIC_BOSS3);
    } else if (t > 1200) {
        PlayMusicUnlessCurrent(MUSIC_INTRO2);
    }
}

// The father's room: the curtain opens slowly to the intro music.
static void RunFatherRoomEntry() {
    const i32 t = g_wipeMs;
    if (t > 11500) {
        PlayMusicUnlessCurrent(MUSIC_BOSS2);
    } else if (t > 1000) {
        PlayMusicUnlessCurrent(MUSIC_INTRO1);
    }
    i32 opening = 0;
    if (t < 1600) {
        opening = 0;
    } else if (t < 2000) {
        opening = (t - 1600) / 16;
    } else if (t < 3500) {
        opening = (t - 2000) / 60 + 25;
    } else {
        opening = i32((t - 3500) / 5.5 + 50);
    }
    DrawCurtain(opening, false);
    if (t > 13150) EndWipe(&g_wipeInActive);
}

// A fresh start of stage 41 from the map: the curtain and two boards part in the middle.
static void RunLastStageOpening() {
    const i32 t = g_wipeMs;
    i32 opening = 0;
    if (t < 1500) {
        opening = 0;
    } else if (t < 1550) {
        opening = (t - 1500) / 2;
    } else if (t < 1900) {
        opening = 25;
    } else {
        opening = i32((t - 1900) * 1.3 + 25);
    }
    DrawCurtain(opening, true);
    DrawSprite(128 - opening, 192, &g_pictures[PIC_MAP_2], 32, 288, 224, 384);
    DrawSprite(opening + 320, 192, &g_pictures[PIC_MAP_2], 224, 288, 416, 384);
    if (t > 2150) PlayMusicUnlessCurrent(MUSIC_LAST_STAGE);
    if (t > 3800) EndWipe(&g_wipeInActive);
}

void RunStageEnterWipe(u8 fromWorldMap) {
    g_wipeDone = 0;
    const bool lastStageOpening =
        g_stage == 41 && g_checkpointStage != 41 && g_routeState == 0 && fromWorldMap;
    if (lastStageOpening && g_wipeMs == 0) PlaySoundBuffer(g_sounds[SND_TAIKO]);
    AdvanceWipeClock();
    if (g_stage == 42 && g_area == 2) {
        RunLastBossEntry();
    } else if (g_stage == 41 && g_area == 21) {
        RunFatherRoomEntry();
    } else if (lastStageOpening) {
        RunLastStageOpening();
    } else {
        if (g_wipeMs < 590) DrawMaskFrame(EntryStep(g_wipeMs));
        if (g_wipeMs > (fromWorldMap ? 2000 : 650)) EndWipe(&g_wipeInActive);
    }
}

void RunStageExitWipe() {
    g_wipeDone = 0;
    AdvanceWipeClock();
    DrawMaskFrame(ExitStep(g_wipeMs));
    if (g_wipeMs > 700) EndWipe(&g_wipeOutActive);
}
