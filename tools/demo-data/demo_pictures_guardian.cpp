// The guardian is an empty suit of steel armour with a red plume and glowing eyes behind its visor,
// holding a long spear. The bodies and the spears are separate frames the game lays over each other:
// each body stands on the bottom of its frame with its hands where that pose's spear passes, and
// each spear frame holds one spear pointing where the pose thrusts it. The charge flash repeats the
// same frames in pale, glowing colours on a sheet of its own.
#include "demo_pictures_guardian.h"
#include "demo_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

// Every shape is cut to the frame last cleared, so nothing spills into a neighbouring frame.
struct Canvas : demo::Canvas {
    mutable int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;

    void Dot(int x, int y, Rgb c) const {
        if (x >= clipLeft && x < clipRight && y >= clipTop && y < clipBottom) Set(x, y, c);
    }
    void Fill(int x0, int y0, int x1, int y1, Rgb c) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Dot(x, y, c);
    }
    // A stroke of radius r round the segment from (x0, y0) to (x1, y1), rounded at both ends.
    void Capsule(double x0, double y0, double x1, double y1, double r, Rgb c) const {
        const double dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-9, dx * dx + dy * dy);
        for (int y = int(std::min(y0, y1) - r) - 1; y <= int(std::max(y0, y1) + r) + 1; ++y)
            for (int x = int(std::min(x0, x1) - r) - 1; x <= int(std::max(x0, x1) + r) + 1; ++x) {
                const double px = x + 0.5 - x0, py = y + 0.5 - y0;
                const double t = std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
                const double ex = px - t * dx, ey = py - t * dy;
                if (ex * ex + ey * ey <= r * r) Dot(x, y, c);
            }
    }
    void Disc(double cx, double cy, double r, Rgb c) const { Capsule(cx, cy, cx, cy, r, c); }
    // Clears the w x h frame at (l, t) to the colour key and cuts what follows to it.
    void Clear(int l, int t, int w, int h) const {
        clipLeft = clipTop = 0, clipRight = width, clipBottom = height;
        Fill(l, t, l + w, t + h, KEY);
        clipLeft = l, clipTop = t, clipRight = l + w, clipBottom = t + h;
    }
};

struct Palette {
    Rgb steel, rim, visor, eye, plume, shaft, blade;
};
const Palette PLAIN = {{150, 165, 190}, {60, 70, 100}, {30, 30, 45},   {255, 220, 70},
                       {200, 40, 40},   {150, 95, 45}, {230, 235, 245}};
// The charge flash: the same shapes nearly white.
const Palette FLASH = {{235, 240, 255}, {170, 190, 235}, {140, 160, 220}, {255, 255, 200},
                       {255, 200, 200}, {240, 220, 190}, {255, 255, 255}};

// --- bodies --------------------------------------------------------------------------------------

// A pose of the knight, in px, measured along its facing from the centre of its 24 x 60 box:
// how far the upper body leans, how deep it crouches, where its feet and its hands are.
struct Pose {
    double lean, crouch;
    double frontFoot, frontLift, backFoot, backLift;
    double handAhead, handY; // handY from the box's top
    bool hurt;
};

const Pose STAND = {0, 0, 5, 0, 5, 0, 18, 36, false};
const Pose STEP_A = {1, 1, 10, 0, 3, 5, 18, 35, false};
const Pose STEP_B = {1, 1, 3, 5, 10, 0, 18, 35, false};
const Pose RISE = {1, 2, 7, 9, 1, 4, 12, 34, false};
const Pose TOP = {0, 0, 6, 8, 6, 8, 20, 34, false};
const Pose FALL = {-1, 0, 9, 0, 8, 2, 26, 40, false};
const Pose HURT = {-6, 0, 9, 0, 2, 3, 6, 40, true};
const Pose DRAWN_BACK = {-3, 2, 9, 0, 8, 0, 12, 32, false};
const Pose HOLD_LOW = {2, 5, 11, 0, 9, 0, 10, 42, false};
const Pose PUSHING = {4, 3, 13, 0, 9, 0, 16, 30, false};
const Pose LUNGE = {7, 5, 17, 0, 11, 0, 24, 28, false};
const Pose UP_READY = {-2, 3, 8, 0, 7, 0, 12, 30, false};
const Pose UP_CROUCH = {0, 7, 9, 0, 8, 0, 8, 34, false};
const Pose UP_STRIKE = {3, 1, 10, 0, 7, 3, 18, 30, false};
const Pose UP_FULL = {5, -1, 9, 3, 8, 6, 22, 18, false};

// The knight in the 64 x 72 frame at (l, t), its box `boxLeft` px from the frame's left and 11 px
// from its top; face is -1 to the left and +1 to the right.
void Knight(const Canvas& c, int l, int t, int boxLeft, int face, const Pose& p, const Palette& k) {
    c.Clear(l, t, 64, 72);
    const double cx = l + boxLeft + 12, floor = t + 70.5;
    const double hipY = t + 48 + p.crouch, topX = cx + face * p.lean, headY = t + 19 + p.crouch;
    const double frontFoot = cx + face * p.frontFoot, backFoot = cx - face * p.backFoot;
    const double handX = cx + face * p.handAhead, handY = t + 11 + p.handY;
    const double shoulderY = headY + 12;
    // Back arm and back leg first, a shade darker, then the front ones over the body.
    c.Capsule(topX - face * 4, shoulderY, handX - face * 3, handY + 2, 3, k.rim);
    c.Capsule(cx - face * 3, hipY, backFoot, floor - 3 - p.backLift, 4, k.rim);
    c.Fill(int(backFoot - 4), int(floor - 4 - p.backLift), int(backFoot + 5), int(floor + 0.5 - p.backLift),
           k.visor);
    // The breastplate: a rim round the steel, and the belt.
    c.Capsule((cx + topX) / 2, hipY - 3, topX, shoulderY + 1, 10, k.rim);
    c.Capsule((cx + topX) / 2, hipY - 3, topX, shoulderY + 1, 8, k.steel);
    c.Fill(int(cx - 8), int(hipY - 6), int(cx + 9), int(hipY - 4), k.rim);
    c.Capsule(cx + face * 3, hipY, frontFoot, floor - 3 - p.frontLift, 4, k.steel);
    c.Fill(int(frontFoot - 4), int(floor - 4 - p.frontLift), int(frontFoot + 5),
           int(floor + 0.5 - p.frontLift), k.visor);
    // The helmet with its plume sweeping back, the visor slit on the front and the eyes in it.
    c.Capsule(topX - face * 1, headY - 8, topX - face * 9, headY - 11, 3, k.plume);
    c.Disc(topX, headY, 8.5, k.rim);
    c.Disc(topX, headY, 7, k.steel);
    c.Fill(int(std::min(topX, topX + face * 8)), int(headY - 2), int(std::max(topX, topX + face * 8)) + 1,
           int(headY + 3), k.visor);
    if (p.hurt) {
        // Eyes squeezed to dashes.
        c.Fill(int(topX + face * 2) - 1, int(headY), int(topX + face * 2) + 2, int(headY + 1), k.eye);
        c.Fill(int(topX + face * 6) - 1, int(headY), int(topX + face * 6) + 2, int(headY + 1), k.eye);
    } else {
        c.Disc(topX + face * 2.5, headY + 0.5, 1.5, k.eye);
        c.Disc(topX + face * 6, headY + 0.5, 1.5, k.eye);
    }
    c.Capsule(topX + face * 3, shoulderY, handX, handY, 4, k.rim);
    c.Capsule(topX + face * 3, shoulderY, handX, handY, 2.5, k.steel);
    c.Disc(handX, handY, 3.5, k.rim);
}

// --- spears --------------------------------------------------------------------------------------

// A spear from its butt (bx, by) to its point (px, py), frame-relative to (l, t): the shaft, a red
// tassel below the blade and the blade narrowing to the point.
void Spear(const Canvas& c, int l, int t, int w, int h, double bx, double by, double px, double py,
           const Palette& k) {
    c.Clear(l, t, w, h);
    const double len = std::hypot(px - bx, py - by), ux = (px - bx) / len, uy = (py - by) / len;
    const double blade = 16;
    c.Capsule(l + bx, t + by, l + px - ux * blade, t + py - uy * blade, 2, k.shaft);
    c.Capsule(l + px - ux * (blade + 4), t + py - uy * (blade + 4), l + px - ux * (blade + 8) - uy * 3,
              t + py - uy * (blade + 8) + ux * 3, 2.5, k.plume);
    for (int i = 0; i <= 32; ++i) {
        const double s = i / 32.0, r = 0.8 + 3.8 * (1 - s) * (s < 0.25 ? s * 4 : 1);
        c.Disc(l + px - ux * blade * (1 - s), t + py - uy * blade * (1 - s), r, k.blade);
    }
}

// A spear frame: its rectangle and its butt and point inside it.
struct SpearFrame {
    int left, top, width, height;
    double bx, by, px, py;
};

// On the twelfth sheet (and the flash sheet): upright, leaning, drawn back and level spears.
const SpearFrame SPEARS[] = {
    {352, 0, 16, 128, 8, 125, 8, 2},     // standing, facing left
    {472, 128, 16, 128, 8, 125, 8, 2},   // standing, facing right
    {392, 0, 24, 128, 19, 125, 5, 2},    // hurt and rising, left
    {424, 128, 24, 128, 5, 125, 19, 2},  // hurt and rising, right
    {432, 0, 24, 128, 5, 125, 19, 2},    // top of the jump, left
    {384, 128, 24, 128, 19, 125, 5, 2},  // top of the jump, right
    {464, 0, 40, 128, 4, 124, 36, 3},    // point up to the right
    {336, 128, 40, 128, 36, 124, 4, 3},  // point up to the left
    {320, 256, 96, 96, 92, 84, 4, 14},   // drawn back, left
    {416, 256, 96, 96, 4, 84, 92, 14},   // drawn back, right
    {256, 352, 128, 32, 125, 16, 2, 16}, // level, left (four places along the thrust)
    {256, 384, 128, 32, 125, 16, 2, 16}, //
    {256, 432, 128, 32, 125, 16, 2, 16}, //
    {256, 480, 128, 32, 125, 16, 2, 16}, //
    {384, 352, 128, 32, 2, 16, 125, 16}, // level, right
    {384, 384, 128, 32, 2, 16, 125, 16}, //
    {384, 432, 128, 32, 2, 16, 125, 16}, //
    {384, 480, 128, 32, 2, 16, 125, 16}, //
};

// On the thirteenth sheet: the upward thrust's spear, point up and forward.
const SpearFrame UPWARD_SPEARS[] = {
    {0, 0, 64, 112, 60, 108, 4, 4},  // left
    {64, 0, 64, 112, 3, 108, 59, 4}, // right
};

// A body frame: where it lies, its box's offset in it, its facing and its pose.
struct BodyFrame {
    int left, top, boxLeft, face;
    const Pose* pose;
};

const BodyFrame BODIES[] = {
    {0, 0, 20, -1, &STAND},         {64, 0, 20, 1, &STAND},         {0, 72, 20, -1, &STEP_A},
    {64, 72, 20, 1, &STEP_A},       {0, 144, 20, -1, &STEP_B},      {64, 144, 20, 1, &STEP_B},
    {0, 216, 20, -1, &RISE},        {64, 216, 20, 1, &RISE},        {0, 288, 20, -1, &TOP},
    {64, 288, 20, 1, &TOP},         {0, 360, 20, -1, &FALL},        {64, 360, 20, 1, &FALL},
    {0, 432, 20, -1, &HURT},        {64, 432, 20, 1, &HURT},        {128, 0, 28, -1, &HOLD_LOW},
    {192, 0, 12, 1, &HOLD_LOW},     {128, 72, 28, -1, &DRAWN_BACK}, {192, 72, 12, 1, &DRAWN_BACK},
    {128, 144, 28, -1, &PUSHING},   {192, 144, 12, 1, &PUSHING},    {128, 216, 28, -1, &LUNGE},
    {192, 216, 12, 1, &LUNGE},      {128, 288, 28, -1, &UP_READY},  {192, 288, 12, 1, &UP_READY},
    {128, 360, 28, -1, &UP_CROUCH}, {192, 360, 12, 1, &UP_CROUCH},  {128, 432, 28, -1, &UP_STRIKE},
    {192, 432, 12, 1, &UP_STRIKE},  {256, 0, 28, -1, &UP_FULL},     {256, 72, 12, 1, &UP_FULL},
};

void PaintKnightSheet(const Canvas& c, const Palette& k) {
    for (const BodyFrame& b : BODIES) Knight(c, b.left, b.top, b.boxLeft, b.face, *b.pose, k);
    for (const SpearFrame& s : SPEARS) Spear(c, s.left, s.top, s.width, s.height, s.bx, s.by, s.px, s.py, k);
}

// --- the bursts at the spear's point -------------------------------------------------------------

const Rgb WIND = {200, 235, 255}, WIND_CORE = {255, 255, 255};

// Frame `step` (0 to 2) of a burst in the w x h frame at (l, t): a star at the point (px, py) that
// grows and then thins, with streaks of wind trailing back along (ux, uy).
void Burst(const Canvas& c, int l, int t, int w, int h, double px, double py, double ux, double uy,
           int step) {
    c.Clear(l, t, w, h);
    const double x = l + px, y = t + py, r = 6 + 3 * step;
    for (int s = -1; s <= 1; ++s) {
        const double off = s * (5 + 2 * step), start = 6 + 4 * step * std::abs(s);
        const double length = 40 - 8 * step + 10 * (s == 0);
        c.Capsule(x + ux * start - uy * off, y + uy * start + ux * off, x + ux * (start + length) - uy * off,
                  y + uy * (start + length) + ux * off, step == 2 ? 1 : 1.5, WIND);
    }
    for (int a = 0; a < 8; ++a) {
        const double ang = a * 0.7853982 + step * 0.39, reach = a % 2 ? r * 0.6 : r;
        c.Capsule(x, y, x + reach * std::cos(ang), y + reach * std::sin(ang), step == 2 ? 1 : 1.8, WIND);
    }
    c.Disc(x, y, 4 - step, WIND_CORE);
}

void PaintThirteenthSheet(const Canvas& c) {
    for (const SpearFrame& s : UPWARD_SPEARS)
        Spear(c, s.left, s.top, s.width, s.height, s.bx, s.by, s.px, s.py, PLAIN);
    // The forward thrust, left then right, and the upward thrust, left then right.
    const int forward[2][3][2] = {{{128, 192}, {224, 192}, {128, 256}}, {{224, 256}, {128, 320}, {224, 320}}};
    for (int step = 0; step < 3; ++step) {
        Burst(c, forward[0][step][0], forward[0][step][1], 96, 64, 12, 24, 1, 0, step);
        Burst(c, forward[1][step][0], forward[1][step][1], 96, 64, 84, 24, -1, 0, step);
        const double ux = 0.474, uy = 0.88; // back down the upward spear
        Burst(c, 128 + 64 * step, 0, 64, 96, 14, 22, ux, uy, step);
        Burst(c, 128 + 64 * step, 96, 64, 96, 50, 22, -ux, uy, step);
    }
}

} // namespace

void PaintGuardianPicture(int slot, int width, int height, uint8_t* rgb) {
    const Canvas c{{width, height, rgb}};
    if (width < 512 || height < 512) return;
    if (slot == PIC_CHARSET_12) PaintKnightSheet(c, PLAIN);
    if (slot == PIC_CHARSET_14) PaintKnightSheet(c, FLASH);
    if (slot == PIC_CHARSET_13) PaintThirteenthSheet(c);
}
