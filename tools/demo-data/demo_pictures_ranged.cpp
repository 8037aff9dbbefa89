// Simple figures that tell the ranged creatures apart: an orange salamander that turns its head
// and raises its arm to throw; a white snow flower; a cyan plasma orb that turns pink before its
// ring of a barrier; an olive soldier with a gun toward his facing; a purple princess on a brown
// broom; little dolls in red, green and blue. The shots: yellow pellets and bullets, a grey
// shell, cyan charge balls of four sizes, a white cloud and twinkling blue crystals.
#include "demo_pictures_ranged.h"
#include "demo_canvas.h"

#include <cstddef>
#include <initializer_list>

#include "platform/asset_manifest.h"

namespace {

using Colour = demo::Rgb;
using demo::KEY;
constexpr Colour INK = {25, 20, 30};
constexpr Colour WHITE = {250, 250, 250};

struct Pixels : demo::Canvas {
    // An ellipse inscribed in (x0, y0)-(x1, y1).
    void Oval(int x0, int y0, int x1, int y1, Colour c) const {
        const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, rx = (x1 - x0) / 2.0, ry = (y1 - y0) / 2.0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
                if (u * u + v * v <= 1) Set(x, y, c);
            }
    }
    // A ring of the given thickness inscribed in the square (x0, y0) of side d.
    void Ring(int x0, int y0, int d, double thick, Colour c) const {
        const double r = d / 2.0;
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x) {
                const double u = x + 0.5 - r, v = y + 0.5 - r, q = u * u + v * v;
                if (q <= r * r && q >= (r - thick) * (r - thick)) Set(x0 + x, y0 + y, c);
            }
    }
};

// A frame: its rectangle in the sheet and where the creature's box lies in it.
struct Frame {
    int left, top, right, bottom;
    int boxX, boxY; // the box's top-left inside the frame
    bool facesLeft;
};

// Clears the frame and paints a figure in its box: body, head toward its facing, an eye.
void Figure(const Pixels& p, const Frame& f, int w, int h, Colour body, Colour head, int headH) {
    p.Fill(f.left, f.top, f.right, f.bottom, KEY);
    const int x = f.left + f.boxX, y = f.top + f.boxY;
    p.Oval(x + 1, y + headH - 2, x + w - 1, y + h, body);
    p.Oval(x + 2, y, x + w - 2, y + headH + 2, head);
    const int eye = f.facesLeft ? x + w / 4 : x + w - w / 4 - 2;
    p.Fill(eye, y + headH / 2 - 1, eye + 3, y + headH / 2 + 2, INK);
}

// --- the salamander's sheet ------------------------------------------------------------------

constexpr Colour LIZARD = {230, 110, 30};
constexpr Colour LIZARD_HEAD = {250, 160, 60};
constexpr Colour LIZARD_HURT = {255, 210, 200};

void PaintSalamanders(const Pixels& p) {
    // Standing, wind-up and hurt frames 48 wide, the box 11 px in; throwing and air frames 64
    // wide, the box 19 px in; all 14 px down.
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        for (int top = 192; top < 448; top += 64) {
            const Frame f{48 * side, top, 48 * side + 48, top + 64, 11, 14, left};
            Figure(p, f, 26, 46, top == 384 ? LIZARD_HURT : LIZARD, LIZARD_HEAD, 16);
            // A tail behind it.
            const int tx = left ? f.left + 37 : f.left + 2;
            p.Fill(tx, top + 50, tx + 9, top + 56, LIZARD);
        }
        for (int top = 0; top < 192; top += 64) { // the wind-up: an arm raised behind the head
            const Frame f{416 + 48 * side, top, 464 + 48 * side, top + 64, 11, 14, left};
            Figure(p, f, 26, 46, LIZARD, LIZARD_HEAD, 16);
            const int ax = left ? f.left + 33 : f.left + 9;
            p.Fill(ax, top + 4 + top / 16, ax + 5, top + 24, LIZARD_HEAD);
        }
        for (int col : {96, 160, 352}) {
            for (int row = 0; row < 3; ++row) {
                const int top = (left ? 0 : 192) + 64 * row;
                const Frame f{col, top, col + 64, top + 64, 19, 14, left};
                Figure(p, f, 26, 46, LIZARD, LIZARD_HEAD, 16);
                if (col == 96) continue; // the air frames without a throw
                // The throwing arm: back, up, then forward.
                const int reach = (row == 0 ? -12 : row == 1 ? 0 : 14) * (left ? -1 : 1);
                const int ax = f.left + 19 + 13 + reach;
                p.Oval(ax - 4, top + 4, ax + 4, top + 12, {255, 90, 40});
            }
        }
    }
}

// --- the snow flower -------------------------------------------------------------------------

void PaintSnowFlower(const Pixels& p) {
    const Colour petal = {235, 245, 255}, heart = {120, 180, 255}, leaf = {60, 150, 90};
    const struct {
        int top, bottom, boxY;
        int lift; // how far the bloom stands up
    } frames[] = {{40, 72, 9, 0}, {112, 152, 9, 4}, {232, 272, 9, 8}, {272, 312, 9, 2}, {312, 352, 17, 10}};
    for (const auto& k : frames) {
        p.Fill(384, k.top, 448, k.bottom, KEY);
        const int x = 384 + 8, y = k.top + k.boxY; // the 48 x 22 box
        p.Oval(x, y + 12, x + 48, y + 22, leaf);
        const int cy = y + 8 - k.lift;
        for (int d : {-12, 0, 12}) p.Oval(x + 24 + d - 8, cy - 6, x + 24 + d + 8, cy + 6, petal);
        p.Oval(x + 18, cy - 5, x + 30, cy + 5, heart);
    }
}

// --- the plasma bit --------------------------------------------------------------------------

void PaintPlasmaBit(const Pixels& p) {
    for (int side = 0; side < 2; ++side) {
        for (int charged = 0; charged < 2; ++charged) {
            const int l = 320 + 48 * side, t = 192 + 48 * charged;
            p.Fill(l, t, l + 48, t + 48, KEY);
            const Colour glow = charged ? Colour{255, 120, 220} : Colour{90, 230, 255};
            p.Oval(l + 9, t + 16, l + 39, t + 46, glow); // the 30 x 30 box 9 px in, 16 down
            p.Oval(l + 14, t + 21, l + 34, t + 41, WHITE);
            const int eye = side == 0 ? l + 16 : l + 26;
            p.Fill(eye, t + 28, eye + 5, t + 34, INK);
        }
    }
    p.Fill(416, 0, 480, 64, KEY);
    p.Ring(416 + 8, 8, 48, 3, {255, 150, 240}); // around the hit box, 7 px above the orb's centre
}

// --- the soldiers and the dolls --------------------------------------------------------------

constexpr Colour OLIVE = {110, 130, 60};
constexpr Colour SKIN = {245, 205, 170};

void Soldier(const Pixels& p, const Frame& f, bool hurt, int gunRaise) {
    Figure(p, f, 18, 56, hurt ? Colour{220, 190, 150} : OLIVE, SKIN, 14);
    const int x = f.left + f.boxX, y = f.top + f.boxY;
    p.Fill(x + 1, y - 2, x + 17, y + 4, {70, 85, 40}); // helmet
    const int gy = y + 20 - gunRaise;
    if (f.facesLeft) {
        p.Fill(x - 14, gy, x + 8, gy + 4, INK);
    } else {
        p.Fill(x + 10, gy, x + 32, gy + 4, INK);
    }
}

void PaintSoldiers(const Pixels& p) {
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        for (int top = 0; top < 448; top += 64) {
            const int l = 256 + 128 * side;
            Soldier(p, {l, top, l + 64, top + 64, left ? 32 : 14, 7, left}, top == 384, 0);
            const int b = 320 + 128 * side;
            // Burst frames on the ground are drawn 8 px further out; the recoil lifts the gun.
            const bool groundBurst = top < 192;
            const int boxX = left ? (groundBurst ? 40 : 32) : (groundBurst ? 6 : 14);
            Soldier(p, {b, top, b + 64, top + 64, boxX, 7, left}, false, top < 384 ? (top / 64) % 3 * 2 : 0);
        }
    }
}

void PaintDolls(const Pixels& p) {
    const Colour dress[3] = {{230, 60, 70}, {60, 190, 90}, {70, 110, 235}};
    for (int colour = 0; colour < 3; ++colour) {
        for (int side = 0; side < 2; ++side) {
            const int l = colour * 64 + side * 32;
            for (int top : {48, 96, 144, 288}) {
                Figure(p, {l, top, l + 32, top + 48, 8, 11, side == 0}, 16, 36, dress[colour], SKIN, 12);
                p.Fill(l + 8, top + 9, l + 24, top + 13, {250, 230, 120}); // hair bow
                const int step = top == 96 ? 3 : top == 144 ? -3 : 0;
                p.Fill(l + 10 + step, top + 44, l + 14 + step, top + 47, INK); // feet
                p.Fill(l + 18 - step, top + 44, l + 22 - step, top + 47, INK);
            }
        }
    }
}

// --- the rune princess -----------------------------------------------------------------------

constexpr Colour GOWN = {150, 70, 200};

void PaintPrincess(const Pixels& p) {
    const Colour hat = {70, 30, 110}, broom = {150, 100, 50}, straw = {230, 200, 90};
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        // On foot and thrown off: 48 x 80, the 20 x 48 box 14 px in and 31 down.
        for (int top : {0, 80, 160}) {
            for (int col : {0, 96}) {
                if (col == 96 && top == 160) continue;
                const int l = col + 48 * side;
                Figure(p, {l, top, l + 48, top + 80, 14, 31, left}, 20, 48, GOWN, SKIN, 14);
                p.Fill(l + 12, top + 27, l + 36, top + 32, hat);
            }
        }
        Figure(p, {48 * side, 400, 48 * side + 48, 480, 14, 31, left}, 20, 48, GOWN, SKIN, 14);
        // On the broom: the body in 64 x 64 frames, the box 14 (left) or 22 (right) px in, 7 down.
        for (int top : {0, 192}) {
            for (int k = 0; k < 2; ++k) {
                const int l = (left ? 192 : 320) + 64 * k;
                const int bx = left ? 14 : 22;
                Figure(p, {l, top, l + 64, top + 64, bx, 7, left}, 28, 40, GOWN, SKIN, 14);
                p.Fill(l + bx, top + 3, l + bx + 28, top + 8, hat);
            }
        }
        // The broom below her: its stick across, the straw behind her.
        const int l = left ? 192 : 320;
        p.Fill(l, 384, l + 64, 416, KEY);
        p.Fill(l + 4, 384 + 14, l + 60, 384 + 18, broom);
        const int sx = left ? l + 48 : l + 4;
        p.Oval(sx, 384 + 8, sx + 14, 384 + 26, straw);
    }
}

// --- the shots -------------------------------------------------------------------------------

void PaintSprites1(const Pixels& p) {
    const Colour pellet = {255, 230, 90};
    for (const Frame& f : {Frame{235, 11, 245, 21, 0, 0, false}, Frame{266, 10, 278, 22, 0, 0, false},
                           Frame{297, 9, 311, 23, 0, 0, false}}) {
        p.Fill(f.left, f.top, f.right, f.bottom, KEY);
        p.Oval(f.left, f.top, f.right, f.bottom, pellet);
    }
    p.Fill(256, 288, 320, 320, KEY); // the cloud
    p.Oval(258, 298, 318, 318, {235, 240, 250});
    p.Oval(270, 290, 300, 312, WHITE);
    p.Oval(290, 294, 314, 312, WHITE);
    for (int k = 0; k < 2; ++k) { // the crystal twinkles
        const int l = 320 + 32 * k;
        p.Fill(l, 288, l + 32, 320, KEY);
        const Colour ice = k ? Colour{170, 220, 255} : Colour{230, 250, 255};
        p.Fill(l + 15, 290 + 2 * k, l + 17, 318 - 2 * k, ice);
        p.Fill(l + 2 + 2 * k, 303, l + 30 - 2 * k, 305, ice);
        p.Oval(l + 10, 298, l + 22, 310, ice);
    }
}

void PaintSprites2(const Pixels& p) {
    p.Fill(224, 0, 256, 32, KEY);
    p.Oval(232, 8, 248, 24, {120, 120, 130}); // the shell in its 16 x 16 box
    p.Oval(235, 11, 241, 17, {200, 200, 210});
    p.Fill(256, 0, 288, 32, KEY);
    p.Oval(264, 10, 280, 22, {255, 210, 70}); // the bullet in its 16 x 12 box
    const struct {
        int left, top, side;
    } balls[] = {{192, 64, 32}, {224, 64, 48}, {272, 64, 64}, {336, 64, 80}};
    for (const auto& b : balls) {
        p.Fill(b.left, b.top, b.left + b.side, b.top + b.side, KEY);
        p.Oval(b.left, b.top, b.left + b.side, b.top + b.side, {80, 220, 255});
        const int in = b.side / 4;
        p.Oval(b.left + in, b.top + in, b.left + b.side - in, b.top + b.side - in, WHITE);
    }
}

} // namespace

void PaintRangedPicture(int slot, int width, int height, uint8_t* rgb) {
    const Pixels p{{width, height, rgb}};
    if (width < 512 || height < 480) return;
    switch (slot) {
    case PIC_CHARSET_4: PaintSalamanders(p); break;
    case PIC_CHARSET_5: PaintPlasmaBit(p); break;
    case PIC_CHARSET_9: PaintPrincess(p); break;
    case PIC_CHARSET_13: PaintSnowFlower(p); break;
    case PIC_CHARSET_16:
        PaintSoldiers(p);
        PaintDolls(p);
        break;
    case PIC_SPRITES_1: PaintSprites1(p); break;
    case PIC_SPRITES_2: PaintSprites2(p); break;
    default: break;
    }
}
