// The second sprite sheet's frames, each a plain shape on the colour key: a red cross-hair ring
// that pulses for the tank's aim, whirling funnels of stacked ovals for the tornados (leaning the
// way they go), grey puffs for the gun's smoke, a small blue ball like the larger charge balls,
// sparkling rings, an opening portal and a tall beam for each of the three warps in a colour of its
// own, a violet column of light with a bright core for the standing pillar and a flat glow at its
// foot, and pink rings that swell for the tower's signal.
#include "demo_pictures_sprites2.h"
#include "demo_canvas.h"

#include <cmath>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

const Rgb WHITE = {255, 255, 255};

struct Canvas : demo::Canvas {
    void Clear(int l, int t, int w, int h) const { Fill(l, t, l + w, t + h, KEY); }
    // The pixels whose centres lie inside the ellipse about (cx, cy) with radii rx and ry; with
    // `thick` > 0 only those within `thick` px of its edge.
    void Ellipse(double cx, double cy, double rx, double ry, Rgb c, double thick = 0) const {
        for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
            for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const auto inside = [&](double a, double b) {
                    return dx * dx / (a * a) + dy * dy / (b * b) <= 1;
                };
                if (!inside(rx, ry)) continue;
                if (thick > 0 && rx > thick && ry > thick && inside(rx - thick, ry - thick)) continue;
                Set(x, y, c);
            }
    }
    // A four-pointed glint: two crossed strokes 2 px thick, r px out from (cx, cy).
    void Sparkle(int cx, int cy, int r, Rgb c) const {
        Fill(cx - r, cy - 1, cx + r + 1, cy + 1, c);
        Fill(cx - 1, cy - r, cx + 1, cy + r + 1, c);
    }
};

Rgb Mix(Rgb a, Rgb b, double f) {
    const auto m = [f](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * f)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// The tank's aim cursor: three 32 x 32 frames from (128, 0), the ring widening frame by frame.
void PaintCursor(const Canvas& c) {
    const Rgb red = {255, 70, 60};
    for (int f = 0; f < 3; ++f) {
        const int l = 128 + 32 * f, cx = l + 16, cy = 16;
        c.Clear(l, 0, 32, 32);
        c.Ellipse(cx, cy, 8 + 2 * f, 8 + 2 * f, red, 2);
        c.Fill(cx - 1, 1, cx + 1, 7, red);
        c.Fill(cx - 1, 25, cx + 1, 31, red);
        c.Fill(l + 1, cy - 1, l + 7, cy + 1, red);
        c.Fill(l + 25, cy - 1, l + 31, cy + 1, red);
        c.Disc(cx, cy, 1.6, WHITE);
    }
}

// A tornado in a boxW-wide box at (boxL, t) of height h: ovals from a wide top to a narrow foot,
// the top leaning 2 px the way it goes (lean +1 right, -1 left), each oval wobbling by `phase`.
void Tornado(const Canvas& c, int boxL, int t, int boxW, int h, int lean, double phase, Rgb rim, Rgb body) {
    const int n = h / 6;
    for (int k = 0; k < n; ++k) {
        const double u = double(k) / (n - 1); // 0 at the top, 1 at the foot
        const double rx = (boxW / 2.0 - 2.5) * (1 - 0.65 * u);
        const double wobble = std::sin(phase + 1.7 * k) * 1.5 * u;
        const double cx = boxL + boxW / 2.0 + lean * 2 * (1 - 2 * u) + wobble;
        const double cy = t + h * (k + 0.5) / n;
        c.Ellipse(cx, cy, rx, 3.6, rim);
        c.Ellipse(cx, cy - 0.5, rx - 1.5, 2.2, body);
    }
}

void PaintTornados(const Canvas& c) {
    // The little one: 32 x 32 frames at y 32, two going left from x 128, two going right from 192;
    // its 24 x 32 box 4 px in.
    const Rgb rim = {160, 195, 215}, body = {235, 245, 250};
    for (int k = 0; k < 4; ++k) {
        const int l = 128 + 32 * k;
        c.Clear(l, 32, 32, 32);
        Tornado(c, l + 4, 32, 24, 32, k < 2 ? -1 : 1, k % 2 ? 2.5 : 0, rim, body);
    }
    // The big one: 32 x 64, going left at (160, 128) with its box at the frame's left, going right
    // at (192, 128) with its box 8 px in.
    const Rgb bigRim = {110, 160, 185}, bigBody = {205, 230, 240};
    c.Clear(160, 128, 64, 64);
    Tornado(c, 160, 128, 24, 64, -1, 0, bigRim, bigBody);
    Tornado(c, 200, 128, 24, 64, 1, 1.2, bigRim, bigBody);
}

// The gun's smoke: four 32 x 32 frames from (256, 32), three lobes turning about a middle puff.
void PaintSmoke(const Canvas& c) {
    const Rgb rim = {135, 135, 145}, body = {205, 205, 215};
    for (int f = 0; f < 4; ++f) {
        const int l = 256 + 32 * f;
        const double cx = l + 16, cy = 48;
        c.Clear(l, 32, 32, 32);
        for (int pass = 0; pass < 2; ++pass) {
            const double shrink = pass ? 1.6 : 0;
            const Rgb col = pass ? body : rim;
            c.Disc(cx, cy, 6.5 - shrink, col);
            for (int k = 0; k < 3; ++k) {
                const double a = 0.8 * f + k * 2.0944;
                c.Disc(cx + 6.5 * std::cos(a), cy + 6.5 * std::sin(a), 4.5 + f % 2 - shrink, col);
            }
        }
    }
}

// The smallest charge ball, 16 x 16 at (168, 72), in the colours of the larger ones beside it.
void PaintSmallBall(const Canvas& c) {
    c.Clear(168, 72, 16, 16);
    c.Ellipse(176, 80, 7, 7, {80, 220, 255});
    c.Ellipse(176, 80, 3.5, 3.5, WHITE);
}

// A warp's column at x `left`: a small ring with four glints at y 64, a wider double ring with
// eight glints at y 112, an opening portal at y 160 (all 48 x 48) and a beam of light 48 x 104 at
// y 208.
void PaintWarp(const Canvas& c, int left, Rgb rim) {
    const int cx = left + 24;
    const Rgb glint = Mix(rim, WHITE, 0.6);
    c.Clear(left, 64, 48, 48);
    c.Ellipse(cx, 88, 9, 9, rim, 2);
    c.Disc(cx, 88, 3, WHITE);
    for (int k = 0; k < 4; ++k) c.Sparkle(cx + (k % 2 ? 14 : -14), 88 + (k < 2 ? -14 : 14), 4, glint);

    c.Clear(left, 112, 48, 48);
    c.Ellipse(cx, 136, 15, 15, rim, 2);
    c.Ellipse(cx, 136, 8, 8, glint, 1.5);
    for (int k = 0; k < 8; ++k) {
        const double a = k * 0.7854;
        c.Sparkle(cx + int(std::lround(19 * std::cos(a))), 136 + int(std::lround(19 * std::sin(a))), 2,
                  WHITE);
    }

    c.Clear(left, 160, 48, 48);
    c.Ellipse(cx, 184, 11, 20, rim, 2.5);
    c.Ellipse(cx, 184, 6, 14, Mix(rim, KEY, 0.45));
    c.Sparkle(left + 6, 170, 3, glint);
    c.Sparkle(left + 41, 198, 3, glint);

    c.Clear(left, 208, 48, 104);
    c.Ellipse(cx, 260, 9, 50, rim);
    c.Ellipse(cx, 260, 4, 44, WHITE);
    const int glints[4][2] = {{8, 226}, {40, 246}, {10, 284}, {38, 222}};
    for (const auto& g : glints) c.Sparkle(left + g[0], g[1], 3, glint);
}

// The standing light: two 64-wide frames at (160, 192) and (224, 192), 160 px deep and drawn from
// the top down as far as the pillar has grown, its 54 px box 5 px in; bright bands stand at other
// heights in the second frame. Its foot: two 96 x 16 glows at (176, 368) and (176, 400).
void PaintPillar(const Canvas& c) {
    const Rgb glow = {190, 140, 255}, band = {225, 200, 255};
    for (int k = 0; k < 2; ++k) {
        const int l = 160 + 64 * k, cx = l + 32;
        c.Clear(l, 192, 64, 160);
        c.Disc(cx, 215, 23, glow);
        c.Fill(l + 9, 215, l + 55, 352, glow);
        for (int y = 222 + 8 * k; y < 352; y += 16) c.Fill(l + 9, y, l + 55, y + 3, band);
        const int half = k ? 5 : 8;
        c.Disc(cx, 208, half, WHITE);
        c.Fill(cx - half, 208, cx + half, 352, WHITE);

        const int top = 368 + 32 * k;
        c.Clear(176, top, 96, 16);
        c.Ellipse(224, top + 9, 42, 7, glow);
        c.Ellipse(224, top + 9, k ? 32 : 22, 4, WHITE);
    }
}

// The tower's signal: four 64 x 96 frames, its 48 x 64 box 8 px in and 16 down, a pink ring about a
// paler one and a white spark, swelling from the first frame to the fourth.
void PaintTowerSignal(const Canvas& c) {
    const int cells[4][2] = {{0, 320}, {64, 320}, {0, 416}, {64, 416}};
    for (int f = 0; f < 4; ++f) {
        const int l = cells[f][0], t = cells[f][1];
        c.Clear(l, t, 64, 96);
        c.Ellipse(l + 32, t + 48, 10 + 4.5 * f, 16 + 5.5 * f, {255, 120, 220}, 3);
        c.Ellipse(l + 32, t + 48, 5.5 + 3 * f, 10 + 4 * f, {255, 210, 245}, 1.5);
        c.Disc(l + 32, t + 48, 4 - 0.5 * f, WHITE);
    }
}

} // namespace

void PaintSprites2Picture(int slot, int width, int height, uint8_t* rgb) {
    if (slot != PIC_SPRITES_2 || width < 416 || height < 512) return;
    const Canvas c{{width, height, rgb}};
    PaintCursor(c);
    PaintTornados(c);
    PaintSmoke(c);
    PaintSmallBall(c);
    PaintWarp(c, 0, {120, 230, 255});
    PaintWarp(c, 48, {255, 120, 220});
    PaintWarp(c, 96, {255, 210, 80});
    PaintPillar(c);
    PaintTowerSignal(c);
}
