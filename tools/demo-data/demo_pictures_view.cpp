#include "demo_pictures_view.h"
#include "demo_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/asset_manifest.h"

namespace {

using Colour = demo::Rgb;
using demo::KEY;
constexpr Colour WHITE = {255, 255, 255};
constexpr Colour INK = {112, 56, 33}; // the page's text colour
constexpr Colour PAPER = {244, 228, 188};
constexpr Colour GOLD = {230, 190, 70};

Colour Mix(Colour a, Colour b, double f) {
    auto m = [f](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * f)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

struct Canvas : demo::Canvas {
    // A rectangle with rounded corners of radius r.
    void Rounded(int x0, int y0, int x1, int y1, int r, Colour c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const int dx = x < x0 + r ? x0 + r - x : x >= x1 - r ? x - (x1 - r - 1) : 0;
                const int dy = y < y0 + r ? y0 + r - y : y >= y1 - r ? y - (y1 - r - 1) : 0;
                if (dx * dx + dy * dy <= r * r) Set(x, y, c);
            }
    }
};

// Capitals of 5 x 7 pixels, one row of bits per line, for the banners and labels.
struct Glyph {
    char c;
    uint8_t rows[7];
};
constexpr Glyph GLYPHS[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
    {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'K', {17, 18, 20, 24, 20, 18, 17}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},
    {'T', {31, 4, 4, 4, 4, 4, 4}},       {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'!', {4, 4, 4, 4, 4, 0, 4}},
    {'B', {30, 17, 17, 30, 17, 17, 30}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'U', {17, 17, 17, 17, 17, 17, 14}},
    {'X', {17, 17, 10, 4, 10, 17, 17}},  {':', {0, 12, 12, 0, 12, 12, 0}},
};

void Text(Canvas& c, int x, int y, const char* text, int scale, Colour ink, Colour shadow) {
    for (; *text; ++text, x += 6 * scale) {
        for (const Glyph& g : GLYPHS) {
            if (g.c != *text) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g.rows[row] & (16 >> col)) {
                        const int px = x + col * scale, py = y + row * scale;
                        c.Fill(px + scale / 3 + 1, py + scale / 3 + 1, px + scale + scale / 3 + 1,
                               py + scale + scale / 3 + 1, shadow);
                        c.Fill(px, py, px + scale, py + scale, ink);
                    }
        }
    }
}

// The nine cells of the window frame: paper inside a brown border with rounded corners.
void PaintWindowFrame(Canvas& c) {
    c.Fill(0, 0, 96, 96, KEY);
    c.Rounded(2, 2, 94, 94, 14, INK);
    c.Rounded(6, 6, 90, 90, 10, GOLD);
    c.Rounded(8, 8, 88, 88, 8, PAPER);
    // The inside cell is plain paper, so that a grid of cells joins without seams.
    c.Fill(32, 32, 64, 64, PAPER);
    for (int i = 32; i < 64; ++i) {
        // Edges run straight through their cells.
        for (int d = 2; d < 8; ++d) {
            const Colour edge = d < 6 ? INK : GOLD;
            c.Set(i, d, edge), c.Set(i, 95 - d, edge), c.Set(d, i, edge), c.Set(95 - d, i, edge);
        }
        for (int d = 8; d < 32; ++d)
            c.Set(i, d, PAPER), c.Set(i, 95 - d, PAPER), c.Set(d, i, PAPER), c.Set(95 - d, i, PAPER);
    }
}

// A dark panel around a meter, with a see-through window where the cells show.
void PaintMeterPanel(Canvas& c, int x0, int y0, int x1, int y1, int hx0, int hy0, int hx1, int hy1) {
    c.Fill(x0, y0, x1, y1, KEY);
    c.Rounded(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 8, {40, 30, 60});
    c.Rounded(x0 + 5, y0 + 5, x1 - 5, y1 - 5, 6, {90, 70, 130});
    c.Fill(hx0 - 2, hy0 - 2, hx1 + 2, hy1 + 2, {20, 15, 30});
    c.Fill(hx0, hy0, hx1, hy1, KEY);
}

void PaintSystem(Canvas& c) {
    PaintWindowFrame(c);
    // The left meter's frame at (8, 16): the cells at (33, 36)-(81, 84) show through.
    PaintMeterPanel(c, 96, 0, 192, 96, 96 + 25, 20, 96 + 73, 68);
    // The right meter's frame in two parts, at (108, 16) and (108, 80); cells at (133, 36)-(181, 84).
    c.Fill(64, 96, 160, 160, KEY);
    c.Rounded(66, 98, 158, 172, 8, {40, 30, 60});
    c.Rounded(69, 101, 155, 172, 6, {60, 100, 150});
    c.Fill(64 + 23, 96 + 18, 64 + 75, 160, {20, 15, 30});
    c.Fill(64 + 25, 96 + 20, 64 + 73, 160, KEY);
    c.Fill(160, 128, 256, 160, KEY);
    c.Rounded(162, 110, 254, 158, 8, {40, 30, 60});
    c.Rounded(165, 113, 251, 155, 6, {60, 100, 150});
    c.Fill(160 + 23, 128, 160 + 75, 128 + 6, {20, 15, 30});
    c.Fill(160 + 25, 128, 160 + 73, 128 + 4, KEY);
    // Counter and score plates: a left end, a plain middle and a right end.
    c.Fill(160, 96, 256, 128, KEY);
    c.Rounded(162, 98, 254, 126, 10, {30, 30, 50});
    for (int x = 170; x < 246; ++x) c.Set(x, 98, GOLD), c.Set(x, 125, GOLD);
    // Icons: the hero's face for lives, a soul flame for souls.
    c.Fill(192, 0, 256, 96, KEY);
    c.Disc(216, 16, 12, {235, 235, 250});
    c.Disc(211, 14, 2.5, {30, 30, 50});
    c.Disc(221, 14, 2.5, {30, 30, 50});
    c.Disc(216, 52, 9, {90, 170, 255});
    c.Disc(216, 45, 5, {190, 230, 255});
    Text(c, 194, 73, "SCORE", 2, GOLD, {60, 40, 10});
    // Meter cells: full in four pulse phases, moving, and empty.
    const Colour pulse[4] = {{80, 200, 90}, {110, 225, 120}, {150, 245, 150}, {200, 255, 200}};
    for (int k = 0; k < 4; ++k) {
        c.Fill(0, 96 + 6 * k, 48, 102 + 6 * k, pulse[k]);
        c.Fill(0, 101 + 6 * k, 48, 102 + 6 * k, {30, 90, 40});
    }
    c.Fill(0, 144, 48, 150, {255, 210, 80});
    c.Fill(0, 149, 48, 150, {150, 100, 20});
    c.Fill(0, 150, 48, 156, {50, 45, 60});
    c.Fill(0, 155, 48, 156, {25, 20, 30});
    // The title plate of the page: a dark red plate edged in gold.
    c.Fill(0, 160, 256, 224, KEY);
    c.Rounded(0, 160, 256, 224, 16, GOLD);
    c.Rounded(4, 164, 252, 220, 12, {150, 40, 40});
    c.Rounded(8, 168, 248, 216, 9, {120, 25, 30});
    // The heading marker: a bookmark ribbon.
    c.Fill(160, 224, 224, 256, KEY);
    c.Fill(162, 226, 222, 254, {250, 205, 120});
    for (int y = 226; y < 254; ++y) {
        const int notch = 8 - std::abs(y - 240) * 8 / 14;
        c.Fill(214 + notch, y, 222, y + 1, KEY);
    }
}

void PaintLogos(Canvas& c) {
    // The start banner, whole (0, 96)-(352, 192), with its blinking left part up to x 224.
    c.Fill(0, 96, 352, 192, KEY);
    Text(c, 10, 116, "READY", 7, {255, 230, 80}, {120, 50, 0});
    Text(c, 232, 116, "GO!", 7, {255, 120, 80}, {120, 20, 0});
    // The game-over banner (0, 288)-(480, 384).
    c.Fill(0, 288, 480, 384, KEY);
    Text(c, 12, 308, "GAME OVER", 8, {220, 40, 40}, {40, 0, 0});
}

// The page's footer prompts: the title's and the quit prompt of a cleared stage.
void PaintTitle2(Canvas& c) {
    for (int top : {336, 400}) {
        c.Fill(272, top, 464, top + 48, KEY);
        c.Rounded(274, top + 2, 462, top + 38, 10, INK);
        c.Rounded(277, top + 5, 459, top + 35, 8, PAPER);
    }
    Text(c, 300, 346, "X:BACK", 3, INK, GOLD);
    Text(c, 300, 410, "C:QUIT", 3, INK, GOLD);
}

void PaintSprites1(Canvas& c) {
    // The key plate and the key icon of the key counter.
    c.Fill(256, 352, 352, 384, KEY);
    c.Rounded(258, 354, 350, 382, 10, {30, 30, 50});
    for (int x = 262; x < 346; ++x) c.Set(x, 354, GOLD), c.Set(x, 381, GOLD);
    c.Fill(256, 320, 320, 352, KEY);
    c.Disc(274, 336, 9, GOLD);
    c.Disc(274, 336, 4, KEY);
    c.Fill(282, 333, 312, 339, GOLD);
    c.Fill(302, 339, 306, 346, GOLD);
    c.Fill(294, 339, 298, 344, GOLD);
    // Wind streaks, 16 x 16: thin lines, leftward ones on the left, rightward ones on the right.
    for (int k = 0; k < 4; ++k) {
        const int x0 = 448 + 16 * k;
        for (int row = 0; row < 2; ++row) {
            const int y0 = 448 + 16 * row;
            c.Fill(x0, y0, x0 + 16, y0 + 16, KEY);
            const Colour streak = row == 0 ? Colour{235, 245, 255} : Colour{200, 255, 210};
            c.Fill(x0, y0 + 4 + k % 2 * 3, x0 + 16, y0 + 5 + k % 2 * 3, streak);
            c.Fill(x0 + 4, y0 + 10, x0 + 14, y0 + 11, Mix(streak, KEY, 0.4));
        }
    }
    // Snow: a large and a small flake, and six turning frames of each.
    auto flake = [&](int x0, int y0, double r, int turn) {
        c.Fill(x0, y0, x0 + 16, y0 + 16, KEY);
        const double a = turn * 3.14159265 / 18;
        for (int arm = 0; arm < 3; ++arm) {
            const double dx = std::cos(a + arm * 1.0472), dy = std::sin(a + arm * 1.0472);
            for (double t = -r; t <= r; t += 0.5) c.Set(int(x0 + 8 + dx * t), int(y0 + 8 + dy * t), WHITE);
        }
        c.Disc(x0 + 8, y0 + 8, r / 3, WHITE);
    };
    flake(488, 424, 7, 0);
    flake(456, 424, 4, 0);
    for (int f = 0; f < 6; ++f) {
        flake(488, 200 + 32 * f, 7, f);
        flake(456, 200 + 32 * f, 4, f);
    }
}

// Hills over a strip of pieces from (x0, y0), 192 pixels high, periodic every four pieces.
void PaintHills(Canvas& c, int x0, int y0, int x1, Colour sky) {
    for (int x = x0; x < x1; ++x) {
        const double t = x * 2 * 3.14159265 / 128;
        const double h = 70 + 25 * std::sin(t) + 12 * std::sin(3 * t + y0);
        for (int y = y0; y < y0 + 192; ++y)
            c.Set(x, y, y - y0 < 192 - h ? sky : Mix({40, 90, 50}, {20, 50, 30}, (y - y0) / 192.0));
    }
}

void Cloud(Canvas& c, int x0, int y0, int x1, int y1, Colour col) {
    c.Fill(x0, y0, x1, y1, KEY);
    const double w = x1 - x0, h = y1 - y0;
    c.Disc(x0 + w * 0.3, y0 + h * 0.6, h * 0.35, col);
    c.Disc(x0 + w * 0.5, y0 + h * 0.45, h * 0.42, col);
    c.Disc(x0 + w * 0.7, y0 + h * 0.6, h * 0.33, col);
    c.Fill(int(x0 + w * 0.2), int(y0 + h * 0.6), int(x0 + w * 0.8), int(y0 + h * 0.92), col);
}

// The filled kinds with scattered pieces: the fill cell (256, 320) is the top-left corner of strip
// piece 8, whose sky it is; the pieces stand right of the strip.
void PaintScatterKind(Canvas& c) {
    PaintHills(c, 256, 320, 384, {70, 110, 170});
    c.Fill(384, 320, 512, 504, KEY);
    Cloud(c, 384, 320, 456, 360, {220, 235, 250});
    Cloud(c, 384, 360, 464, 400, {220, 235, 250});
    Cloud(c, 448, 448, 496, 504, {230, 230, 240});
    Cloud(c, 448, 400, 504, 440, {230, 230, 240});
    Cloud(c, 384, 448, 448, 504, {220, 235, 250});
    Cloud(c, 384, 400, 432, 440, {230, 230, 240});
}

// The first panorama: sky columns, stars, clouds, the strip pieces and the scattered pieces.
void PaintPanorama1(Canvas& c) {
    // Sky columns X: day (0, 64, 96), dusk (192), night (224); kind 26 fills with (160, 0).
    struct Sky {
        int x;
        Colour top, horizon;
    };
    const Sky skies[] = {{0, {90, 150, 230}, {190, 220, 250}},  {64, {120, 160, 220}, {250, 200, 150}},
                         {96, {70, 120, 200}, {160, 210, 240}}, {160, {60, 40, 90}, {60, 40, 90}},
                         {192, {60, 40, 110}, {240, 130, 90}},  {224, {8, 10, 40}, {30, 40, 90}}};
    for (const Sky& s : skies) {
        c.Fill(s.x, 0, s.x + 32, 32, s.top);
        for (int y = 32; y < 96; ++y) c.Fill(s.x, y, s.x + 32, y + 1, Mix(s.top, s.horizon, (y - 32) / 64.0));
        c.Fill(s.x, 96, s.x + 32, 128, s.horizon);
    }
    // Star frames: small, large, brightest, by rows of three stars.
    c.Fill(448, 128, 512, 224, KEY);
    for (int k = 0; k < 6; ++k) {
        const int x0 = 448 + 32 * (k / 3), y0 = 128 + 32 * (k % 3);
        const Colour star = k % 2 ? Colour{255, 250, 200} : Colour{200, 220, 255};
        c.Set(x0 + 8, y0 + 8, star);                              // frame 1: a faint point
        c.Fill(x0 + 16 + 7, y0 + 7, x0 + 16 + 10, y0 + 10, star); // frame 2: a dot
        for (int d = -5; d <= 5; ++d)
            c.Set(x0 + 8 + d, y0 + 16 + 8, star), c.Set(x0 + 8, y0 + 16 + 8 + d, star);
    }
    // Clouds: sets A and B.
    Cloud(c, 256, 0, 384, 64, {250, 250, 255});
    Cloud(c, 256, 128, 352, 184, {235, 240, 250});
    Cloud(c, 384, 0, 512, 64, {255, 230, 210});
    Cloud(c, 352, 128, 448, 184, {250, 220, 200});
    // Strip pieces, rows 128..320 and 320..512: hills on a see-through sky.
    for (int y0 : {128, 320}) PaintHills(c, 0, y0, 384, KEY);
    PaintScatterKind(c);
}

// The second panorama: two strips of twelve pieces, rows 16..192 and 208..384.
void PaintPanorama2(Canvas& c) {
    for (int y0 : {16, 208}) {
        const Colour near = y0 == 16 ? Colour{60, 120, 60} : Colour{30, 40, 80};
        const Colour far = y0 == 16 ? Colour{120, 170, 110} : Colour{50, 60, 110};
        for (int x = 0; x < 384; ++x) {
            // Periodic over the strip's 384 pixels, so that the pieces join.
            const double t = x * 2 * 3.14159265 / 384;
            const double hFar = 110 + 20 * std::sin(3 * t) + 10 * std::sin(7 * t);
            const double hNear = 70 + 15 * std::sin(5 * t + 1) + 8 * std::sin(11 * t);
            for (int y = y0; y < y0 + 176; ++y) {
                const int d = y0 + 176 - y;
                c.Set(x, y, d <= hNear ? near : d <= hFar ? far : KEY);
            }
        }
    }
}

// The third panorama: tiered rows, stripes, pillars, towers, columns and the large twinkles.
void PaintPanorama3(Canvas& c) {
    const Colour tiers[3][3] = {{{90, 70, 120}, {70, 55, 100}, {50, 40, 80}},
                                {{110, 80, 60}, {90, 60, 45}, {60, 40, 30}},
                                {{40, 80, 90}, {30, 60, 70}, {20, 40, 50}}};
    for (int group = 0; group < 3; ++group)
        for (int row = 0; row < 3; ++row) {
            const int y = group * 96 + row * 32;
            for (int base = 0; base < 4; ++base)
                c.Fill(32 * base, y, 32 * base + 32, y + 32, Mix(tiers[group][row], {0, 0, 0}, base * 0.12));
            c.Fill(160, y, 192, y + 32, Mix(tiers[group][row], {255, 255, 255}, 0.25));
            c.Fill(192, y, 208, y + 32, Mix(tiers[group][row], {255, 255, 255}, 0.1));
            c.Outline(160, y, 208, y + 32, Mix(tiers[group][row], {0, 0, 0}, 0.4));
        }
    // Pillars (128, y0)-(160, y0 + 96).
    for (int group = 0; group < 3; ++group) {
        c.Fill(128, group * 96, 160, group * 96 + 96, KEY);
        c.Fill(136, group * 96 + 8, 152, group * 96 + 96, {200, 190, 170});
        c.Fill(132, group * 96, 156, group * 96 + 8, {230, 220, 200});
    }
    // Kind 23's towers and strip.
    c.Fill(224, 0, 352, 192, KEY);
    c.Fill(224, 96, 256, 192, {40, 40, 70});
    c.Fill(256, 64, 288, 192, {55, 55, 90});
    c.Fill(264, 72, 280, 88, {250, 220, 120});
    c.Fill(296, 8, 344, 64, {70, 60, 100});
    c.Fill(312, 24, 328, 40, {250, 220, 120});
    // Kind 24's columns: plain (160, 0..96) and capped pairs (352..416, 0..128).
    c.Fill(352, 0, 416, 128, KEY);
    for (int x0 : {352, 384}) {
        c.Fill(x0 + 6, 0, x0 + 26, 32, {150, 140, 170});
        c.Fill(x0 + 4, 32, x0 + 28, 64, {170, 160, 190});
        c.Fill(x0, 64, x0 + 32, 96, {120, 110, 140});
        c.Fill(x0, 96, x0 + 32, 128, {90, 80, 110});
    }
    PaintScatterKind(c);
    // Large twinkles (0..192, 288..416): four frames of six stars.
    c.Fill(0, 288, 192, 416, KEY);
    for (int k = 0; k < 6; ++k)
        for (int f = 0; f < 4; ++f) {
            const int x0 = 32 * (k % 3) + (f % 2 == 0 ? 96 : 0), y0 = 288 + 32 * (k / 3) + (f < 2 ? 64 : 0);
            const int r = 2 + (f == 3 ? 6 : f == 2 ? 4 : f == 1 ? 2 : 0);
            for (int d = -r; d <= r; ++d)
                c.Set(x0 + 16 + d, y0 + 16, WHITE), c.Set(x0 + 16, y0 + 16 + d, WHITE);
        }
}

// The four quarters of the mask around the hero, 1280 x 960 together with the hero at the middle:
// quarter q has the hero at its corner (640 or 0, 480 or 0). Clear near the hero, dithered further
// out, dark at the edges.
void PaintMaskQuarter(Canvas& c, int quarter) {
    const int cx = quarter % 2 == 0 ? 640 : 0, cy = quarter < 2 ? 480 : 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const bool dark = d > 300 || (d > 200 && (x + y) % 2 == 0) || (d > 250 && x % 2 == 0);
            c.Set(x, y, dark ? Colour{0, 0, 0} : KEY);
        }
}

} // namespace

void PaintViewPicture(int slot, int width, int height, uint8_t* rgb) {
    Canvas c{{width, height, rgb}};
    switch (slot) {
    case PIC_SYSTEM: PaintSystem(c); break;
    case PIC_LOGOS: PaintLogos(c); break;
    case PIC_TITLE_2: PaintTitle2(c); break;
    case PIC_SPRITES_1: PaintSprites1(c); break;
    case PIC_PANORAMA_1: PaintPanorama1(c); break;
    case PIC_PANORAMA_2: PaintPanorama2(c); break;
    case PIC_PANORAMA_3: PaintPanorama3(c); break;
    case PIC_OVERLAY_1: PaintMaskQuarter(c, 0); break;
    case PIC_OVERLAY_2: PaintMaskQuarter(c, 1); break;
    case PIC_OVERLAY_3: PaintMaskQuarter(c, 2); break;
    case PIC_OVERLAY_4: PaintMaskQuarter(c, 3); break;
    default: break;
    }
}
