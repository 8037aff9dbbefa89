// The event's pieces get shapes of their own on the colour-key background: a pale flame for the
// soul in four sizes, a ring that grows over the five frames of the summoning, and a large red face
// whose body breathes over three frames, with a mouth, a brow and four eye frames that look about.
#include "demo_pictures_father.h"

#include <cmath>

#include "platform/asset_manifest.h"

namespace {

struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb KEY = {0, 0, 143};

struct Canvas {
    int width, height;
    uint8_t* rgb;
    void Set(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = rgb + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
    void Fill(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(x, y, c);
    }
    // An ellipse inside (x0, y0)-(x1, y1), filled or as a ring `thick` px wide.
    void Ellipse(int x0, int y0, int x1, int y1, Rgb c, double thick = 0) {
        const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, rx = (x1 - x0) / 2.0, ry = (y1 - y0) / 2.0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                const double d = std::sqrt(dx * dx + dy * dy);
                const double inner = thick > 0 ? 1.0 - thick / std::fmin(rx, ry) : -1;
                if (d <= 1.0 && d >= inner) Set(x, y, c);
            }
    }
};

// The soul: a flame over a round body, smaller in each of the four frames.
void PaintSouls(Canvas& c) {
    const int lefts[4] = {135, 167, 199, 231};
    for (int k = 0; k < 4; ++k) {
        const int x0 = lefts[k], inset = k;
        c.Fill(x0, 448, x0 + 18, 480, KEY);
        c.Ellipse(x0 + inset, 462 + inset, x0 + 18 - inset, 480 - inset, {200, 230, 255});
        c.Ellipse(x0 + 5, 449 + 2 * inset, x0 + 13, 468, {150, 200, 255});
        c.Fill(x0 + 6, 468, x0 + 8, 471, {40, 40, 90});
        c.Fill(x0 + 10, 468, x0 + 12, 471, {40, 40, 90});
    }
}

// The summoning: a violet ring growing over the five 80 x 80 frames, a spark in the middle.
void PaintSummoning(Canvas& c) {
    const int cells[5][2] = {{96, 256}, {176, 256}, {256, 256}, {336, 256}, {96, 336}};
    for (int k = 0; k < 5; ++k) {
        const int x0 = cells[k][0], y0 = cells[k][1];
        c.Fill(x0, y0, x0 + 80, y0 + 80, KEY);
        const int r = 10 + 7 * k;
        c.Ellipse(x0 + 40 - r, y0 + 40 - r, x0 + 40 + r, y0 + 40 + r, {190, 90, 250}, 4);
        c.Ellipse(x0 + 34, y0 + 34, x0 + 46, y0 + 46, {250, 230, 255});
    }
}

// The face: three body frames, the brow, four eye frames and the mouth.
void PaintFace(Canvas& c) {
    c.Fill(0, 0, 352, 480, KEY);
    const Rgb skin = {170, 30, 40};
    c.Ellipse(8, 8, 344, 144, skin);
    c.Ellipse(20, 164, 332, 300, skin);
    c.Ellipse(4, 308, 348, 476, skin);
    c.Fill(352, 0, 496, 56, KEY);
    c.Ellipse(354, 4, 422, 52, {60, 0, 10}, 6); // the mouth's layer
    c.Fill(428, 20, 492, 30, {250, 200, 60});   // the brow's layer
    for (int k = 0; k < 4; ++k) {
        const int x0 = 360 + 32 * k;
        c.Fill(x0, 292, x0 + 24, 324, KEY);
        c.Ellipse(x0, 296, x0 + 24, 320, {255, 250, 220});
        c.Ellipse(x0 + 3 + 4 * k, 302, x0 + 9 + 4 * k, 314, {20, 0, 0});
    }
}

} // namespace

bool PaintFatherPicture(int slot, int width, int height, uint8_t* rgb) {
    if (width < 512 || height < 480) return false;
    Canvas c{width, height, rgb};
    switch (slot) {
    case PIC_SPRITES_1: PaintSouls(c); return true;
    case PIC_CHARSET_30: PaintSummoning(c); return true;
    case PIC_CHARSET_31: PaintFace(c); return true;
    default: return false;
    }
}
