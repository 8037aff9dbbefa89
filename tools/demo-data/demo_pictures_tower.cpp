// The occult tower: a red third eye over the core's brow, violet orbs with a turning shine, the four
// quarters of a broken part, its window (the portrait's small face) with lids half down, shut and
// lit, water falling in streaks that wrap every 96 rows, an energy beam whose eight strips join into
// one climbing column, and for the defeat's flicker the core and segment glowing white-hot.
#include "demo_pictures_tower.h"
#include "demo_canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

constexpr double TAU = 6.2831853;

struct Canvas : demo::Canvas {
    Rgb Get(int x, int y) const {
        const uint8_t* p = rgb + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return {p[0], p[1], p[2]};
    }
    // Every pixel of (l, t)-(r, b) takes colourAt(x, y) relative to (l, t); the colour key where
    // the shape leaves it clear. Nothing spills out of the frame.
    template <typename F> void Shade(int l, int t, int r, int b, F colourAt) const {
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x) Set(x, y, colourAt(x - l + 0.5, y - t + 0.5));
    }
};

bool Same(Rgb a, Rgb b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
Rgb Mix(Rgb a, Rgb b, double f) {
    const auto m = [f](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * f)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

const Rgb WHITE = {255, 255, 255}, BLACK = {0, 0, 0};

// --- the occult tower ----------------------------------------------------------------------------

const Rgb VIOLET = {170, 80, 230}, VIOLET_PALE = {235, 210, 255};

// The third eye, opened over the core 32 px in from its left.
void PaintThirdEye(const Canvas& c) {
    c.Shade(128, 0, 192, 64, [](double x, double y) {
        const double d = std::hypot(x - 32, (y - 36) * 1.3);
        if (d > 16) return KEY;
        if (d > 13.5) return Rgb{70, 20, 50};
        const double i = std::hypot(x - 32, y - 36);
        return i < 3.5 ? BLACK : i < 8 ? Rgb{220, 30, 40} : Rgb{255, 240, 200};
    });
}

// The tower's orbs: a violet ball whose shine turns a quarter a frame.
void PaintOrbs(const Canvas& c) {
    for (int f = 0; f < 4; ++f) {
        const int l = 128 + 32 * (f % 2), t = 64 + 32 * (f / 2);
        const double sx = 16 + 5 * std::cos(f * TAU / 4), sy = 16 + 5 * std::sin(f * TAU / 4);
        c.Shade(l, t, l + 32, t + 32, [&](double x, double y) {
            const double d = std::hypot(x - 16, y - 16);
            if (d > 12) return d < 13.5 + (f % 2) ? Rgb{230, 150, 255} : KEY;
            return std::hypot(x - sx, y - sy) < 3 ? WHITE : Mix(VIOLET_PALE, VIOLET, d / 12);
        });
    }
}

// A broken part's four quarters: together, 16 px apart, a cracked disc about their inner corners.
void PaintQuarters(const Canvas& c) {
    for (int q = 0; q < 4; ++q) {
        const int l = 128 + 32 * (q % 2), t = 128 + 32 * (q / 2);
        const double cx = q % 2 ? 0 : 32, cy = q / 2 ? 0 : 32;
        c.Shade(l, t, l + 32, t + 32, [&](double x, double y) {
            const double d = std::hypot(x - cx, y - cy);
            if (d > 28) return KEY;
            if (d > 24) return Rgb{90, 60, 120};
            const double a = std::atan2(y - cy, x - cx);
            return std::fabs(std::sin(3 * a)) < 0.08 ? Rgb{60, 30, 80} : d < 14 ? VIOLET_PALE : VIOLET;
        });
    }
}

// The window's other looks, made from its open frame at (0, 224): the lids half down, shut, and
// the whole face lit.
void PaintWindows(const Canvas& c) {
    constexpr int W = 160, H = 96;
    std::map<std::tuple<int, int, int>, int> count;
    int eyeTop = H, eyeBottom = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb p = c.Get(x, 224 + y);
            if (Same(p, WHITE) || Same(p, BLACK))
                eyeTop = std::min(eyeTop, y), eyeBottom = std::max(eyeBottom, y);
            if (!Same(p, KEY)) ++count[{p.r, p.g, p.b}];
        }
    if (count.empty() || eyeTop > eyeBottom) return; // nothing to build on
    const auto most = std::max_element(count.begin(), count.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const Rgb body = {uint8_t(std::get<0>(most->first)), uint8_t(std::get<1>(most->first)),
                      uint8_t(std::get<2>(most->first))};
    const Rgb lid = Mix(body, BLACK, 0.6);
    const int mid = (eyeTop + eyeBottom) / 2;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb p = c.Get(x, 224 + y);
            const bool eye = Same(p, WHITE) || Same(p, BLACK);
            // Half shut: the lid covers the eye above its middle.
            c.Set(160 + x, 224 + y, eye && y < mid ? body : eye && y < mid + 2 ? lid : p);
            // Shut: a closed line across each eye.
            c.Set(320 + x, 224 + y, eye ? (std::abs(y - mid) <= 1 ? lid : body) : p);
            // Lit: every part glows yellow-white, the eyes burn red.
            c.Set(x, 320 + y, Same(p, KEY) ? KEY : eye ? Rgb{255, 60, 40} : Mix(p, {255, 250, 170}, 0.6));
        }
}

// The falling water: five streaks swaying; every row pattern repeats after 96 rows, so the scrolled
// copies join.
void PaintStream(const Canvas& c) {
    c.Shade(0, 416, 160, 512, [](double x, double y) {
        for (int k = 0; k < 5; ++k) {
            const double centre = 16 + 32 * k + 5 * std::sin(TAU * (y / 96 + k * 0.3));
            const double half = 5 + 2 * std::sin(TAU * (2 * y / 96 + k * 0.2));
            const double d = std::fabs(x - centre);
            if (d < half) return d < half * 0.35 ? Rgb{215, 240, 255} : Rgb{90, 160, 240};
        }
        return KEY;
    });
}

// The energy column: the strips stand 16 px apart, each over the top half of the one below, so
// the top half of strip f is the bottom half of strip f + 1 (and strip 7 runs on into strip 0).
// The beam's width and its bright bands run through all eight, so stepping the strips makes the
// column climb.
void PaintEnergy(const Canvas& c) {
    for (int f = 0; f < 8; ++f) {
        const int l = f < 4 ? 160 : 288, t = 320 + 32 * (f % 4);
        c.Shade(l, t, l + 128, t + 32, [f](double x, double y) {
            const double u = f * 16 + (32 - y); // height along the column, repeating every 128
            const bool band = std::fmod(u, 64) < 6;
            const double half = (band ? 24 : 12) + 6 * std::sin(TAU * u / 128);
            const double d = std::fabs(x - 64);
            if (d > half) return KEY;
            return d < half * 0.4 ? Rgb{235, 255, 255} : band ? Rgb{255, 240, 120} : Rgb{80, 220, 255};
        });
    }
}

// The lit tower on the defeat's other sheet: the core and the segment as the portraits shape them,
// head with two horns, glowing from a white centre to an orange rim.
void PaintLitFigure(const Canvas& c, int l, int t, int r, int b) {
    const double w = r - l, h = b - t, m = std::min(w, h) / 10;
    const double headTop = m + (h - 2 * m) * 0.2, cx = w / 2;
    const double rx = w / 2 - m, ry = (h - m - headTop) / 2, cy = headTop + ry;
    c.Shade(l, t, r, b, [&](double x, double y) {
        for (int side : {-1, 1}) {
            const double hx = cx + side * w * 0.25, s = (y - m) / (headTop - m);
            if (s >= 0 && s <= 1.05 && std::fabs(x - hx) <= std::max(0.5, w * 0.06 * s))
                return Rgb{255, 255, 235};
        }
        const double d = std::hypot((x - cx) / rx, (y - cy) / ry);
        if (d > 1) return KEY;
        return d < 0.5 ? Mix(WHITE, {255, 230, 120}, d * 2)
                       : Mix({255, 230, 120}, {240, 130, 40}, (d - 0.5) * 2);
    });
}

} // namespace

void PaintTowerPicture(int slot, int width, int height, uint8_t* rgb) {
    if (width < 512 || height < 512) return;
    const Canvas c{{width, height, rgb}};
    switch (slot) {
    case PIC_CHARSET_25:
        PaintThirdEye(c);
        PaintOrbs(c);
        PaintQuarters(c);
        PaintWindows(c);
        PaintStream(c);
        PaintEnergy(c);
        break;
    case PIC_CHARSET_26:
        PaintLitFigure(c, 0, 0, 128, 224);
        PaintLitFigure(c, 128, 0, 384, 224);
        break;
    default: break;
    }
}
