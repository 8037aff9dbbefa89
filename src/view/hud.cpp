#include "view/hud.h"

#include "flow/checkpoints.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "world/tile_layer.h"

namespace {

constexpr i32 METER_CELLS = 8;
constexpr i32 LEFT_METER_X = 33;
constexpr i32 RIGHT_METER_X = 133;

PictureSlot* System() {
    return &g_pictures[PIC_SYSTEM];
}

i32 CellY(i32 cell) {
    return 36 + 6 * (7 - cell);
}

// A 48 x 6 meter cell of the system picture whose top row is `top`.
void DrawCellAt(i32 x, i32 y, i32 top) {
    DrawSprite(x, y, System(), 0, top, 48, top + 6);
}

constexpr i32 EMPTY_CELL = 150;
constexpr i32 MOVING_CELL = 144;

// Draining: the whole bar moves, its top edge 6 x value + gauge pixels above the bottom. A bar
// higher than the meter shows the meter full with its moving top just above it, as for eight cells.
void DrawDraining(i32 x, i32 value, f64 gauge) {
    const i32 g = i32(gauge);
    i32 n = value + g / 6;
    if (n < 0) n = 0;
    if (n > METER_CELLS) n = METER_CELLS;
    for (i32 i = 0; i < n; ++i) DrawCellAt(x, CellY(i), MOVING_CELL);
    DrawCellAt(x, CellY(n) + 6 - g % 6, MOVING_CELL);
}

// Refilling: whole cells while below cellsReached, then the cell on its way up, one pixel a tick.
void DrawRefilling(i32 x, i32 value, f64 cellsReached, i32 pixelsMod, f64 ticks) {
    i32 i = 0;
    while (i < value && i < METER_CELLS && i < cellsReached) {
        DrawCellAt(x, CellY(i), MOVING_CELL);
        ++i;
    }
    if (i < value && i < METER_CELLS) DrawCellAt(x, CellY(i) + 6 - i32(ticks) % pixelsMod, MOVING_CELL);
}

// Steady: full cells, all pulsing together through A, B, C, D, C, B in a 60-tick cycle.
void DrawSteady(i32 x, i32 value) {
    static constexpr i32 PULSE_TOPS[6] = {96, 102, 108, 114, 108, 102};
    const i32 top = PULSE_TOPS[TruncatedPhase(g_clockTicks + 30, 60) / 10];
    for (i32 i = 0; i < value && i < METER_CELLS; ++i) DrawCellAt(x, CellY(i), top);
}

void DrawMeters() {
    for (i32 i = 0; i < METER_CELLS; ++i) {
        DrawCellAt(LEFT_METER_X, 36 + 6 * i, EMPTY_CELL);
        DrawCellAt(RIGHT_METER_X, 36 + 6 * i, EMPTY_CELL);
    }
    const f64 t = g_freezeTicks;
    if (g_staminaGauge > 0 && !g_possessPause)
        DrawDraining(LEFT_METER_X, g_playerStamina, g_staminaGauge);
    else if (g_possessPause)
        DrawRefilling(LEFT_METER_X, g_playerStamina, t / 6, 6, t);
    else
        DrawSteady(LEFT_METER_X, g_playerStamina);

    if (g_soulGauge > 0)
        DrawDraining(RIGHT_METER_X, g_soulPower, g_soulGauge);
    else if (g_healing)
        DrawRefilling(RIGHT_METER_X, g_soulPower, t / 2 + g_healFrom, 2, t);
    else
        DrawSteady(RIGHT_METER_X, g_soulPower);
}

struct FramePiece {
    i32 x, y;
    i32 left, top, right, bottom;
};
constexpr FramePiece FRAME_PIECES[] = {
    {8, 16, 96, 0, 192, 96},      {108, 16, 64, 96, 160, 160},  {108, 80, 160, 128, 256, 160},
    {224, 32, 160, 96, 256, 128}, {232, 24, 192, 0, 240, 32},   {324, 32, 160, 96, 256, 128},
    {332, 24, 192, 32, 240, 64},  {424, 32, 160, 96, 224, 128},
};

void DrawFrame() {
    for (const FramePiece& p : FRAME_PIECES) DrawSprite(p.x, p.y, System(), p.left, p.top, p.right, p.bottom);
    for (i32 k = 0; k < 7; ++k) DrawSprite(488 + 16 * k, 32, System(), 224, 96, 240, 128);
    DrawSprite(600, 32, System(), 240, 96, 256, 128);
    DrawSprite(432, 26, System(), 192, 64, 256, 96);
}

void DrawDigit(i32 x, i32 y, i32 d) {
    DrawSprite(x, y, System(), 16 * d, 224, 16 * d + 16, 256);
}

// Two digits 13 pixels apart; the counters hold 0..99, and anything outside shows its nearest end.
void DrawTwoDigits(i32 x, i32 y, long long value) {
    const i32 v = value < 0 ? 0 : value > 99 ? 99 : i32(value);
    DrawDigit(x, y, v / 10);
    DrawDigit(x + 13, y, v % 10);
}

void DrawScore() {
    i32 v = i32(g_score); // the score is read as signed
    if (v > 99999999) v = 99999999;
    if (v < 0) v = 0;
    i32 div = 10000000;
    for (i32 k = 0; k < 8; ++k, div /= 10) DrawDigit(500 + 13 * k, 26, v / div % 10);
}

// Enters from x 624 and slows to a stop at x 80 over 30 ticks.
void DrawGameOverBanner() {
    const f64 f = g_freezeTicks;
    i32 x = 80;
    if (f < 30) {
        const f64 left = 30 - f;
        x = 80 + i32(left * left * left * 544 / 27000);
    }
    DrawSprite(x, 192, &g_pictures[PIC_LOGOS], 0, 288, 480, 384);
}

// The time of the entry wipe at which the banner's show begins.
i32 StartBannerBase() {
    if (g_stage == 42 && g_area == 2) return 13500;
    if (g_stage == 41 && g_area == 21) return 11150;
    if (g_stage == 41 && g_checkpointStage != 41 && g_routeState == 0) return 1800;
    return 0;
}

// Hidden, then blinking its left part, then whole, then sliding out to the right.
void DrawStartBanner() {
    PictureSlot* logos = &g_pictures[PIC_LOGOS];
    const i32 m = g_wipeMs - StartBannerBase();
    if (m <= 700) return;
    if (m <= 1450) {
        if ((m - 700) % 300 < 150) DrawSprite(136, 192, logos, 0, 96, 224, 192);
        return;
    }
    if (m <= 1500) {
        DrawSprite(136, 192, logos, 0, 96, 352, 192);
        return;
    }
    // From 2000 ms on the banner stands right of the screen; later the cube would overflow.
    if (m >= 2000) return;
    const i32 d = m * 60 / 1000 - 90;
    DrawSprite(136 + d * d * d * 544 / 27000, 192, logos, 0, 96, 352, 192);
}

} // namespace

void DrawHud() {
    DrawMeters();
    DrawFrame();
    DrawTwoDigits(282, 26, g_lives);
    DrawTwoDigits(382, 26, g_soulCount);
    if (g_keyCollected) {
        DrawSprite(520, 432, &g_pictures[PIC_SPRITES_1], 256, 352, 352, 384);
        DrawSprite(528, 424, &g_pictures[PIC_SPRITES_1], 256, 320, 320, 352);
        DrawTwoDigits(578, 426, g_keyCount);
    }
    DrawScore();
    if (g_gameOver) DrawGameOverBanner();
    if (g_wipeInActive) DrawStartBanner();
}
