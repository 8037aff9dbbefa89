// The tenth creature sheet: a pink octo jelly, a dome with eyes on four tentacles, that walks,
// stretches as it rises, squats to leap or shoot and splays when hurt; on a wall it reaches its
// tentacles to the wall and looks up or down the way it climbs. A brown yankee monkey in a red cap
// walks, hops, spreads its arms at the top of a jump, crouches or curls into a ball to wind up (its
// flash frames glow yellow) and is flung back when hurt. The hologram sphere gets little feet under
// its base for walking, a jet for rising, and a hurt shell with splayed red spikes and a crossed eye.
#include "demo_pictures_jellies.h"
#include "demo_canvas.h"

#include <cmath>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

constexpr Rgb INK = {20, 20, 30};
constexpr Rgb WHITE = {250, 250, 250};

struct Canvas : demo::Canvas {
    // An eye at (x, y) looking to side `front`: open, crossed out (hurt) or squeezed shut.
    enum Eye { OPEN, CROSSED, SHUT };
    void DrawEye(double x, double y, double front, Eye e) const {
        if (e == CROSSED) {
            Bar(x - 1.8, y - 1.8, x + 1.8, y + 1.8, 0.6, INK);
            Bar(x - 1.8, y + 1.8, x + 1.8, y - 1.8, 0.6, INK);
        } else if (e == SHUT) {
            Bar(x - 1.8, y, x + 1.8, y, 0.6, INK);
        } else {
            Disc(x, y, 2.2, WHITE);
            Disc(x + front * 0.8, y, 1.1, INK);
        }
    }
    void Clear(int l, int t, int w, int h) const { Fill(l, t, l + w, t + h, KEY); }
};

// --- the octo jelly ------------------------------------------------------------------------------

const Rgb JELLY_RIM = {190, 70, 150}, JELLY = {240, 130, 200}, JELLY_SHINE = {255, 205, 235};
const Rgb JELLY_HURT = {235, 200, 215};

// The dome at (cx, cy), its eyes (and a mouth) towards `front`.
void JellyDome(const Canvas& c, double cx, double cy, double rx, double ry, double front, bool hurt,
               bool mouth) {
    c.Ellipse(cx, cy, rx, ry, JELLY_RIM);
    c.Ellipse(cx, cy, rx - 1.5, ry - 1.5, hurt ? JELLY_HURT : JELLY);
    c.Disc(cx - front * rx * 0.4, cy - ry * 0.45, 1.8, JELLY_SHINE);
    const double ex = cx + front * rx * 0.35;
    const Canvas::Eye eye = hurt ? Canvas::CROSSED : Canvas::OPEN;
    c.DrawEye(ex - 3, cy, front, eye);
    c.DrawEye(ex + 3, cy, front, eye);
    if (mouth) c.Ellipse(cx + front * rx * 0.65, cy + 4, 1.8, 1.5, INK);
}

// Off the wall: 48 x 48, the 28 x 28 box 10 px in and 18 px down. Rows: 0 walk step, 48 standing
// (also falling), 96 top of a jump (also the other walk step), 144 rising, 192 hurt, 240 squatting
// to leap or shooting.
struct JellyPose {
    int top;
    double domeY, rx, ry, spread, len, sweep;
};
constexpr JellyPose JELLY_POSES[] = {
    {0, 27, 13, 10, 1.7, 12, -3},   {48, 28, 13, 10, 1.1, 11, 0}, {96, 26, 12, 10, 0.5, 10, 3},
    {144, 25, 10, 12, 0.25, 11, 0}, {192, 30, 14, 9, 2.3, 8, 0},  {240, 34, 15, 8, 1.9, 5, 0},
};

void PaintJelly(const Canvas& c, int l, const JellyPose& p, double front) {
    c.Clear(l, p.top, 48, 48);
    const double cx = l + 24, cy = p.top + p.domeY, by = cy + p.ry * 0.5;
    const bool hurt = p.top == 192;
    for (int k = 0; k < 4; ++k) {
        const double bx = cx + (k - 1.5) * 5 * p.rx / 13;
        const double ex = cx + (k - 1.5) * 5 * p.spread - front * p.sweep;
        const double ey = std::fmin(by + p.len, p.top + 46.0);
        const double wiggle = (k % 2 ? 1.5 : -1.5);
        c.Bar(bx, by, (bx + ex) / 2 + wiggle, (by + ey) / 2, 1.6, JELLY_RIM);
        c.Bar((bx + ex) / 2 + wiggle, (by + ey) / 2, ex, ey, 1.4, JELLY_RIM);
    }
    JellyDome(c, cx, cy, p.rx, p.ry, front, hurt, p.top == 240);
}

// On a wall: 32 x 48, the box 2 px in and 10 px down, the wall on side `wall` (-1 left). Climbing up
// it looks up; climbing down (the rows from 192) the same figure turned upside down looks down.
// Quarters: reaching, holding, pulled up; then pressed to the wall to leap or shoot.
struct ClingPose {
    double domeX, domeY, rx, ry;
    double ends[4];
};
constexpr ClingPose CLING_POSES[] = {
    {-3, -3, 9, 12, {-17, -9, 4, 12}},
    {-3, 0, 9, 12, {-12, -4, 4, 12}},
    {-3, -5, 9, 12, {-7, 0, 8, 16}},
    {-1, 0, 8, 13, {-15, -5, 5, 15}},
};
constexpr int CLING_ROWS[2][4] = {{0, 48, 96, 144}, {192, 240, 288, 336}};

void PaintCling(const Canvas& c, int l, int top, const ClingPose& p, double wall, double v) {
    c.Clear(l, top, 32, 48);
    const double cx = l + 16, cy = top + 24;
    const double dx = cx + wall * p.domeX, dy = cy + v * p.domeY;
    for (int k = 0; k < 4; ++k) {
        const double by = dy + v * (k - 1.5) * 4, ey = cy + v * p.ends[k];
        c.Bar(dx + wall * 3, by, cx + wall * 12.5, ey, 1.5, JELLY_RIM);
        c.Disc(cx + wall * 13, ey, 1.8, JELLY_SHINE);
    }
    c.Ellipse(dx, dy, p.rx, p.ry, JELLY_RIM);
    c.Ellipse(dx, dy, p.rx - 1.5, p.ry - 1.5, JELLY);
    const double ex = dx - wall * 4, ey = dy - v * 4;
    c.DrawEye(ex, ey - 2.5, -wall, Canvas::OPEN);
    c.DrawEye(ex, ey + 2.5, -wall, Canvas::OPEN);
    if (&p == &CLING_POSES[3]) c.Ellipse(ex - wall * 1, ey + v * 7, 1.8, 1.5, INK);
}

void PaintOctoJelly(const Canvas& c) {
    for (const JellyPose& p : JELLY_POSES) {
        PaintJelly(c, 0, p, -1);
        PaintJelly(c, 48, p, 1);
    }
    for (int down = 0; down < 2; ++down)
        for (int q = 0; q < 4; ++q) {
            PaintCling(c, 96, CLING_ROWS[down][q], CLING_POSES[q], -1, down ? -1 : 1);
            PaintCling(c, 128, CLING_ROWS[down][q], CLING_POSES[q], 1, down ? -1 : 1);
        }
}

// --- the yankee monkey ---------------------------------------------------------------------------

const Rgb FUR_DARK = {105, 62, 32}, FUR = {155, 98, 52}, FACE = {235, 195, 150};
const Rgb CAP = {215, 40, 40}, GLOW = {255, 225, 90};

// 64 x 48, the 24 x 36 box 12 px in (facing left) or 28 px in, 11 px down. Offsets are from the
// box's middle at the frame's top, x towards the front.
struct MonkeyPose {
    int left, top;
    double headDx, headY, bodyY, bodyRx, bodyRy;
    double feet[2][2], hands[2][2]; // back, front
    Canvas::Eye eye;
    bool glow;
};
constexpr MonkeyPose MONKEY_POSES[] = {
    {160, 0, 2, 19, 32, 8, 9, {{-4, 47}, {4, 47}}, {{-7, 37}, {7, 37}}, Canvas::OPEN, false},
    {160, 48, 3, 19, 32, 8, 9, {{-8, 47}, {7, 46}}, {{6, 35}, {-6, 36}}, Canvas::OPEN, false},
    {160, 96, 2, 18, 31, 8, 9, {{-2, 47}, {8, 43}}, {{-8, 34}, {8, 34}}, Canvas::OPEN, false},
    {160, 144, 3, 16, 29, 7, 10, {{-7, 42}, {-2, 46}}, {{-4, 12}, {8, 10}}, Canvas::OPEN, false},
    {160, 192, 2, 17, 30, 8, 9, {{-9, 40}, {9, 40}}, {{-14, 24}, {14, 24}}, Canvas::OPEN, false},
    {160, 240, 2, 18, 31, 8, 9, {{-3, 47}, {5, 47}}, {{-10, 14}, {10, 14}}, Canvas::OPEN, false},
    {160, 288, -4, 20, 32, 8, 9, {{3, 46}, {10, 41}}, {{-14, 18}, {6, 13}}, Canvas::CROSSED, false},
    {160, 336, 5, 30, 38, 10, 8, {{-6, 47}, {6, 47}}, {{2, 46}, {11, 46}}, Canvas::SHUT, false},
    {160, 384, 4, 24, 29, 11, 11, {{-4, 39}, {5, 40}}, {{-6, 34}, {9, 34}}, Canvas::SHUT, false},
    {160, 432, 5, 30, 38, 10, 8, {{-6, 47}, {6, 47}}, {{2, 46}, {11, 46}}, Canvas::SHUT, true},
    {288, 0, 4, 24, 29, 11, 11, {{-4, 39}, {5, 40}}, {{-6, 34}, {9, 34}}, Canvas::SHUT, true},
};

void PaintMonkey(const Canvas& c, int l, const MonkeyPose& p, double f) {
    const int t = p.top;
    c.Clear(l, t, 64, 48);
    const double mx = l + (f < 0 ? 24 : 40);
    const auto X = [&](double dx) { return mx + f * dx; };
    const double bodyY = t + p.bodyY, hx = X(p.headDx), hy = t + p.headY;
    if (p.glow) c.Ellipse(mx, (hy + bodyY) / 2 + 2, p.bodyRx + 9, (bodyY - hy) / 2 + p.bodyRy + 6, GLOW);
    // The tail curls up behind.
    c.Bar(X(-p.bodyRx + 1), bodyY + 4, X(-p.bodyRx - 8), bodyY - 1, 1.3, FUR_DARK);
    c.Bar(X(-p.bodyRx - 8), bodyY - 1, X(-p.bodyRx - 6), bodyY - 8, 1.3, FUR_DARK);
    const double shoulderY = bodyY - p.bodyRy * 0.5, hipY = bodyY + p.bodyRy * 0.6;
    c.Bar(X(-2), shoulderY, X(p.hands[0][0]), t + p.hands[0][1], 1.6, FUR_DARK);
    for (int k = 0; k < 2; ++k)
        c.Bar(X(k ? 3 : -3), hipY, X(p.feet[k][0]), std::fmin(t + p.feet[k][1], t + 46.5), 1.8, FUR_DARK);
    c.Ellipse(mx, bodyY, p.bodyRx, p.bodyRy, FUR);
    c.Ellipse(X(2), bodyY + 1, p.bodyRx * 0.5, p.bodyRy * 0.6, FACE);
    c.Disc(hx, hy, 7, FUR);
    c.Ellipse(hx + f * 2.5, hy + 1.5, 4.5, 4, FACE);
    c.Ellipse(hx, hy - 4, 6.5, 3.5, CAP);
    c.Bar(hx, hy - 3, hx + f * 9, hy - 3, 1.1, CAP);
    c.DrawEye(hx + f * 1.5, hy, f, p.eye);
    c.DrawEye(hx + f * 5, hy, f, p.eye);
    c.Bar(X(2), shoulderY, X(p.hands[1][0]), t + p.hands[1][1], 1.6, FUR_DARK);
    c.Disc(X(p.hands[1][0]), t + p.hands[1][1], 1.8, FACE);
}

void PaintYankeeMonkey(const Canvas& c) {
    for (const MonkeyPose& p : MONKEY_POSES) {
        PaintMonkey(c, p.left, p, -1);
        PaintMonkey(c, p.left + 64, p, 1);
    }
}

// --- the hologram sphere's walking base and hurt shell -------------------------------------------

const Rgb BASE = {150, 150, 160}, BASE_DARK = {95, 95, 115}, JET = {255, 170, 60};

// The 48 x 32 base frames, the 30 x 30 box 8 px (facing left) or 10 px in and 1 px down: standing,
// the two walk steps (front foot forward, then back foot), rising on a jet.
void PaintSphereBase(const Canvas& c, int l, int top, double f, int pose) {
    c.Clear(l, top, 48, 32);
    const double mx = l + (f < 0 ? 8 : 10) + 15, y = top + 28;
    static constexpr double STEP[4][2] = {{-7, 7}, {-9, 10}, {-4, 5}, {-4, 4}}; // back, front foot
    static constexpr double LIFT[4][2] = {{0, 0}, {0, 1.5}, {1.5, 0}, {1, 1}};
    if (pose == 3) c.Ellipse(mx, y + 2, 3, 2.5, JET);
    for (int k = 0; k < 2; ++k) c.Ellipse(mx + f * STEP[pose][k], y + 2 - LIFT[pose][k], 3.5, 1.8, BASE_DARK);
    c.Ellipse(mx, y, 12, 3, BASE);
    c.Ellipse(mx, y - 1, 9, 1.2, {200, 200, 210});
}

// The 48 x 40 hurt shell over the sphere (its box 17 px down): the three spikes splayed and red,
// the eye crossed out.
void PaintSphereHurt(const Canvas& c, int l, int top, double f) {
    c.Clear(l, top, 48, 40);
    const double bx = l + (f < 0 ? 8 : 10);
    for (int p = 0; p < 3; ++p) {
        const double x = bx + 5 + 10 * p;
        c.Bar(x, top + 17, x + (p - 1) * 5, top + 8, 1.8, {230, 60, 60});
    }
    const double ex = bx + (f < 0 ? 9 : 21), ey = top + 17 + 14;
    c.Bar(ex - 3, ey - 3, ex + 3, ey + 3, 1, {230, 60, 60});
    c.Bar(ex - 3, ey + 3, ex + 3, ey - 3, 1, {230, 60, 60});
}

void PaintHologramSphere(const Canvas& c) {
    static constexpr int BASE_ROWS[4] = {192, 224, 256, 288};
    for (int k = 0; k < 4; ++k) {
        PaintSphereBase(c, 288, BASE_ROWS[k], -1, k);
        PaintSphereBase(c, 336, BASE_ROWS[k], 1, k);
    }
    PaintSphereHurt(c, 288, 392, -1);
    PaintSphereHurt(c, 336, 392, 1);
}

} // namespace

void PaintJelliesPicture(int slot, int width, int height, uint8_t* rgb) {
    if (slot != PIC_CHARSET_10 || width < 416 || height < 480) return;
    const Canvas c{{width, height, rgb}};
    PaintOctoJelly(c);
    PaintYankeeMonkey(c);
    PaintHologramSphere(c);
}
