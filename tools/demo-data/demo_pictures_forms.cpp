// Figures for the frames left over on the sheets of the plasma bit and Piko, the yankee monkey's
// spinning leap and the occult antenna, and the two flowers: the cyan orb squashes as it walks,
// stretches as it rises and sparks as it attacks; the yellow Piko steps, jumps, throws its head and
// walks headless, on the floor and upside down on the ceiling; the brown monkey rolls into a ball
// that turns a step each row; the grey antenna sways its tuft, bends its antenna as it falls and
// pales when hurt; the flowers step on their leaves, spread them in the air and spray fire or snow.
// The frames other painters gave these creatures are kept.
#include "demo_pictures_forms.h"
#include "demo_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "platform/asset_manifest.h"

namespace {

using Colour = demo::Rgb;
using demo::KEY;
constexpr Colour INK = {25, 20, 30};
constexpr Colour WHITE = {250, 250, 250};

// Fills the pixels whose centres lie in the ellipse inscribed in (x0, y0)-(x1, y1).
void Oval(const demo::Canvas& c, double x0, double y0, double x1, double y1, Colour col) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
    for (int y = int(std::floor(y0)); y <= int(y1); ++y)
        for (int x = int(std::floor(x0)); x <= int(x1); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1) c.Set(x, y, col);
        }
}

// A creature's box inside a frame. Shapes are given for a figure facing right, across from the
// box's left edge (u) and up from its feet (v); a left-facing box mirrors them and an upside-down
// one (a ceiling walker) turns them over so the feet touch the box's top.
struct Box {
    const demo::Canvas& c;
    int x, y, w, h;
    bool left, upsideDown;

    int X0(int u0, int u1) const { return left ? x + w - u1 : x + u0; }
    int Y0(int v0, int v1) const { return upsideDown ? y + v0 : y + h - v1; }
    void Rect(int u0, int v0, int u1, int v1, Colour col) const {
        const int px = X0(u0, u1), py = Y0(v0, v1);
        c.Fill(px, py, px + u1 - u0, py + v1 - v0, col);
    }
    void Ellipse(int u0, int v0, int u1, int v1, Colour col) const {
        const int px = X0(u0, u1), py = Y0(v0, v1);
        Oval(c, px, py, px + u1 - u0, py + v1 - v0, col);
    }
    // A thin line from (u0, v0) to (u1, v1).
    void Line(int u0, int v0, int u1, int v1, Colour col) const {
        const int n = std::max(std::abs(u1 - u0), std::abs(v1 - v0));
        for (int k = 0; k <= n; ++k) {
            const int u = u0 + (u1 - u0) * k / std::max(n, 1), v = v0 + (v1 - v0) * k / std::max(n, 1);
            Rect(u, v, u + 1, v + 1, col);
        }
    }
    // An eye of 3 x 3 whose lower-left corner is (u, v), its pupil toward the facing.
    void Eye(int u, int v) const {
        Rect(u, v, u + 3, v + 3, WHITE);
        Rect(u + 1, v, u + 3, v + 2, INK);
    }
};

Box ClearedBox(const demo::Canvas& c, int l, int t, int fw, int fh, int bx, int by, int bw, int bh, bool left,
               bool upsideDown = false) {
    c.Fill(l, t, l + fw, t + fh, KEY);
    return {c, l + bx, t + by, bw, bh, left, upsideDown};
}

// --- the plasma bit: 48 x 48 frames, its 30 x 30 box 9 px in and 16 down ---------------------

constexpr Colour PLASMA = {90, 230, 255};

// squash widens and lowers the orb (a negative one stretches it); sparks is for the attack.
void PlasmaOrb(const demo::Canvas& c, int l, int t, bool left, int squash, int lean, bool sparks) {
    const Box b = ClearedBox(c, l, t, 48, 48, 9, 16, 30, 30, left);
    const int u0 = lean - squash / 2, u1 = 30 + lean + squash / 2, top = 30 - squash;
    b.Ellipse(u0, 0, u1, top, sparks ? Colour{200, 250, 255} : PLASMA);
    b.Ellipse(u0 + 5, 5, u1 - 5, top - 5, WHITE);
    b.Rect(u1 - 13, top / 2 - 3, u1 - 8, top / 2 + 3, INK);
    if (!sparks) return;
    for (int s : {-1, 1}) {
        b.Ellipse(15 + s * 21 - 3, 12, 15 + s * 21 + 3, 18, {255, 120, 220});
        b.Ellipse(15 + s * 12 - 2, 30, 15 + s * 12 + 2, 34, {255, 120, 220});
    }
}

void PaintPlasmaBitForm(const demo::Canvas& c) {
    // Stand, walk A, walk B, rise and the attack on the ground; the fall and hurt orbs are kept.
    for (int side = 0; side < 2; ++side) {
        const int l = 320 + 48 * side;
        const bool left = side == 0;
        PlasmaOrb(c, l, 0, left, 2, 0, false);
        PlasmaOrb(c, l, 48, left, 6, 2, false);
        PlasmaOrb(c, l, 96, left, -2, -2, false);
        PlasmaOrb(c, l, 144, left, -6, 0, false);
        PlasmaOrb(c, l, 288, left, 0, 0, true);
    }
}

// --- Piko: 48 x 40 frames, its 24 x 30 box 12 px in; 64 x 40 throwing frames -------------------

constexpr Colour PIKO_BODY = {240, 195, 50};
constexpr Colour PIKO_HEAD = {255, 225, 110};
constexpr Colour PIKO_FEET = {210, 110, 40};

enum PikoPose {
    PIKO_STAND,
    PIKO_WALK_1,
    PIKO_WALK_2,
    PIKO_RISE,
    PIKO_FALL,
    PIKO_WIND_UP,
    PIKO_HEAD_UP,
    PIKO_THROWN
};

void Piko(const Box& b, PikoPose pose, bool head) {
    // Feet: side by side, a step apart, the other step, tucked up, kicking.
    const int front = pose == PIKO_WALK_1 ? 17 : pose == PIKO_WALK_2 ? 9 : 14;
    const int back = pose == PIKO_WALK_1 ? 3 : pose == PIKO_WALK_2 ? 11 : 6;
    const int footV = pose == PIKO_RISE ? 3 : 0;
    b.Rect(front, footV, front + 6, footV + 3, PIKO_FEET);
    b.Rect(back, footV + (pose == PIKO_FALL ? 3 : 0), back + 6, footV + 3 + (pose == PIKO_FALL ? 3 : 0),
           PIKO_FEET);
    b.Ellipse(2, 3, 22, 19, PIKO_BODY);
    // Arms: up in the air, back for the wind-up, forward for the throw.
    if (pose == PIKO_RISE || pose == PIKO_FALL || pose == PIKO_HEAD_UP) {
        b.Rect(0, 12, 3, 24, PIKO_BODY);
        b.Rect(21, 12, 24, 24, PIKO_BODY);
    } else if (pose == PIKO_WIND_UP) {
        b.Rect(-8, 12, 4, 15, PIKO_BODY);
    } else if (pose == PIKO_THROWN) {
        b.Rect(20, 13, 34, 16, PIKO_BODY);
    }
    if (!head) {
        b.Ellipse(8, 16, 16, 21, PIKO_FEET); // the neck it throws its head from
        return;
    }
    const int hu = pose == PIKO_WIND_UP ? -4 : 0, hv = pose == PIKO_HEAD_UP ? 6 : pose == PIKO_FALL ? 1 : 0;
    b.Ellipse(1 + hu, 14 + hv, 23 + hu, 30 + hv, PIKO_HEAD);
    b.Rect(9 + hu, 28 + hv, 15 + hu, 30 + hv, {230, 60, 50}); // a red tuft
    b.Eye(14 + hu, 21 + hv);
    b.Rect(16 + hu, 17 + hv, 21 + hu, 18 + hv, INK);
}

void PaintPiko(const demo::Canvas& c) {
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        for (bool upside : {false, true}) {
            const int by = upside ? 0 : 10;
            // The walk blocks: with the head, then without it (thrown and still flying).
            for (int block = 0; block < 2; ++block) {
                const int base = (upside ? 256 : 0) + 120 * block;
                const bool head = block == 0;
                const int l = left ? 0 : 160, air = left ? 48 : 208;
                Piko(ClearedBox(c, l, base, 48, 40, 12, by, 24, 30, left, upside), PIKO_STAND, head);
                Piko(ClearedBox(c, l, base + 40, 48, 40, 12, by, 24, 30, left, upside), PIKO_WALK_1, head);
                Piko(ClearedBox(c, l, base + 80, 48, 40, 12, by, 24, 30, left, upside), PIKO_WALK_2, head);
                Piko(ClearedBox(c, air, base, 48, 40, 12, by, 24, 30, left, upside), PIKO_RISE, head);
                Piko(ClearedBox(c, air, base + 40, 48, 40, 12, by, 24, 30, left, upside), PIKO_FALL, head);
            }
            // The throw: wind-up, the head held high, then gone.
            const int l = left ? 96 : 256, bx = left ? 30 : 12, top = upside ? 256 : 0;
            Piko(ClearedBox(c, l, top, 64, 40, bx, by, 24, 30, left, upside), PIKO_WIND_UP, true);
            Piko(ClearedBox(c, l, top + 40, 64, 40, bx, by, 24, 30, left, upside), PIKO_HEAD_UP, true);
            Piko(ClearedBox(c, l, top + 80, 64, 40, bx, by, 24, 30, left, upside), PIKO_THROWN, false);
        }
    }
}

// --- the yankee monkey's spinning leap: 64 x 64 frames, its 24 x 36 box by the row -------------

void PaintYankeeMonkeyLeap(const demo::Canvas& c) {
    // Where the box lies in each row's frame, leaping left; the leap right is the mirror.
    static constexpr int BOX[8][3] = {{10, 30, 12}, {6, 34, 15}, {4, 36, 18},  {2, 38, 20},
                                      {5, 35, 18},  {8, 32, 20}, {12, 28, 22}, {19, 21, 24}};
    const Colour fur = {150, 95, 50}, belly = {225, 175, 115}, face = {240, 200, 150};
    constexpr double STEP = 3.14159265358979 / 4;
    for (int column = 0; column < 4; ++column) {
        const bool leapsLeft = column % 2 == 0;
        const double spin = leapsLeft ? -1 : 1, phase = column >= 2 ? 0.5 : 0;
        for (int row = 0; row < 8; ++row) {
            const int l = 64 * column, t = 64 * row;
            c.Fill(l, t, l + 64, t + 64, KEY);
            const double cx = l + (leapsLeft ? BOX[row][0] : BOX[row][1]) + 12, cy = t + BOX[row][2] + 18;
            const double a = -STEP * 2 + spin * STEP * (row + phase);
            const double ux = std::cos(a), uy = std::sin(a);
            Oval(c, cx - 3 - 15 * ux, cy - 3 - 15 * uy, cx + 3 - 15 * ux, cy + 3 - 15 * uy, fur); // tail
            Oval(c, cx - 12, cy - 12, cx + 12, cy + 12, fur);
            Oval(c, cx - 5 - 4 * ux, cy - 5 - 4 * uy, cx + 5 - 4 * ux, cy + 5 - 4 * uy, belly);
            const double hx = cx + 10 * ux, hy = cy + 10 * uy;
            Oval(c, hx - 7, hy - 7, hx + 7, hy + 7, fur);
            Oval(c, hx - 4 + 2 * ux, hy - 4 + 2 * uy, hx + 4 + 2 * ux, hy + 4 + 2 * uy, face);
            for (int s : {-1, 1}) {
                const int ex = int(hx + 2 * ux - 3 * s * uy), ey = int(hy + 2 * uy + 3 * s * ux);
                c.Fill(ex - 1, ey - 1, ex + 1, ey + 1, INK);
            }
        }
    }
}

// --- the occult antenna: 64 x 64 frames, its 24 x 46 box 20 px in and 17 down -------------------

enum AntennaPose { OA_STAND, OA_WALK_A, OA_WALK_B, OA_FALL, OA_HURT };

void Antenna(const demo::Canvas& c, int l, int t, bool left, AntennaPose pose) {
    const Box b = ClearedBox(c, l, t, 64, 64, 20, 17, 24, 46, left);
    const bool hurt = pose == OA_HURT;
    // The antenna leans back as it falls, the tuft it floats on swings as it walks.
    const int tip = pose == OA_FALL ? 4 : pose == OA_WALK_A ? 10 : pose == OA_WALK_B ? 14 : 12;
    const int sway = pose == OA_WALK_A ? -4 : pose == OA_WALK_B ? 4 : 0;
    const int lift = pose == OA_FALL ? 4 : 0;
    b.Line(12, 36, tip, 54 - lift, INK);
    b.Ellipse(tip - 3, 53 - lift, tip + 4, 60 - lift, hurt ? Colour{90, 90, 90} : Colour{200, 60, 60});
    b.Ellipse(0, 14, 24, 42, hurt ? Colour{235, 180, 190} : Colour{150, 150, 165});
    b.Ellipse(4 + sway, 1 + lift, 20 + sway, 15 + lift, hurt ? Colour{190, 130, 140} : Colour{110, 110, 125});
    if (hurt) {
        for (int k = 0; k < 4; ++k)
            b.Rect(16 + k, 30 + k, 17 + k, 31 + k, INK), b.Rect(19 - k, 30 + k, 20 - k, 31 + k, INK);
        return;
    }
    b.Eye(17, 31);
}

void PaintAntennaForm(const demo::Canvas& c) {
    // Stand, walk A, walk B, fall and hurt; the rise and flap frames are kept.
    for (int side = 0; side < 2; ++side) {
        const int l = 256 + 64 * side;
        const bool left = side == 0;
        Antenna(c, l, 0, left, OA_STAND);
        Antenna(c, l, 64, left, OA_WALK_A);
        Antenna(c, l, 128, left, OA_WALK_B);
        Antenna(c, l, 256, left, OA_FALL);
        Antenna(c, l, 384, left, OA_HURT);
    }
}

// --- the flowers: 64-wide frames, their 48 x 22 box 8 px in --------------------------------------

struct FlowerLook {
    Colour petal, heart, leaf, spray;
    bool fire; // a flame over the bloom when it sprays, else flakes of snow
    bool eyes;
};
constexpr FlowerLook TORCH = {{250, 120, 30}, {210, 40, 20}, {60, 150, 60}, {255, 220, 80}, true, true};
constexpr FlowerLook SNOW = {{235, 245, 255}, {120, 180, 255}, {60, 150, 90}, {200, 235, 255}, false, false};

struct FlowerPose {
    int top, bottom, boxY;
    int lift;  // how far the bloom stands up
    int step;  // how far the leaves step to the side
    int raise; // how far the leaves rise, spread like wings
    int spray; // 0, or the spray's first or second look
};

void Flower(const demo::Canvas& c, int l, const FlowerLook& look, const FlowerPose& f) {
    c.Fill(l, f.top, l + 64, f.bottom, KEY);
    const int x = l + 8, y = f.top + f.boxY;
    if (f.raise == 0) {
        Oval(c, x + f.step, y + 12, x + 48 + f.step, y + 22, look.leaf);
    } else { // two leaves up at the sides, the stem down to the feet
        c.Fill(x + 22, y + 10, x + 26, y + 22, look.leaf);
        Oval(c, x, y + 14 - f.raise, x + 22, y + 22 - f.raise, look.leaf);
        Oval(c, x + 26, y + 14 - f.raise, x + 48, y + 22 - f.raise, look.leaf);
    }
    const int cy = y + 8 - f.lift;
    for (int d : {-12, 0, 12}) Oval(c, x + 24 + d - 8, cy - 6, x + 24 + d + 8, cy + 6, look.petal);
    Oval(c, x + 18, cy - 5, x + 30, cy + 5, look.heart);
    if (look.eyes) {
        c.Fill(x + 20, cy - 2, x + 22, cy + 1, INK);
        c.Fill(x + 26, cy - 2, x + 28, cy + 1, INK);
    }
    if (f.spray == 0) return;
    if (look.fire) {
        const int w = f.spray == 1 ? 6 : 9;
        Oval(c, x + 24 - w, cy - 15, x + 24 + w, cy - 3, look.spray);
        Oval(c, x + 24 - w / 2, cy - 12, x + 24 + w / 2, cy - 5, {255, 150, 40});
    } else {
        const int s = f.spray == 1 ? 0 : 4;
        for (int k : {-1, 0, 1})
            Oval(c, x + 24 + k * (12 + s) - 3, cy - 14 + s, x + 24 + k * (12 + s) + 3, cy - 8 + s,
                 look.spray);
    }
}

void PaintFlowers(const demo::Canvas& c) {
    // Every torch flower frame: the walk quarters and standing, the air and the spray.
    static constexpr FlowerPose TORCH_POSES[] = {
        {0, 32, 9, 0, -3, 0, 0},     {40, 72, 9, 0, 0, 0, 0},   {80, 112, 9, 0, 3, 0, 0},
        {112, 152, 9, 4, 0, 4, 0},   {152, 192, 9, 6, 0, 0, 0}, {192, 232, 9, 0, 0, 8, 0},
        {232, 272, 9, 8, 0, 6, 0},   {272, 312, 9, 2, 0, 2, 0}, {312, 352, 17, 10, 0, 0, 1},
        {352, 400, 17, 10, 0, 6, 2},
    };
    for (const FlowerPose& f : TORCH_POSES) Flower(c, 320, TORCH, f);
    // The snow flower's frames not painted with the creature: walk A and B, the apex and the fall,
    // the attack's first look in the air and both of its second.
    static constexpr FlowerPose SNOW_POSES[] = {
        {0, 32, 9, 0, -3, 0, 0},     {80, 112, 9, 0, 3, 0, 0},    {152, 192, 9, 6, 0, 0, 0},
        {192, 232, 9, 0, 0, 8, 0},   {352, 400, 17, 10, 0, 6, 1}, {400, 440, 17, 10, 0, 0, 2},
        {440, 488, 17, 10, 0, 6, 2},
    };
    for (const FlowerPose& f : SNOW_POSES) Flower(c, 384, SNOW, f);
}

} // namespace

void PaintFormsPicture(int slot, int width, int height, uint8_t* rgb) {
    const demo::Canvas c{width, height, rgb};
    if (width < 512 || height < 488) return;
    switch (slot) {
    case PIC_CHARSET_5:
        PaintPlasmaBitForm(c);
        PaintPiko(c);
        break;
    case PIC_CHARSET_11:
        PaintYankeeMonkeyLeap(c);
        PaintAntennaForm(c);
        break;
    case PIC_CHARSET_13: PaintFlowers(c); break;
    default: break;
    }
}
