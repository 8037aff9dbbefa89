// Simple shapes for each frame, drawn around the creature's box where the game places it in the
// frame: a green hopper on a spring that stretches as it rises, a green lizard whose arm swings
// out to throw, a violet vampire kid beating its wings, a blue air force kid with a jet flame and
// a long spear, a grey antenna creature with a blinking light, and the three shots.
#include "demo_pictures_fliers.h"
#include "demo_canvas.h"

#include <cmath>
#include <cstddef>

#include "platform/asset_manifest.h"

namespace {

using Colour = demo::Rgb;
constexpr Colour CLEAR = demo::KEY;

struct Picture : demo::Canvas {
    // A filled ellipse centred on (cx, cy).
    void Oval(double cx, double cy, double rx, double ry, Colour c) const {
        for (int y = int(cy - ry); y <= int(cy + ry); ++y)
            for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
                const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
                if (u * u + v * v <= 1) Set(x, y, c);
            }
    }
    // An ellipse's rim of the given thickness.
    void Ring(double cx, double cy, double rx, double ry, double thick, Colour c) const {
        for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
            for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
                const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
                const double d = std::sqrt(u * u + v * v) * std::fmin(rx, ry);
                if (std::fabs(d - std::fmin(rx, ry)) <= thick / 2) Set(x, y, c);
            }
    }
    // A straight stroke one pixel wide per unit of `thick`.
    void Stroke(double x0, double y0, double x1, double y1, int thick, Colour c) const {
        const int n = int(std::fmax(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int k = 0; k <= n; ++k) {
            const int x = int(x0 + (x1 - x0) * k / n), y = int(y0 + (y1 - y0) * k / n);
            Fill(x - thick / 2, y - thick / 2, x - thick / 2 + thick, y - thick / 2 + thick, c);
        }
    }
};

constexpr Colour BLACK = {20, 20, 30};
constexpr Colour WHITE = {245, 245, 245};

// An eye looking the creature's way at (x, y).
void Eye(const Picture& p, int x, int y, bool left) {
    p.Fill(x, y, x + 3, y + 3, WHITE);
    p.Set(left ? x : x + 2, y + 1, BLACK);
    p.Set(left ? x : x + 2, y + 2, BLACK);
}

// --- the spring hopper: 32 x 72 frames, its 22 x 55 box at (7, 17) -----------------------------

void PaintHopper(const Picture& p, int l, int t, bool left, int stretch) {
    p.Fill(l, t, l + 32, t + 72, CLEAR);
    const int bx = l + 7, by = t + 17;
    const Colour body = {70, 180, 80}, spring = {200, 200, 210};
    const int springTop = by + 30 - 4 * stretch; // compressed (-1), normal (0), stretched (1)
    p.Oval(bx + 11, springTop - 13, 10, 14, body);
    Eye(p, left ? bx + 4 : bx + 15, springTop - 20, left);
    for (int y = springTop; y < by + 55; y += 4) p.Stroke(bx + 5, y, bx + 17, y + 2, 2, spring);
    p.Fill(bx + 3, by + 53, bx + 19, by + 55, spring);
}

// --- the lizard man: standing 48 x 64 with its box at (11, 14), the rest 64 x 64 at (19, 14) ------

constexpr Colour LIZARD = {60, 150, 60};
constexpr Colour LIZARD_DARK = {30, 90, 40};

// pose: 0 standing, 1 rising, 2 at the top, 3 falling, 4..6 the throw's three frames.
void PaintLizard(const Picture& p, int l, int t, int w, bool left, int pose, int breath) {
    p.Fill(l, t, l + w, t + 64, CLEAR);
    const int bx = l + (w == 48 ? 11 : 19), by = t + 14;
    const int dir = left ? -1 : 1;
    const int cx = bx + 13;
    p.Oval(cx + dir * 4, by + 7 - breath, 8, 7, LIZARD); // head
    Eye(p, left ? cx - 6 : cx + 5, by + 4 - breath, left);
    p.Oval(cx, by + 24, 9, 12, LIZARD);                                      // body
    p.Stroke(cx - dir * 6, by + 32, cx - dir * 18, by + 42, 3, LIZARD_DARK); // tail
    const int legs = pose == 1 ? 6 : pose == 3 ? -4 : 0;
    p.Fill(cx - 7, by + 34, cx - 3, by + 46 - legs, LIZARD_DARK);
    p.Fill(cx + 3, by + 34, cx + 7, by + 46 - legs, LIZARD_DARK);
    // The arm: at its side, then back, up and forward through the throw.
    const double reach[7][2] = {{4, 14}, {6, 8}, {8, 4}, {4, 16}, {-10, -6}, {2, -12}, {16, -2}};
    p.Stroke(cx + dir * 6, by + 18, cx + dir * (6 + reach[pose][0]), by + 18 + reach[pose][1], 3, LIZARD);
}

void PaintLizards(const Picture& p) {
    for (int facing = 1; facing >= 0; --facing) {
        const bool left = facing == 1;
        const int standLeft = left ? 0 : 48;
        const int row = left ? 0 : 192;
        PaintLizard(p, standLeft, 192, 48, left, 0, 0);
        PaintLizard(p, standLeft, 256, 48, left, 0, 1);
        PaintLizard(p, standLeft, 320, 48, left, 0, 2);
        PaintLizard(p, 96, row, 64, left, 3, 0);       // falling
        PaintLizard(p, 96, row + 64, 64, left, 2, 0);  // at the top
        PaintLizard(p, 96, row + 128, 64, left, 1, 0); // rising
        for (int k = 0; k < 3; ++k) {
            PaintLizard(p, 160, row + 64 * k, 64, left, 4 + k, 0);
            PaintLizard(p, 352, row + 64 * k, 64, left, 4 + k, 0);
        }
    }
}

// --- the vampire kid: 48 x 40 frames, its 16 x 30 box at (16, 8) ---------------------------------

void PaintVampire(const Picture& p, int l, int t, bool left, bool wingsUp) {
    p.Fill(l, t, l + 48, t + 40, CLEAR);
    const Colour body = {150, 70, 190}, wing = {90, 40, 120};
    const int cx = l + 24, by = t + 8;
    const int tip = wingsUp ? by - 4 : by + 26;
    p.Stroke(cx - 4, by + 14, l + 2, tip, 3, wing);
    p.Stroke(cx + 4, by + 14, l + 45, tip, 3, wing);
    p.Oval(cx, by + 8, 7, 7, body);
    Eye(p, left ? cx - 5 : cx + 2, by + 6, left);
    p.Oval(cx, by + 21, 6, 8, body);
}

// --- the air force kid: flying 128 x 64 with its box at (56, 32), approach 64 x 64 at (24, 32) ---

constexpr Colour PILOT = {60, 110, 210};
constexpr Colour SPEAR = {210, 210, 220};

void Flame(const Picture& p, double x, double y, double rx, double ry, bool big) {
    p.Oval(x, y, big ? rx : rx * 0.7, big ? ry : ry * 0.7, {250, 150, 30});
    p.Oval(x, y, rx * 0.4, ry * 0.4, {255, 230, 90});
}

void PaintFlying(const Picture& p, int t, bool left, bool flame) {
    const int l = 128;
    p.Fill(l, t, l + 128, t + 64, CLEAR);
    const int bx = l + 56, by = t + 32;
    const int dir = left ? -1 : 1;
    p.Oval(bx + 8, by + 8, 7, 7, PILOT);
    Eye(p, left ? bx + 2 : bx + 11, by + 6, left);
    p.Oval(bx + 8, by + 21, 7, 9, PILOT);
    // The spear reaches 44 px beyond the nose on the left, 48 + 12 on the right of the box.
    const int nose = left ? bx : bx + 16;
    const int point = left ? bx - 44 : bx + 60;
    p.Stroke(nose, by + 14, point, by + 14, 2, SPEAR);
    p.Stroke(point, by + 14, point - dir * 6, by + 10, 2, SPEAR);
    p.Stroke(point, by + 14, point - dir * 6, by + 18, 2, SPEAR);
    Flame(p, left ? bx + 24 : bx - 8, by + 20, 8, 5, flame);
}

void PaintApproach(const Picture& p, int l, int t, bool left, bool rising, bool flame) {
    p.Fill(l, t, l + 64, t + 64, CLEAR);
    const int bx = l + 24, by = t + 32;
    p.Oval(bx + 8, by + 8, 7, 7, PILOT);
    Eye(p, left ? bx + 2 : bx + 11, by + 6, left);
    p.Oval(bx + 8, by + 21, 7, 9, PILOT);
    // Rising it holds the spear up, its jet pushing from its back; sinking, the spear points down
    // and the jet brakes above it.
    if (rising) {
        p.Stroke(bx + 14, by + 14, bx + 14, by - 20, 2, SPEAR);
        Flame(p, left ? bx + 19 : bx - 3, by + 26, 3, 5, flame); // the jet on its back
    } else {
        p.Stroke(bx + 14, by + 14, bx + 14, by + 31, 2, SPEAR);
        Flame(p, bx + 4, by - 4, 4, 5, flame);
    }
}

void PaintAirForceKids(const Picture& p) {
    for (int flame = 0; flame < 2; ++flame) {
        PaintFlying(p, 192 + 128 * flame, true, flame);
        PaintFlying(p, 256 + 128 * flame, false, flame);
        for (int facing = 0; facing < 2; ++facing) {
            const bool left = facing == 0;
            const int col = flame ? 128 + 64 * facing : 64 * facing;
            PaintApproach(p, col, flame ? 0 : 192, left, true, flame);
            PaintApproach(p, col, flame ? 128 : 320, left, false, flame);
        }
    }
}

// --- the occult antenna: 64 x 64 frames, its 24 x 46 box at (20, 17) -----------------------------

void PaintAntenna(const Picture& p, int l, int t, bool left, bool lit) {
    p.Fill(l, t, l + 64, t + 64, CLEAR);
    const Colour body = {150, 150, 165};
    const int bx = l + 20, by = t + 17;
    p.Stroke(bx + 12, by + 10, bx + 12, by - 8, 1, BLACK);
    p.Oval(bx + 12, by - 10, 3, 3, lit ? Colour{255, 80, 80} : Colour{120, 40, 40});
    p.Oval(bx + 12, by + 18, 12, 14, body);
    Eye(p, left ? bx + 4 : bx + 17, by + 12, left);
    p.Oval(bx + 12, by + 38, 8, 7, {110, 110, 125}); // the trailing tuft it floats on
}

// --- the shots -----------------------------------------------------------------------------------

void PaintShots(const Picture& p) {
    // The bubble, its 20 x 20 box at (6, 6): left of centre, centre, right of centre.
    const int sway[3] = {-2, 0, 2};
    for (int k = 0; k < 3; ++k) {
        const int l = 384 + 32 * k;
        p.Fill(l, 128, l + 32, 160, CLEAR);
        p.Ring(l + 16 + sway[k], 144, 10, 10, 2, {150, 210, 255});
        p.Oval(l + 12 + sway[k], 139, 2.5, 2.5, WHITE);
    }
    // The torch fire, its 16 x 16 box at (8, 8), in three flickers.
    for (int k = 0; k < 3; ++k) {
        const int l = 224 + 32 * k;
        p.Fill(l, 0, l + 32, 32, CLEAR);
        p.Oval(l + 16, 18, 7, 8 + k, {240, 110, 20});
        p.Oval(l + 16, 20, 3.5, 4 + k * 0.5, {255, 230, 90});
    }
}

void PaintSignals(const Picture& p) {
    // The strange signal, its 16 x 32 box at (8, 16): a ring swelling over four frames.
    for (int f = 0; f < 4; ++f) {
        const int l = 32 * f;
        p.Fill(l, 0, l + 32, 64, CLEAR);
        p.Ring(l + 16, 32, 5 + 3 * f, 10 + 5 * f, 2, {120, 255, 160});
    }
}

} // namespace

void PaintFlierPicture(int slot, int width, int height, uint8_t* rgb) {
    const Picture p{{width, height, rgb}};
    if (width < 512 || height < 448) return; // every sheet here is at least that large
    switch (slot) {
    case PIC_CHARSET_2:
        for (int facing = 0; facing < 2; ++facing) {
            const bool left = facing == 0;
            PaintHopper(p, 320 + 32 * facing, 72, left, 1);
            PaintHopper(p, 320 + 32 * facing, 144, left, 0);
            PaintHopper(p, 320 + 32 * facing, 216, left, -1);
        }
        break;
    case PIC_CHARSET_3:
        PaintLizards(p);
        for (int facing = 0; facing < 2; ++facing) {
            PaintVampire(p, 416 + 48 * facing, 240, facing == 0, true);
            PaintVampire(p, 416 + 48 * facing, 120, facing == 0, false);
        }
        break;
    case PIC_CHARSET_8: PaintAirForceKids(p); break;
    case PIC_CHARSET_11:
        for (int facing = 0; facing < 2; ++facing) {
            PaintAntenna(p, 256 + 64 * facing, 192, facing == 0, true);
            PaintAntenna(p, 256 + 64 * facing, 320, facing == 0, false);
        }
        break;
    case PIC_SPRITES_1: PaintShots(p); break;
    case PIC_SPRITES_2: PaintSignals(p); break;
    default: break;
    }
}
