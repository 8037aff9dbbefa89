// The goal gate is a red lintel on two steel posts with a chequered flag under the lintel; the game
// lays a strip of eight bulbs over the lintel, one lit in every four and the lit ones moving on a
// step every frame, and six lamps up each post cycling through four shades. The front layer's two
// animated tiles are water, its surface wave and ripples moving a quarter cell a frame and its body
// dithered so what stands behind shows through, and tufts of grass whose blades sway.
#include "demo_pictures_gate.h"
#include "demo_canvas.h"

#include <cmath>
#include <initializer_list>

#include "platform/asset_manifest.h"

namespace {

using demo::Canvas;
using demo::KEY;
using demo::Rgb;

constexpr double PI = 3.14159265358979;

constexpr Rgb STEEL = {150, 155, 175}, STEEL_DARK = {85, 90, 110}, STEEL_LIGHT = {210, 215, 230};
constexpr Rgb LACQUER = {200, 45, 45}, LACQUER_DARK = {120, 25, 30};
constexpr Rgb INK = {25, 25, 30}, WHITE = {250, 250, 250};
constexpr Rgb SOCKET = {45, 35, 30};
// The lamps' shades, brightest first: the one lit, fading, out, warming up.
constexpr Rgb LAMP[4] = {{255, 240, 120}, {240, 150, 40}, {110, 65, 30}, {170, 60, 40}};
constexpr Rgb BULB_ON = {255, 235, 110}, BULB_OFF = {105, 80, 35};
constexpr Rgb WATER = {50, 130, 225}, WATER_LIGHT = {120, 190, 250}, FOAM = {215, 240, 255};
constexpr Rgb GRASS = {60, 170, 60}, GRASS_DARK = {35, 110, 40};

// Where the game takes the pieces from.
constexpr int GATE_LEFT = 216, GATE_TOP = 416, GATE_SIZE = 80;
constexpr int STRIP_LEFT = 224, STRIP_TOP = 320, STRIP_W = 64, STRIP_H = 24, STRIP_FRAMES = 4;
constexpr int LAMP_LEFT = 224, LAMP_TOP = 496, LAMP_W = 8, LAMP_H = 16, LAMP_SHADES = 4;
constexpr int TILE_LEFT = 64, WATER_TOP = 448, GRASS_TOP = 480, TILE = 32, TILE_FRAMES = 4;

// The gate, standing on the bottom of its frame; its posts lie under the lamps, which the game
// puts 7 and 65 px from the frame's left, and its lintel under the bulb strip at the top.
void PaintGate(const Canvas& c) {
    const int l = GATE_LEFT, t = GATE_TOP;
    c.Fill(l, t, l + GATE_SIZE, t + GATE_SIZE, KEY);
    for (int postLeft : {5, 63}) {
        c.Fill(l + postLeft, t + 14, l + postLeft + 12, t + 76, STEEL);
        c.Fill(l + postLeft, t + 14, l + postLeft + 2, t + 76, STEEL_LIGHT);
        c.Fill(l + postLeft + 10, t + 14, l + postLeft + 12, t + 76, STEEL_DARK);
        c.Fill(l + postLeft - 3, t + 74, l + postLeft + 15, t + 80, STEEL_DARK);
    }
    c.Fill(l + 2, t, l + 78, t + 4, LACQUER_DARK);
    c.Fill(l, t + 4, l + 80, t + 22, LACQUER);
    c.Fill(l, t + 20, l + 80, t + 22, LACQUER_DARK);
    // The flag hangs from the lintel's middle, five by three checks of 4 px.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            c.Fill(l + 30 + 4 * col, t + 22 + 4 * row, l + 34 + 4 * col, t + 26 + 4 * row,
                   (row + col) % 2 ? INK : WHITE);
}

// Frame q of the lintel's strip: bulb i is lit when (i - q) mod 4 is 0, so the lit ones step right.
void PaintBulbStrip(const Canvas& c) {
    for (int q = 0; q < STRIP_FRAMES; ++q) {
        const int l = STRIP_LEFT, t = STRIP_TOP + STRIP_H * q;
        c.Fill(l, t, l + STRIP_W, t + STRIP_H, KEY);
        for (int i = 0; i < 8; ++i) {
            const double cx = l + 4 + 8 * i, cy = t + 13;
            const bool lit = (i - q + 4) % 4 == 0;
            c.Disc(cx, cy, 3.2, SOCKET);
            c.Disc(cx, cy, 2.4, lit ? BULB_ON : BULB_OFF);
            if (lit) c.Disc(cx - 0.6, cy - 0.6, 1, WHITE);
        }
    }
}

// The post lamps: shade n in its 8 x 16 cell, the lamp in the top half (the next lamp down covers
// the bottom half on the post).
void PaintPostLamps(const Canvas& c) {
    for (int n = 0; n < LAMP_SHADES; ++n) {
        const int l = LAMP_LEFT + LAMP_W * n, t = LAMP_TOP;
        c.Fill(l, t, l + LAMP_W, t + LAMP_H, KEY);
        c.Disc(l + 4, t + 4, 3.5, SOCKET);
        c.Disc(l + 4, t + 4, 2.6, LAMP[n]);
        if (n == 0) c.Disc(l + 3.5, t + 3.5, 1, WHITE);
    }
}

// Water, frame f: the surface wave and the ripples are moved 8 px, a quarter of their period, each
// frame, so the tiles join up side by side in every frame.
void PaintWater(const Canvas& c) {
    for (int f = 0; f < TILE_FRAMES; ++f) {
        const int l = TILE_LEFT + TILE * f, t = WATER_TOP;
        c.Fill(l, t, l + TILE, t + TILE, KEY);
        for (int x = 0; x < TILE; ++x) {
            const int crest = int(std::lround(6 + 2.5 * std::sin(2 * PI * (x + 8 * f) / TILE)));
            c.Set(l + x, t + crest, FOAM);
            for (int y = crest + 1; y < crest + 4; ++y) c.Set(l + x, t + y, WATER_LIGHT);
            for (int y = crest + 4; y < TILE; ++y)
                if ((x + y) % 2 == 0) c.Set(l + x, t + y, WATER);
        }
        for (int row : {15, 22, 28}) {
            const int from = (8 * f + 5 * row) % TILE;
            for (int start : {from, from + 16})
                for (int k = 0; k < 7; ++k) c.Set(l + (start + k) % TILE, t + row, WATER_LIGHT);
        }
    }
}

// Grass, frame f: six blades from the bottom edge, each swaying on its own phase.
void PaintGrass(const Canvas& c) {
    static constexpr double HEIGHT[6] = {20, 26, 17, 24, 21, 27};
    for (int f = 0; f < TILE_FRAMES; ++f) {
        const int l = TILE_LEFT + TILE * f, t = GRASS_TOP;
        c.Fill(l, t, l + TILE, t + TILE, KEY);
        for (int b = 0; b < 6; ++b) {
            const double baseX = l + 3 + 5.2 * b, baseY = t + 31.5;
            const double sway = 3.5 * std::sin(f * PI / 2 + b * 1.1);
            c.Bar(baseX, baseY, baseX + sway, baseY - HEIGHT[b], 1.1, b % 2 ? GRASS_DARK : GRASS);
        }
        c.Fill(l, t + 29, l + TILE, t + TILE, GRASS_DARK);
    }
}

} // namespace

void PaintGatePicture(int slot, int width, int height, uint8_t* rgb) {
    if (slot != PIC_CHARSET_1 || width < GATE_LEFT + GATE_SIZE || height < LAMP_TOP + LAMP_H) return;
    const Canvas c{width, height, rgb};
    PaintGate(c);
    PaintBulbStrip(c);
    PaintPostLamps(c);
    PaintWater(c);
    PaintGrass(c);
}
