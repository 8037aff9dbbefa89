#include "shots/chip_cross_key.h"

#include "flow/save_file.h"
#include "flow/stage_session.h"
#include "hero/player_damage.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "shots/item_rules.h"
#include "world/effects.h"

namespace {

constexpr i32 CELL = 32;

// The left edge of the cell of a turn shown there and back over three cells, then a rest on a
// fourth: five steps of stepTicks, the rest until the end of the period.
i32 TurnCellLeft(f64 animTicks, i32 period, i32 stepTicks, const i32 (&lefts)[6]) {
    const i32 step = (i32(animTicks) % period) / stepTicks;
    return lefts[step < 5 ? step : 5];
}

void DrawTurn(const Pickup& p, i32 left, i32 top) {
    DrawItemCell(p, PIC_SPRITES_1, 0, 0, {left, top, left + CELL, top + CELL});
}

// The sparkles of a cross: centres drawn around the box as it stands, kept in the world while the
// cross moves, drawn anew each time their timer passes 16.
struct Sparkles {
    i32 &x1, &y1, &x2, &y2;
    f64 &t1, &t2;
};

void PlaceSparkles(const Pickup& p, Sparkles s) {
    const i32 l = i32(p.x), t = i32(p.y);
    s.x1 = RandomRange(l - 8, l + 40);
    s.x2 = RandomRange(l - 8, l + 40);
    s.y1 = RandomRange(t - 8, t + 40);
    s.y2 = RandomRange(t - 8, t + 40);
}

void AdvanceSparkles(const Pickup& p, Sparkles s) {
    const f64 step = 100 * FrameDt();
    s.t1 += step;
    s.t2 += step;
    const i32 l = i32(p.x), t = i32(p.y);
    if (s.t1 > 16) {
        s.t1 = 0;
        s.x1 = RandomRange(l - 8, l + 40);
        s.y1 = RandomRange(t - 8, t + 40);
    }
    if (s.t2 > 16) {
        s.t2 = 0;
        s.x2 = RandomRange(l - 8, l + 40);
        s.y2 = RandomRange(t - 8, t + 40);
    }
}

// Frame 0 to 3 of a sparkle by its timer, -1 when it shows nothing.
i32 SparkleFrame(f64 ticks) {
    return ticks < 16 ? i32(ticks / 4) : -1;
}

// Silver sparkles run along a row of the first effect sheet, great ones down a column of the second.
void DrawSparkle(bool great, i32 cx, i32 cy, f64 ticks) {
    const i32 n = SparkleFrame(ticks);
    if (n < 0) return;
    if (great) {
        DrawSpriteWorld(cx - 16, cy - 16, &g_pictures[PIC_EFFECT_2], 224, 128 + 32 * n, 256, 160 + 32 * n);
    } else {
        DrawSpriteWorld(cx - 16, cy - 16, &g_pictures[PIC_EFFECT_1], 32 * n, 160, 32 * n + 32, 192);
    }
}

constexpr i32 CHIP_LEFTS[6] = {64, 32, 0, 32, 64, 96};
constexpr i32 KEY_LEFTS[6] = {448, 416, 384, 416, 448, 480};
constexpr i32 SILVER_LEFTS[6] = {64, 32, 0, 32, 64, 96};
constexpr i32 GREAT_LEFTS[6] = {192, 160, 128, 160, 192, 224};

} // namespace

// --- GChip ---------------------------------------------------------------------------------------

GChip::GChip(i32 index, MapObjectCode, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitItem(*this, index, centreX, centreY, startVX, startVY, CELL, CELL, -16, -16, ITEM_LIFETIME_FOREVER);
}

void GChip::Update() {
    SettleItem(*this, conveyorSpeed, animTicks);
}

void GChip::Collect() {
    if (g_stage < sizeof g_gChipTaken) g_gChipTaken[g_stage] = 1;
    PlaySoundBuffer(g_sounds[SND_OK]);
    SpawnEffect(EFFECT_G_CHIP, i32(g_playerCenterX), i32(g_playerY) - 12);
    // Stored at once, in the middle of the stage, with the rest of the progress.
    WriteSaveFile();
}

void GChip::Draw() {
    DrawTurn(*this, TurnCellLeft(animTicks, 90, 8, CHIP_LEFTS), 448);
}

// --- SilverCross, GreatCross -------------------------------------------------------------------

template <bool Great>
ReverseCross<Great>::ReverseCross(i32 index, MapObjectCode, i32 centreX, i32 centreY, f64 startVX,
                                  f64 startVY) {
    InitItem(*this, index, centreX, centreY, startVX, startVY, CELL, CELL, -16, -16, ITEM_LIFETIME_FOREVER);
    PlaceSparkles(*this, {sparkle1X, sparkle1Y, sparkle2X, sparkle2Y, sparkle1Ticks, sparkle2Ticks});
}

template <bool Great> void ReverseCross<Great>::Update() {
    AdvanceSparkles(*this, {sparkle1X, sparkle1Y, sparkle2X, sparkle2Y, sparkle1Ticks, sparkle2Ticks});
    SettleItem(*this, conveyorSpeed, animTicks);
}

template <bool Great> void ReverseCross<Great>::Collect() {
    if (Great) {
        AwardThreeLives(i32(g_playerCenterX), i32(g_playerY));
    } else {
        AwardExtraLife(i32(g_playerCenterX), i32(g_playerY));
    }
}

template <bool Great> void ReverseCross<Great>::Draw() {
    DrawTurn(*this, TurnCellLeft(animTicks, 60, 10, Great ? GREAT_LEFTS : SILVER_LEFTS), 480);
    DrawSparkle(Great, sparkle1X, sparkle1Y, sparkle1Ticks);
    DrawSparkle(Great, sparkle2X, sparkle2Y, sparkle2Ticks);
}

template class ReverseCross<false>;
template class ReverseCross<true>;

// --- Key -----------------------------------------------------------------------------------------

Key::Key(i32 index, MapObjectCode, i32 centreX, i32 centreY, f64 startVX, f64 startVY, i32 number)
    : keyNumber(number) {
    InitItem(*this, index, centreX, centreY, startVX, startVY, CELL, CELL, -16, -16, ITEM_LIFETIME_FOREVER);
}

void Key::Update() {
    SettleItem(*this, conveyorSpeed, animTicks);
}

void Key::Collect() {
    PlaySoundBuffer(g_sounds[SND_FLASH_A]);
    g_keyCount += 1;
    if (keyNumber >= 0 && keyNumber < KEY_COUNT) g_keyTaken[keyNumber] = 1;
    g_keyCollected = 1;
}

void Key::Draw() {
    DrawTurn(*this, TurnCellLeft(animTicks, 60, 10, KEY_LEFTS), 480);
}
