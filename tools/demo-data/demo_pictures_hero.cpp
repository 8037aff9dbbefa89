#include "demo_pictures_hero.h"
#include "demo_canvas.h"

#include <cstddef>

#include "platform/asset_manifest.h"

namespace {

using demo::Rgb;

// One frame of the sheet: its rectangle, the draw offset of the hero's box, the facing.
struct Frame {
    int left, top, w, h;
    int dx, dy;
    bool right;
    bool hurt;
};

// The bare hero's frames: standing, walking, rising, falling, hurt and collapsing.
// clang-format off
constexpr Frame GHOST_FRAMES[] = {
    {0, 0, 32, 48, -2, 0, false, false},   {32, 0, 32, 48, -2, 0, true, false},
    {64, 0, 32, 49, -2, 0, false, false},  {96, 0, 32, 49, -2, 0, true, false},
    {0, 48, 32, 48, -2, 0, false, false},  {32, 48, 32, 48, -2, 0, false, false},
    {64, 49, 32, 47, -2, 1, false, false}, {96, 49, 32, 47, -2, 1, false, false},
    {0, 96, 32, 48, -2, 0, true, false},   {32, 96, 32, 48, -2, 0, true, false},
    {64, 96, 32, 48, -2, 0, true, false},  {96, 96, 32, 48, -2, 0, true, false},
    {8, 144, 48, 43, -10, 0, false, false}, {72, 144, 48, 43, -10, 0, true, false},
    {8, 192, 48, 43, -10, 0, false, false}, {72, 192, 48, 43, -10, 0, true, false},
    {8, 240, 48, 43, -10, 0, false, false}, {72, 240, 48, 43, -10, 0, true, false},
    {8, 288, 48, 43, -10, 0, false, false}, {72, 288, 48, 43, -10, 0, true, false},
    {0, 336, 32, 48, -2, 0, false, true},   {32, 336, 32, 48, -2, 0, true, true},
    {64, 336, 32, 48, -2, 0, true, true},
    {8, 384, 48, 48, -10, 6, false, true}, {72, 384, 48, 48, -10, 6, true, true},
    {0, 432, 64, 48, -18, 14, false, true}, {64, 432, 64, 48, -18, 14, true, true},
    {0, 480, 64, 32, -18, 27, false, true}, {64, 480, 64, 32, -18, 27, true, true},
};
// clang-format on

constexpr int BOX_W = 28, BOX_H = 45;
using demo::KEY;
constexpr Rgb BODY = {232, 236, 255};
constexpr Rgb HURT = {255, 176, 176};
constexpr Rgb EDGE = {70, 70, 130};
constexpr Rgb EYE = {30, 30, 60};

using Sheet = demo::Canvas;

// Whether (x, y) of the box lies in the ghost: a round head, a body, a wavy hem.
bool InGhost(int x, int y, int phase) {
    const int r = BOX_W / 2;
    if (y < r) {
        const int cx = x - r, cy = y - r;
        return cx * cx + cy * cy <= r * r;
    }
    if (y < BOX_H - 5) return true;
    return ((x + phase) / 5) % 2 == 0;
}

void PaintFrame(const Sheet& sheet, const Frame& f, int phase) {
    // Clear the frame to the colour key, then the ghost where his box lies in it.
    for (int y = f.top; y < f.top + f.h; ++y)
        for (int x = f.left; x < f.left + f.w; ++x) sheet.Set(x, y, KEY);
    const int boxX = f.left - f.dx, boxY = f.top - f.dy;
    const auto inFrame = [&f](int x, int y) {
        return x >= f.left && y >= f.top && x < f.left + f.w && y < f.top + f.h;
    };
    for (int by = 0; by < BOX_H; ++by)
        for (int bx = 0; bx < BOX_W; ++bx) {
            const int x = boxX + bx, y = boxY + by;
            if (!inFrame(x, y) || !InGhost(bx, by, phase)) continue;
            const bool edge = !InGhost(bx - 1, by, phase) || !InGhost(bx + 1, by, phase) ||
                              !InGhost(bx, by - 1, phase) || !InGhost(bx, by + 1, phase) || bx == 0 ||
                              bx == BOX_W - 1;
            sheet.Set(x, y, edge ? EDGE : (f.hurt ? HURT : BODY));
        }
    // Two eyes toward the way he looks.
    const int eyeX = f.right ? 15 : 6;
    for (int e = 0; e < 2; ++e)
        for (int y = 12; y < 18; ++y)
            for (int x = 0; x < 3; ++x) {
                const int px = boxX + eyeX + e * 6 + x, py = boxY + y;
                if (inFrame(px, py)) sheet.Set(px, py, EYE);
            }
}

} // namespace

void PaintHeroPicture(int slot, int width, int height, uint8_t* rgb) {
    if (slot != PIC_CHARSET_2 || width < 128 || height < 512) return;
    const Sheet sheet{width, height, rgb};
    int phase = 0;
    for (const Frame& f : GHOST_FRAMES) PaintFrame(sheet, f, phase++);
}
