/*
 * Both lifts wait until HeroStandsOn finds the hero on them, then latch started and keep moving by
 * frame time even if he steps off. The steered lift takes its speed from the front-layer marks in
 * the column at its middle and obeys up and down only while he stands on it. The other one climbs
 * and sets the camera's scroll speed once, at the moment it starts.
 */
#include "actors/lifts.h"

#include "actors/machine_rules.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "world/tile_layer.h"

namespace {

constexpr f64 LIFT_TOP_Y = 64; // the steered lift's highest and lowest box top, in world pixels
constexpr f64 LIFT_BOTTOM_Y = 416;
constexpr int MARK_ROWS = 15; // the rows of a column that hold speed marks
constexpr f64 AUTO_SCROLL_SPEED = 45;

} // namespace

f64 ReadLiftSpeedMarks(i32 column, f64 current) {
    // Outside the map or the layer array the old speed is kept, so a lift past the edge keeps
    // going.
    if (column < 0 || u32(column) >= g_mapWidth || column >= LAYER_COLUMNS) return current;
    for (int row = 0; row < MARK_ROWS && u32(row) < g_mapHeight; ++row) {
        const int code = g_frontLayer[column * LAYER_ROWS + row];
        // The scan does not stop at the first mark: a 56 in row 3 gives 30, but a 58 in row 9 then
        // replaces it with 50.
        if (code >= 54 && code <= 61) current = (code - 53) * 10;
    }
    return current;
}

// ---- SteeredLift

SteeredLift::SteeredLift(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 96, 20, 0);
}

void SteeredLift::Update() {
    const f64 dt = g_frameSeconds;
    const bool stood = HeroStandsOn(*this);
    if (stood && !started) {
        started = 1;
        // Until a mark is met, 20 gives 120 px/s sideways and 40 px/s of steering.
        speed = 20;
    }
    if (started) {
        speed = ReadLiftSpeedMarks(i32((x + 48) / g_tileWidth), speed);
        // Down is tried only when this test fails, so up wins when both are held, unless the
        // hero's head touches a ceiling.
        if (g_buttonHeld[BUTTON_UP] && !g_playerTouchCeiling && y >= LIFT_TOP_Y && stood) {
            y -= 2 * speed * dt;
            if (y < LIFT_TOP_Y) y = LIFT_TOP_Y;
        } else if (g_buttonHeld[BUTTON_DOWN] && y <= LIFT_BOTTOM_Y && stood) {
            y += 2 * speed * dt;
            if (y > LIFT_BOTTOM_Y) y = LIFT_BOTTOM_Y;
        }
    }
    // Runs before the start too, but speed is still 0 then.
    x += 6 * speed * dt;
}

HitResult SteeredLift::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void SteeredLift::Draw() {
    DrawSpriteWorld(i32(x), i32(y) - 105, &g_pictures[PIC_CHARSET_1], 352, 0, 448, 128);
    if (speed > 0) {
        // The speed sign: the chip-set tile of the mark for this speed.
        const i32 k = i32(speed / 10);
        // Speed 20 gives k = 2, the tile from 224 to 256.
        DrawSpriteWorld(i32(x) + 32, i32(y) - 97, &g_pictures[PIC_CHIPSET_2], 160 + 32 * k, 96, 192 + 32 * k,
                        128);
    }
}

// ---- AutoScrollLift

AutoScrollLift::AutoScrollLift(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    // Centred on the two map cells it stands for.
    SetUpMachine(this, kind, slot, cellX - 16, cellY + 1, 96, 20, 0);
}

void AutoScrollLift::Update() {
    if (HeroStandsOn(*this) && !started) {
        started = 1;
        g_autoScrollVY = -AUTO_SCROLL_SPEED;
    }
    // The same speed as the scroll set above, so the lift keeps its height on a screen that
    // scrolls at that rate.
    if (started) y -= AUTO_SCROLL_SPEED * g_frameSeconds;
}

HitResult AutoScrollLift::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void AutoScrollLift::Draw() {
    DrawSpriteWorld(i32(x), i32(y) - 1, &g_pictures[PIC_CHARSET_1], 352, 104, 448, 128);
}
