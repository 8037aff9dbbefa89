// Simple shapes that tell the strongest creatures apart: a cyan sphere on a grey base under a
// crown that turns yellow while it charges, a violet knight with a white turban and a sword, a
// yellow star that squashes as it hops, a green tank with its barrel to the front, and a tall
// gold armour. Only the frames the creatures draw are painted.
#include "demo_pictures_strongest.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "demo_canvas.h"
#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

constexpr Rgb INK = {20, 20, 30};
constexpr Rgb WHITE = {250, 250, 250};

struct Sheet : demo::Canvas {
    void Bar(double x0, double y0, double x1, double y1, double r, Rgb c) const {
        const int steps = int(std::hypot(x1 - x0, y1 - y0)) + 1;
        for (int k = 0; k <= steps; ++k)
            Ellipse(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps, r, r, c);
    }
};

// --- the hologram sphere: its 30 x 30 box 8 px (facing left) or 10 px in from the frames' left --

void PaintSphere(const Sheet& s, bool facesLeft) {
    const int left = facesLeft ? 288 : 336;
    const int bx = left + (facesLeft ? 8 : 10); // the box's left in the sheet
    const double glow[3] = {1.0, 0.8, 0.6};
    for (int k = 0; k < 3; ++k) { // body: box top 9 px below the frame's top
        const int top = 72 + 40 * k;
        s.Fill(left, top, left + 48, top + 40, KEY);
        const uint8_t g = uint8_t(120 + 100 * glow[k]);
        s.Ellipse(bx + 15, top + 9 + 15, 14, 14, {60, g, 230});
        s.Ellipse(bx + 15, top + 9 + 15, 9, 9, {150, 240, 255});
        s.Fill(facesLeft ? bx + 6 : bx + 18, top + 9 + 12, (facesLeft ? bx + 6 : bx + 18) + 6, top + 9 + 16,
               INK);
    }
    s.Fill(left, 320, left + 48, 352, KEY); // base: box top 1 px below the frame's top
    s.Ellipse(bx + 15, 320 + 1 + 30, 16, 4, {150, 150, 160});
    for (int flash = 0; flash < 2; ++flash) { // crown: box top 17 px below the frame's top
        const int top = flash ? 432 : 352;
        const Rgb c = flash ? Rgb{255, 240, 80} : Rgb{120, 120, 200};
        s.Fill(left, top, left + 48, top + 40, KEY);
        for (int p = 0; p < 3; ++p) {
            const double x = bx + 5 + 10 * p;
            s.Bar(x, top + 17, x, top + 9, 2, c);
        }
    }
}

// --- the star kid: 32 x 40 frames, its 16 x 30 box 8 px in from the frame's top-left --------

void PaintStar(const Sheet& s, int left, int top, double squash, bool turned) {
    s.Fill(left, top, left + 32, top + 40, KEY);
    const double cx = left + 16, cy = top + 8 + 15;
    const double turn = turned ? 0.63 : 0;
    for (int arm = 0; arm < 5; ++arm) {
        const double a = turn + arm * 2 * 3.14159265 / 5 - 3.14159265 / 2;
        s.Bar(cx, cy, cx + std::cos(a) * 13, cy + std::sin(a) * 13 * squash, 2.5, {255, 220, 60});
    }
    s.Ellipse(cx, cy, 6, 6 * squash, {255, 245, 160});
    s.Fill(int(cx) - 3, int(cy) - 2, int(cx) - 1, int(cy) + 1, INK);
    s.Fill(int(cx) + 1, int(cy) - 2, int(cx) + 3, int(cy) + 1, INK);
}

void PaintStarKids(const Sheet& s) {
    for (int col : {256, 288, 384, 416})
        for (int band : {0, 160}) {
            const bool turned = (col >= 384) != (band == 160);
            PaintStar(s, col, band, 0.8, turned);       // rising
            PaintStar(s, col, band + 40, 1.0, turned);  // at the top of the hop
            PaintStar(s, col, band + 80, 1.15, turned); // falling
        }
}

// --- the kid tank: 96 x 64 frames, its 40 x 48 box 32 px (facing left) or 24 px in, 8 px down --

void PaintTank(const Sheet& s, int top, bool facesLeft, int kind) {
    const int left = facesLeft ? 0 : 96;
    s.Fill(left, top, left + 96, top + 64, KEY);
    const int bx = left + (facesLeft ? 32 : 24), by = top + (kind == 3 ? 10 : 8);
    const Rgb hull = kind == 2 ? Rgb{200, 90, 60} : Rgb{70, 150, 70};
    s.Fill(bx - 4, by + 24, bx + 44, by + 40, hull);  // hull
    s.Fill(bx + 6, by + 10, bx + 34, by + 26, hull);  // turret
    s.Ellipse(bx + 20, by + 6, 6, 6, {210, 40, 40});  // the kid's head
    const int muzzle = facesLeft ? bx - 14 : bx + 54; // the shell leaves here
    s.Bar(bx + 20, by + 21, muzzle, by + 21 - (kind == 3 ? 2 : 0), 2.5, {40, 90, 40});
    const int step = kind == 1 ? 3 : 0; // treads
    for (int k = 0; k < 6; ++k) s.Ellipse(bx - 2 + step + 8.5 * k, by + 44, 3.5, 3.5, INK);
}

// --- the golden armour: 96 x 160 frames, its 40 x 136 box 28 px in, 23 px down ----------------

void PaintArmor(const Sheet& s, int left, int top, bool facesLeft, int stride) {
    s.Fill(left, top, left + 96, top + 160, KEY);
    const int bx = left + 28, by = top + 23;
    const Rgb gold = {230, 190, 60}, dark = {150, 110, 30};
    s.Ellipse(bx + 20, by + 14, 13, 14, gold); // helmet
    s.Fill(facesLeft ? bx + 8 : bx + 20, by + 12, (facesLeft ? bx + 8 : bx + 20) + 12, by + 16, INK);
    s.Fill(bx + 2, by + 28, bx + 38, by + 88, gold); // breastplate
    s.Fill(bx + 6, by + 40, bx + 34, by + 44, dark);
    s.Fill(bx + 8 - stride, by + 88, bx + 18 - stride, by + 136, dark); // legs
    s.Fill(bx + 22 + stride, by + 88, bx + 32 + stride, by + 136, dark);
}

void PaintArmors(const Sheet& s) {
    for (int f = 0; f < 2; ++f) {
        const bool facesLeft = f == 0;
        PaintArmor(s, 96 * f, 0, facesLeft, 0);
        PaintArmor(s, 96 * f, 160, facesLeft, 5);
        PaintArmor(s, 96 * f, 320, facesLeft, -5);
        PaintArmor(s, 192 + 96 * f, 0, facesLeft, 3); // in the air
    }
}

// --- the Persian knight: 96 x 80 frames, its 16 x 44 box 64 px (facing left) or 16 px in, 27 px
// down; the right-facing frame lies 192 px right of the left-facing one ------------------------

enum Pose { POSE_STAND, POSE_RUN, POSE_AIR, POSE_CROUCH, POSE_CUT, POSE_HURT };

void PaintKnight(const Sheet& s, int left, int top, bool facesLeft, Pose pose) {
    s.Fill(left, top, left + 96, top + 80, KEY);
    const int bx = left + (facesLeft ? 64 : 16), by = top + 27 + (pose == POSE_CROUCH ? 6 : 0);
    const int front = facesLeft ? -1 : 1;
    const Rgb robe = pose == POSE_HURT ? Rgb{220, 120, 160} : Rgb{120, 60, 170};
    s.Ellipse(bx + 8, by + 5, 7, 5, WHITE);            // turban
    s.Ellipse(bx + 8, by + 11, 5, 5, {230, 190, 150}); // face
    s.Fill(bx + 2, by + 16, bx + 14, by + 34, robe);
    const int spread = pose == POSE_RUN ? 5 : pose == POSE_AIR ? 3 : 1;
    s.Fill(bx + 6 - spread - 2, by + 34, bx + 6 - spread + 2, by + 44, INK);
    s.Fill(bx + 10 + spread - 2, by + 34, bx + 10 + spread + 2, by + 44, INK);
    const double hx = bx + 8 + front * 7, hy = by + 22;
    const Rgb blade = {210, 220, 235};
    if (pose == POSE_CUT) {
        s.Bar(hx, hy, hx + front * 34, hy + 4, 1.5, blade);
    } else {
        s.Bar(hx, hy, hx + front * 12, hy - 16, 1.2, blade);
    }
}

void PaintKnights(const Sheet& s, bool first) {
    struct Frame {
        int left, top;
        Pose pose;
    };
    static constexpr Frame FIRST[] = {
        {96, 0, POSE_AIR},   {96, 400, POSE_STAND}, {0, 160, POSE_RUN},
        {0, 80, POSE_STAND}, {0, 240, POSE_RUN},    {96, 160, POSE_CUT},
        {96, 240, POSE_CUT}, {96, 320, POSE_CUT},   {96, 80, POSE_HURT},
    };
    static constexpr Frame SECOND[] = {
        {96, 320, POSE_STAND}, {0, 160, POSE_AIR},  {0, 400, POSE_CROUCH},
        {0, 320, POSE_CROUCH}, {96, 160, POSE_RUN},
    };
    const Frame* frames = first ? FIRST : SECOND;
    const size_t count = first ? std::size(FIRST) : std::size(SECOND);
    for (size_t i = 0; i < count; ++i) {
        const Frame& f = frames[i];
        if (f.left + 192 + 96 > s.width || f.top + 80 > s.height) continue;
        PaintKnight(s, f.left, f.top, true, f.pose);
        PaintKnight(s, f.left + 192, f.top, false, f.pose);
    }
    if (!first || s.width < 480) return;
    // The sword's trail: an arc in front of the knight, 384..480 left-facing at 320, right at 400.
    for (int f = 0; f < 2; ++f) {
        const int top = f ? 400 : 320;
        s.Fill(384, top, 480, top + 80, KEY);
        const double cx = 384 + (f ? 16 + 8 : 64 + 8), cy = top + 27 + 22;
        for (int k = 0; k <= 12; ++k) {
            const double a = -1.2 + 2.4 * k / 12;
            const double dx = std::cos(a) * 36 * (f ? 1 : -1);
            s.Ellipse(cx + dx, cy + std::sin(a) * 30, 2, 2, {240, 250, 255});
        }
    }
}

} // namespace

void PaintStrongestPicture(int slot, int width, int height, uint8_t* rgb) {
    const Sheet sheet{{width, height, rgb}};
    if (slot == PIC_CHARSET_10 && width >= 384 && height >= 472) {
        PaintSphere(sheet, true);
        PaintSphere(sheet, false);
    }
    if (slot == PIC_CHARSET_15 && width >= 448 && height >= 280) {
        PaintStarKids(sheet);
        for (bool facesLeft : {true, false}) {
            PaintTank(sheet, 0, facesLeft, 0);
            PaintTank(sheet, 64, facesLeft, 1);
            PaintTank(sheet, 128, facesLeft, 2);
            PaintTank(sheet, 192, facesLeft, 3);
        }
    }
    if (slot == PIC_CHARSET_17 && width >= 480 && height >= 480) PaintKnights(sheet, true);
    if (slot == PIC_CHARSET_18 && width >= 288 && height >= 480) PaintKnights(sheet, false);
    if (slot == PIC_CHARSET_19 && width >= 384 && height >= 480) PaintArmors(sheet);
}
