#include "demo_pictures_markers.h"

#include "demo_canvas.h"
#include "platform/asset_manifest.h"

namespace {

using demo::Canvas;
using demo::KEY;
using demo::Rgb;

constexpr Rgb WOOD = {170, 110, 55};
constexpr Rgb WOOD_DARK = {100, 60, 30};
constexpr Rgb BOARD = {235, 215, 160};
constexpr Rgb INK = {80, 50, 30};
constexpr Rgb STONE = {120, 120, 135};
constexpr Rgb STONE_DARK = {70, 70, 85};
constexpr Rgb GOLD = {230, 190, 70};
constexpr Rgb RED = {200, 50, 50};
constexpr Rgb IRON = {90, 95, 110};
constexpr Rgb WHITE = {255, 255, 255};
constexpr Rgb PURPLE = {90, 60, 130};
constexpr Rgb BLUE = {60, 110, 170};
constexpr Rgb DARK = {30, 30, 45};
constexpr Rgb GREEN = {90, 210, 110};

// A 64 x 64 signboard on a post: a light board with lines of writing.
void Signboard(const Canvas& c, int x, int y) {
    c.Fill(x, y, x + 64, y + 64, KEY);
    c.Fill(x + 28, y + 36, x + 36, y + 64, WOOD);
    c.Fill(x + 6, y + 6, x + 58, y + 40, WOOD_DARK);
    c.Fill(x + 9, y + 9, x + 55, y + 37, BOARD);
    for (int line = 0; line < 3; ++line)
        c.Fill(x + 14, y + 14 + 8 * line, x + 50 - 6 * line, y + 17 + 8 * line, INK);
}

// A 64 x 64 arched doorway in a stone frame; `leaf` fills the opening, `knob` marks its handle.
void Doorway(const Canvas& c, int x, int y, Rgb leaf, Rgb knob) {
    c.Fill(x, y, x + 64, y + 64, KEY);
    for (int row = 0; row < 64; ++row) {
        // The arch: the top twelve rows narrow towards the top.
        const int inset = row < 12 ? (12 - row) : 0;
        c.Fill(x + 6 + inset, y + row, x + 58 - inset, y + row + 1, STONE);
        if (row >= 6) {
            const int inner = row < 18 ? (18 - row) : 0;
            c.Fill(x + 14 + inner, y + row, x + 50 - inner, y + row + 1, leaf);
        }
    }
    c.Outline(x + 6, y + 12, x + 58, y + 64, STONE_DARK);
    c.Fill(x + 40, y + 38, x + 45, y + 43, knob);
}

// The six-key door, shut: an iron door with a padlock.
void LockedDoor(const Canvas& c, int x, int y) {
    Doorway(c, x, y, IRON, IRON);
    for (int bar = 0; bar < 3; ++bar)
        c.Fill(x + 14, y + 24 + 12 * bar, x + 50, y + 27 + 12 * bar, STONE_DARK);
    c.Fill(x + 24, y + 34, x + 40, y + 48, GOLD);
    c.Outline(x + 27, y + 26, x + 37, y + 35, GOLD);
    c.Fill(x + 31, y + 38, x + 33, y + 44, INK);
}

// The signboard window's 256 x 64 plate that shows the two meters: the body's on the left, empty,
// and the soul's on the right, filled.
void MeterPlate(const Canvas& c, int x, int y) {
    c.Fill(x, y, x + 256, y + 64, KEY);
    const auto meter = [&](int left, Rgb frame, int filled) {
        c.Fill(left, y + 4, left + 96, y + 60, frame);
        c.Fill(left + 24, y + 10, left + 72, y + 54, DARK);
        for (int bar = 0; bar < 5; ++bar) {
            const int top = y + 14 + 8 * bar;
            c.Fill(left + 28, top, left + 68, top + 5, bar >= 5 - filled ? GREEN : Rgb{60, 60, 80});
        }
    };
    meter(x + 24, PURPLE, 0);
    meter(x + 136, BLUE, 5);
}

// The blinking 32 x 32 arrow under a page that waits for a key: a white triangle pointing down.
void MoreArrow(const Canvas& c, int x, int y) {
    c.Fill(x, y, x + 32, y + 32, KEY);
    for (int row = 0; row < 14; ++row) c.Fill(x + 3 + row, y + 9 + row, x + 29 - row, y + 10 + row, WHITE);
}

} // namespace

void PaintMarkerPicture(int slot, int width, int height, uint8_t* rgb) {
    const Canvas c{width, height, rgb};
    if (slot == PIC_SYSTEM && width >= 256 && height >= 256) MoreArrow(c, 224, 224);
    if (slot != PIC_SPRITES_1 || width < 384 || height < 448) return;
    MeterPlate(c, 0, 320);
    Signboard(c, 0, 384);
    LockedDoor(c, 192, 384);
    Doorway(c, 256, 384, RED, GOLD);       // the last door of an area
    Doorway(c, 320, 384, WOOD_DARK, GOLD); // every other door, and the six-key door once open
}
