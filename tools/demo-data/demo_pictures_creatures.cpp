// Simple shapes that tell the objects apart at a glance: a red devil kid with horns that looks the
// way it walks, grey shuttle platforms and a spiked red hazard block, a bone, a stone, a
// boomerang and flames (orange for the hero's side, violet for the enemy's), a gold chip, a silver
// and a gold cross with their sparkles, hearts that show their quarter turn, blue soul flames and
// a yellow key.
#include "demo_pictures_creatures.h"
#include "demo_canvas.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

struct Sheet : demo::Canvas {
    // A thick line from (x0, y0) to (x1, y1).
    void Bar(double x0, double y0, double x1, double y1, double r, Rgb c) const {
        const int steps = int(std::hypot(x1 - x0, y1 - y0)) + 1;
        for (int k = 0; k <= steps; ++k) Disc(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps, r, c);
    }
};

// --- the devil kid: 32 x 40 frames, its 16 x 30 box 8 px in from the frame's top-left ---------

constexpr Rgb DEVIL = {210, 40, 40};
constexpr Rgb DEVIL_DARK = {120, 10, 20};
constexpr Rgb WHITE = {250, 250, 250};
constexpr Rgb INK = {20, 20, 30};

void PaintDevilKid(const Sheet& s, int left, int top, bool facesLeft, int step) {
    s.Fill(left, top, left + 32, top + 40, KEY);
    const int bx = left + 8, by = top + 8;                // the box
    s.Disc(bx + 8, by + 7, 7, DEVIL);                     // head
    s.Bar(bx + 3, by + 1, bx + 1, by - 5, 1, DEVIL_DARK); // horns
    s.Bar(bx + 13, by + 1, bx + 15, by - 5, 1, DEVIL_DARK);
    const int eye = facesLeft ? bx + 4 : bx + 9;
    s.Fill(eye, by + 5, eye + 3, by + 8, WHITE);
    s.Fill(facesLeft ? eye : eye + 2, by + 6, (facesLeft ? eye : eye + 2) + 1, by + 8, INK);
    s.Fill(bx + 3, by + 13, bx + 13, by + 24, DEVIL); // body
    // Legs: apart, together, or tucked in the air.
    const int spread = step == 1 ? 4 : step == 2 ? 1 : 2;
    s.Fill(bx + 7 - spread - 2, by + 24, bx + 7 - spread + 1, by + 30, DEVIL_DARK);
    s.Fill(bx + 9 + spread - 1, by + 24, bx + 9 + spread + 2, by + 30, DEVIL_DARK);
    // The tail behind it.
    const int tail = facesLeft ? bx + 14 : bx + 2;
    s.Bar(tail, by + 20, facesLeft ? tail + 5 : tail - 5, by + 14, 1, DEVIL_DARK);
}

void PaintDevilKids(const Sheet& s) {
    for (int facing = 0; facing < 2; ++facing) {
        const bool left = facing == 0; // the left column faces left
        const int col = 128 + 32 * facing;
        PaintDevilKid(s, col, 0, left, 0);
        PaintDevilKid(s, col, 40, left, 1);
        PaintDevilKid(s, col, 80, left, 2);
        PaintDevilKid(s, 192 + 32 * facing, 80, left, 3); // in the air
    }
}

// --- the shuttles ------------------------------------------------------------------------------

void PaintShuttles(const Sheet& s) {
    s.Fill(0, 0, 64, 23, KEY);
    s.Fill(0, 1, 64, 12, {180, 185, 200});
    s.Fill(0, 12, 64, 16, {110, 115, 130});
    for (int x = 6; x < 64; x += 13) s.Disc(x, 6, 2, {90, 90, 100});
    s.Fill(0, 352, 64, 384, KEY);
    s.Fill(0, 360, 64, 384, {170, 30, 30});
    for (int x = 0; x < 64; x += 8)
        for (int k = 0; k < 8; ++k) s.Fill(x + k / 2, 352 + k, x + 8 - k / 2, 353 + k, {230, 230, 230});
}

// --- the thrown shots ----------------------------------------------------------------------------

constexpr Rgb BONE = {240, 235, 210};

void PaintShots(const Sheet& s) {
    for (int f = 0; f < 4; ++f) { // a bone turning a quarter a frame
        const int l = 32 * f;
        s.Fill(l, 0, l + 32, 32, KEY);
        const double a = f * 3.14159 / 4, c = std::cos(a) * 8, d = std::sin(a) * 8;
        s.Bar(11 + l - c, 11 - d, 11 + l + c, 11 + d, 2, BONE);
        s.Disc(11 + l - c, 11 - d, 3.5, BONE);
        s.Disc(11 + l + c, 11 + d, 3.5, BONE);
    }
    s.Fill(328, 7, 344, 26, KEY); // stone
    s.Disc(336, 16.5, 7.5, {130, 125, 120});
    s.Disc(334, 14, 3, {170, 165, 160});
    s.Fill(360, 8, 376, 24, KEY); // shard
    s.Disc(368, 16, 4.5, {150, 145, 140});
    for (int f = 0; f < 8; ++f) { // a boomerang turning an eighth a frame, its box 8 px in
        const int l = 48 * f;
        s.Fill(l, 32, l + 48, 80, KEY);
        const double a = f * 3.14159 / 4;
        const double cx = l + 24, cy = 56;
        for (double arm : {a, a + 1.9})
            s.Bar(cx, cy, cx + std::cos(arm) * 14, cy + std::sin(arm) * 14, 2.5, {200, 140, 60});
    }
    // Flames: the hero's side in orange, the enemy's 256 px further right in violet.
    for (int side = 0; side < 2; ++side) {
        const int off = 256 * side;
        const Rgb outer = side ? Rgb{170, 60, 220} : Rgb{240, 120, 20};
        const Rgb inner = side ? Rgb{230, 170, 255} : Rgb{255, 230, 80};
        s.Fill(off, 88, off + 256, 128, KEY);
        const auto flame = [&](int l, int t, int r, int b) {
            const double w = (r - l) / 2.0;
            s.Disc(l + w, b - w, w, outer);
            s.Bar(l + w, b - w, l + w, t + 2, w / 3, outer);
            s.Disc(l + w, b - w * 0.8, w * 0.5, inner);
        };
        flame(off + 0, 88, off + 32, 128);
        flame(off + 32, 88, off + 64, 128);
        flame(off + 64, 96, off + 88, 128);
        flame(off + 88, 104, off + 104, 128);
        flame(off + 104, 120, off + 112, 128);
        for (int f = 0; f < 4; ++f) flame(off + 128 + 32 * f, 96, off + 160 + 32 * f, 128);
    }
}

// --- the items -----------------------------------------------------------------------------------

// A flat thing seen turning: full width at phase 0, thinner towards 2, the rest cell at 3.
int TurnWidth(int phase) {
    return phase == 0 ? 12 : phase == 1 ? 8 : phase == 2 ? 3 : 12;
}

void PaintCross(const Sheet& s, int l, int t, int phase, Rgb c) {
    s.Fill(l, t, l + 32, t + 32, KEY);
    const int hw = TurnWidth(phase) / 3 + 1;
    s.Fill(l + 16 - hw, t + 3, l + 16 + hw, t + 29, c);                              // upright
    s.Fill(l + 16 - TurnWidth(phase), t + 17, l + 16 + TurnWidth(phase), t + 21, c); // the low bar: reversed
}

void PaintItems(const Sheet& s) {
    for (int k = 0; k < 4; ++k) {
        // Chip and cross cells left to right: edge on, turning, full face, then the rest cell.
        const int phase = k == 0 ? 2 : k == 1 ? 1 : k == 2 ? 0 : 3;
        const int l = 32 * k;
        s.Fill(l, 448, l + 32, 480, KEY);
        const int hw = TurnWidth(phase);
        s.Fill(l + 16 - hw, 452, l + 16 + hw, 476, {230, 190, 40});
        if (hw > 4) s.Fill(l + 16 - hw / 2, 458, l + 16 + hw / 2, 470, {120, 90, 10}); // the G's hollow
        PaintCross(s, 32 * k, 480, phase, {210, 215, 230});
        PaintCross(s, 128 + 32 * k, 480, phase, {240, 200, 60});
    }
    // Hearts: four quarter turns, small ones 16 px, big ones 32 px; frame 2 lies upside down.
    const auto heart = [&](int l, int t, int size, int frame) {
        s.Fill(l, t, l + size, t + size, KEY);
        const double r = size / 4.0;
        const Rgb red = {235, 50, 90};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The upright heart, turned by the frame's quarter.
                double u = x + 0.5, v = y + 0.5;
                for (int q = 0; q < frame; ++q) {
                    const double nu = v, nv = size - u;
                    u = nu, v = nv;
                }
                const bool lobes = (u - r) * (u - r) + (v - r) * (v - r) <= r * r ||
                                   (u - 3 * r) * (u - 3 * r) + (v - r) * (v - r) <= r * r;
                const bool point = v >= r && v <= size - 1 && std::fabs(u - 2 * r) <= (size - v) * 0.95;
                if (lobes || point) s.Set(l + x, t + y, red);
            }
    };
    heart(384, 448, 16, 0);
    heart(400, 448, 16, 1);
    heart(384, 464, 16, 2);
    heart(400, 464, 16, 3);
    for (int n = 0; n < 4; ++n) heart(256 + 32 * n, 448, 32, n);
    // Soul flames flickering over four cells of 18 x 32.
    for (int k = 0; k < 4; ++k) {
        const int l = 135 + 32 * k;
        s.Fill(l, 448, l + 18, 480, KEY);
        s.Disc(l + 9, 470, 7, {90, 160, 255});
        s.Bar(l + 9, 468, l + 9 + (k % 2 ? 3 : -3), 452 + k, 3, {90, 160, 255});
        s.Disc(l + 9, 471, 3.5, {210, 235, 255});
    }
    // Fixed souls: the same flame in a ring, turning over four cells.
    for (int k = 0; k < 4; ++k) {
        const int l = 128 + 32 * k;
        s.Fill(l, 288, l + 32, 320, KEY);
        s.Disc(l + 16, 304, 12, {60, 90, 180});
        s.Disc(l + 16, 304, 9, KEY);
        s.Disc(l + 16, 306, 5, {90, 160, 255});
        s.Disc(l + 16 + (k - 1.5) * 4, 292, 2.5, {210, 235, 255});
    }
    // Keys: 448 full, 416 turning, 384 edge on, 480 the rest.
    for (int k = 0; k < 4; ++k) {
        const int l = 384 + 32 * k;
        const int phase = k == 0 ? 2 : k == 1 ? 1 : k == 2 ? 0 : 3;
        const int hw = TurnWidth(phase) / 2 + 1;
        s.Fill(l, 480, l + 32, 512, KEY);
        s.Disc(l + 16, 488, hw + 1, {240, 210, 60});
        s.Fill(l + 15, 490, l + 18, 508, {240, 210, 60});
        s.Fill(l + 18, 500, l + 18 + hw, 503, {240, 210, 60});
        s.Fill(l + 18, 505, l + 18 + hw, 508, {240, 210, 60});
    }
}

// The crosses' sparkles: four frames of a star that opens and fades, silver ones along a row of
// the first effect sheet, gold ones down a column of the second.
void PaintSparkles(const Sheet& s, bool great) {
    const Rgb c = great ? Rgb{255, 220, 90} : Rgb{235, 240, 255};
    const double arms[4] = {4, 9, 13, 7};
    for (int n = 0; n < 4; ++n) {
        const int l = great ? 224 : 32 * n, t = great ? 128 + 32 * n : 160;
        s.Fill(l, t, l + 32, t + 32, KEY);
        const double r = arms[n];
        s.Bar(l + 16 - r, t + 16, l + 16 + r, t + 16, 0.8, c);
        s.Bar(l + 16, t + 16 - r, l + 16, t + 16 + r, 0.8, c);
        s.Disc(l + 16, t + 16, n == 3 ? 1.5 : 2.5, c);
    }
}

} // namespace

void PaintCreaturePicture(int slot, int width, int height, uint8_t* rgb) {
    const Sheet sheet{{width, height, rgb}};
    if (slot == PIC_CHARSET_2 && width >= 256 && height >= 120) PaintDevilKids(sheet);
    if (slot == PIC_CHARSET_1 && width >= 64 && height >= 384) PaintShuttles(sheet);
    if (slot == PIC_EFFECT_1 && width >= 128 && height >= 192) PaintSparkles(sheet, false);
    if (slot == PIC_EFFECT_2 && width >= 256 && height >= 256) PaintSparkles(sheet, true);
    if (slot == PIC_SPRITES_1 && width >= 512 && height >= 512) {
        PaintShots(sheet);
        PaintItems(sheet);
    }
}
