// The occult tower: stone segments ringed by a riveted band that stack into one column, the domed
// core at the crown with a shut eye where its red third eye opens and a glass slot the energy beam
// climbs behind, violet orbs with a turning shine, the four quarters of a broken part, an arched
// window with an eye watching from its dark, made into the same window with its shutter half down,
// shut and lit, water falling in streaks that wrap every 96 rows, an energy beam whose eight strips
// join into one climbing column, and for the defeat's flicker the core and segment glowing white-hot.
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

// The window's other looks, made from its open frame at (0, 224): the shutter half down over the
// eye, shut, and the whole window lit.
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

// The tower's masonry: 28 px courses of staggered 48 px blocks, darker towards the sides of a
// column `half` px either side of `cx`. The courses run on from one segment into the next.
Rgb Masonry(double x, double y, double cx, double half) {
    const int course = int(y / 28);
    const bool mortar = std::fmod(y, 28) < 2 || std::fmod(x + (course % 2) * 24, 48) < 2;
    const double side = (x - cx) / half;
    return Mix(mortar ? Rgb{70, 60, 90} : Rgb{150, 140, 170}, {40, 30, 60}, 0.55 * side * side);
}

// A riveted metal band `half` px either side of `cx`, from row `top` to `bottom`.
Rgb Band(double x, double y, double cx, double half, double top, double bottom) {
    if (y < top + 1 || y > bottom - 1) return {45, 45, 60};
    const double rx = std::fmod(x - cx + 240, 24) - 12, ry = y - (top + bottom) / 2;
    if (std::hypot(rx, ry) < 2) return {200, 200, 215};
    const double side = (x - cx) / half;
    return Mix({110, 115, 135}, {50, 50, 70}, 0.6 * side * side);
}

// A segment, 256 x 224: a column of stone 192 px wide under a band that stands out 8 px each side.
// Every row of the column is stone or band, so the segments and the foot (the top 96 rows) stack
// without a gap; the window sits on it 40 px in and 64 down.
Rgb SegmentAt(double x, double y) {
    const double side = std::fabs(x - 128);
    if (y < 12 && side <= 104) return Band(x, y, 128, 104, 0, 12);
    return side <= 96 ? Masonry(x, y, 128, 96) : KEY;
}

// The core, 128 x 224, on top of the highest segment: a spire, a ribbed dome with the shut eye 36 px
// down (the third eye opens over it), a band, then a stone drum down to its foot with a dark glass
// slot up its middle behind the energy beam.
Rgb CoreAt(double x, double y) {
    const double dx = x - 64;
    if (y < 18) return std::fabs(dx) <= 1 + y * 0.3 ? Rgb{90, 95, 115} : KEY;
    if (y < 62) {
        const double d = std::hypot(dx / 54, (y - 64) / 50);
        if (d > 1) return KEY;
        const double lid = std::hypot(dx / 15, (y - 36) / 11);
        if (lid <= 1) return std::fabs(y - 36) < 1.2 ? Rgb{230, 190, 240} : Rgb{60, 35, 80};
        const double u = dx / (54 * std::sqrt(std::max(0.01, 1 - (y - 64) * (y - 64) / 2500.0)));
        if (std::fabs(std::fabs(u) - 0.62) < 0.06) return {70, 45, 100};
        return Mix({150, 110, 200}, {70, 45, 100}, 0.8 * u * u);
    }
    if (y < 74) return std::fabs(dx) <= 58 ? Band(x, y, 64, 58, 62, 74) : KEY;
    if (y >= 212) return std::fabs(dx) <= 56 ? Band(x, y, 64, 56, 212, 224) : KEY;
    if (std::fabs(dx) > 52) return KEY;
    const double slot = std::fabs(dx);
    const bool inSlot = y < 96 ? std::hypot(dx, y - 96) <= 18 : y < 204 && slot <= 18;
    if (inSlot) return slot > 15 || y > 201 ? Rgb{120, 90, 170} : Rgb{35, 20, 55};
    return Masonry(x, y, 64, 52);
}

// The open window, 160 x 96: an arch of dark iron with its sill, and in its dark opening an eye,
// centred 88 px in so it sits in the middle of the segment. The shut and lit windows are made from
// it: its eye is white and black, the iron its most common colour.
Rgb WindowAt(double x, double y) {
    const double dx = x - 88;
    if (y >= 84 && y < 94 && std::fabs(dx) <= 66) return y < 86 ? Rgb{110, 100, 130} : Rgb{70, 60, 90};
    const bool outer = std::fabs(dx) <= 60 && (y >= 40 ? y < 84 : std::hypot(dx / 60, (y - 40) / 36) <= 1);
    if (!outer) return KEY;
    const bool opening =
        std::fabs(dx) <= 42 && y < 78 && (y >= 42 || std::hypot(dx / 42, (y - 42) / 22) <= 1);
    if (!opening) return std::fabs(std::fabs(dx) - 51) < 1 ? Rgb{55, 45, 75} : Rgb{80, 70, 100};
    const double eye = std::hypot(dx / 22, (y - 52) / 13);
    return eye <= 1 && std::hypot(dx, y - 52) > 6.5 ? WHITE : BLACK;
}

// Each pixel of the piece at (l, t) in its own colours, or, lit, glowing from a white centre to an
// orange rim with its darker parts a deeper orange.
template <typename F> void PaintPiece(const Canvas& c, int l, int t, int w, int h, bool lit, F at) {
    c.Shade(l, t, l + w, t + h, [&](double x, double y) {
        const Rgb p = at(x, y);
        if (!lit || Same(p, KEY)) return p;
        const double d = std::min(1.0, std::hypot((x - w / 2.0) / (w / 2.0), (y - h / 2.0) / (h / 2.0)));
        const Rgb heat = d < 0.5 ? Mix(WHITE, {255, 230, 120}, d * 2)
                                 : Mix({255, 230, 120}, {240, 130, 40}, (d - 0.5) * 2);
        return Mix(heat, {190, 70, 20}, 0.6 * (1 - (p.r + p.g + p.b) / 765.0));
    });
}

void PaintTowerPieces(const Canvas& c, int coreLeft, int segmentLeft, bool lit) {
    PaintPiece(c, coreLeft, 0, 128, 224, lit, CoreAt);
    PaintPiece(c, segmentLeft, 0, 256, 224, lit, SegmentAt);
}

} // namespace

void PaintTowerPicture(int slot, int width, int height, uint8_t* rgb) {
    if (width < 512 || height < 512) return;
    const Canvas c{{width, height, rgb}};
    switch (slot) {
    case PIC_CHARSET_25:
        PaintTowerPieces(c, 0, 192, false);
        PaintPiece(c, 0, 224, 160, 96, false, WindowAt);
        PaintThirdEye(c);
        PaintOrbs(c);
        PaintQuarters(c);
        PaintWindows(c);
        PaintStream(c);
        PaintEnergy(c);
        break;
    case PIC_CHARSET_26: PaintTowerPieces(c, 0, 128, true); break;
    default: break;
    }
}
