// The muscle builder is drawn from a table of poses: each names where the head, chest, hips, elbows,
// hands, knees and feet sit, measured from the middle of its 48 x 94 box at the foot line with x
// towards the side it faces. The far limbs are painted darker and first, so a side view reads.
// The circling shooter is a purple hooded spirit whose flame tail sways as it flies.
#include "demo_pictures_builder.h"

#include <cmath>
#include <initializer_list>

#include "demo_canvas.h"
#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

// Holds two kinds of coordinates. In the pose table, y counts up from the foot line and x is
// mirrored by the facing; once through Figure::At, a point is in sheet pixels with y counting
// down. Keep the two apart, since nothing in the type tells them from each other.
struct Point {
    double x, y;
};

struct Sheet : demo::Canvas {
    // Takes sheet pixels, not pose points. Discs are laid less than a pixel apart, so the stroke
    // has no gaps: from (0, 0) to (3, 4) the length is 5, steps is 6 and seven discs are drawn.
    // The + 1 keeps steps above zero when both ends coincide.
    void Bar(Point a, Point b, double r, Rgb c) const {
        const int steps = int(std::hypot(b.x - a.x, b.y - a.y)) + 1;
        for (int k = 0; k <= steps; ++k)
            Disc(a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps, r, c);
    }
};

constexpr Rgb INK = {70, 35, 20};
constexpr Rgb SKIN = {235, 175, 120}, SKIN_FAR = {195, 135, 90};
constexpr Rgb HAIR = {30, 20, 15}, SHORTS = {200, 35, 45}, BELT = {245, 200, 60};
constexpr Rgb SHOE = {90, 55, 30}, WHITE = {250, 250, 250}, STREAK = {220, 230, 255};

// Calm gets a flat mouth and the other two an open one; only the hurt face has crosses for eyes.
enum Face { FACE_CALM, FACE_SHOUT, FACE_HURT };

// One pose serves both directions, because Figure mirrors x when painting. Near and far mean
// nearer to or farther from the viewer, not left and right.
struct Pose {
    Point head, chest, hip;
    Point elbowNear, handNear, elbowFar, handFar;
    Point kneeNear, footNear, kneeFar, footFar;
    Face face;
    bool frontOn; // seen from the front: both sides alike, two eyes
    bool streaks; // rushing forward
};

// The values index POSES directly, so the two lists must keep the same order and length.
enum PoseId {
    STAND,
    WALK_A,
    WALK_B,
    JUMP,
    APEX,
    FALL,
    POUND_RISE,
    POUND_LAND,
    BOUNCE,
    FLEX_ARMS,
    FLEX_CRUNCH,
    THROWN,
    WIND_UP,
    CHARGE_A,
    CHARGE_B,
};

// clang-format off
constexpr Pose POSES[] = {
    // head      chest     hip       elbow/hand near       elbow/hand far          knee/foot near      knee/foot far
    {{3, 85},  {0, 64},  {0, 42},  {14, 50}, {16, 34},   {-16, 50}, {-16, 34},   {5, 20}, {7, 3},    {-5, 20}, {-6, 3},   FACE_CALM, false, false},
    {{4, 84},  {1, 63},  {0, 41},  {6, 49}, {-4, 36},    {-4, 50}, {12, 38},     {12, 21}, {18, 3},  {-6, 19}, {-16, 4},  FACE_CALM, false, false},
    {{4, 85},  {1, 64},  {0, 42},  {18, 50}, {24, 38},   {-18, 52}, {-22, 38},   {-2, 20}, {-12, 4}, {8, 21}, {14, 3},    FACE_CALM, false, false},
    {{3, 88},  {0, 66},  {0, 44},  {16, 84}, {18, 102},  {-14, 84}, {-12, 102},  {12, 30}, {6, 12},  {-2, 24}, {-8, 6},   FACE_SHOUT, false, false},
    {{3, 86},  {0, 64},  {0, 42},  {28, 70}, {44, 76},   {-26, 70}, {-42, 76},   {14, 26}, {10, 8},  {-10, 24}, {-16, 8}, FACE_CALM, false, false},
    {{1, 84},  {0, 62},  {0, 40},  {26, 86}, {36, 100},  {-24, 86}, {-36, 98},   {8, 20}, {12, 2},   {-8, 20}, {-12, 2},  FACE_SHOUT, false, false},
    {{0, 80},  {0, 60},  {0, 40},  {18, 86}, {4, 100},   {-18, 86}, {-4, 100},   {16, 28}, {12, 10}, {-16, 28}, {-12, 10}, FACE_SHOUT, true, false},
    {{0, 66},  {0, 46},  {0, 28},  {28, 32}, {26, 6},    {-28, 32}, {-26, 6},    {22, 22}, {20, 3},  {-22, 22}, {-20, 3}, FACE_SHOUT, true, false},
    {{0, 84},  {0, 62},  {0, 40},  {28, 84}, {40, 102},  {-28, 84}, {-40, 102},  {16, 20}, {22, 4},  {-16, 20}, {-22, 4}, FACE_CALM, true, false},
    {{3, 86},  {0, 64},  {0, 42},  {26, 74}, {20, 94},   {-22, 74}, {-18, 94},   {7, 20}, {10, 3},   {-7, 20}, {-10, 3},  FACE_CALM, false, false},
    {{5, 82},  {2, 62},  {0, 42},  {22, 56}, {6, 46},    {-18, 56}, {0, 46},     {9, 20}, {12, 3},   {-8, 20}, {-12, 3},  FACE_SHOUT, false, false},
    {{-20, 78}, {-10, 60}, {0, 40}, {16, 80}, {30, 92},  {-4, 84}, {10, 100},    {18, 28}, {30, 18}, {-4, 20}, {-10, 3},  FACE_HURT, false, false},
    {{18, 72}, {8, 58},  {-2, 38}, {24, 46}, {30, 60},   {-12, 50}, {-26, 42},   {14, 20}, {16, 3},  {-10, 18}, {-22, 3}, FACE_SHOUT, false, false},
    {{28, 66}, {14, 56}, {-2, 38}, {32, 44}, {40, 58},   {-12, 48}, {-28, 40},   {20, 24}, {30, 3},  {-14, 18}, {-30, 8}, FACE_SHOUT, false, true},
    {{26, 68}, {12, 57}, {-2, 39}, {30, 46}, {38, 60},   {-10, 50}, {-26, 44},   {-8, 20}, {-24, 6}, {16, 22}, {22, 3},   FACE_SHOUT, false, true},
};
// clang-format on

// A figure with its box's middle at `mid` and its feet on `foot`, facing `dir` (1 right, -1 left).
struct Figure {
    // Held by reference, so the sheet must outlive the figure.
    const Sheet& s;
    double mid, foot;
    int dir;
    // Turns a pose point into sheet pixels. With mid 176, foot 112 and dir -1, the standing pose's
    // near hand {16, 34} lands at (160, 78).
    Point At(Point p) const { return {mid + dir * p.x, foot - p.y}; }
    // The shift is made before mirroring, so dx is always forward and dy always up, whichever way
    // the figure faces.
    Point Off(Point p, double dx, double dy) const { return At({p.x + dx, p.y + dy}); }
    // A limb outlined in ink: a thick upper part with a bulging muscle, a thinner lower part.
    void Limb(Point root, Point joint, Point end, double r, Rgb c) const {
        const Point a = At(root), b = At(joint), e = At(end);
        const Point bulge = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        // All three ink shapes go down before any colour. Inking part by part would let the lower
        // part's outline cut across the finished upper part at the joint. For a leg with r 5.5,
        // ink of 7 under colour of 5.5 leaves a 1.5 px rim.
        s.Bar(a, b, r + 1.5, INK), s.Disc(bulge.x, bulge.y, r + 2.5, INK), s.Bar(b, e, r, INK);
        s.Bar(a, b, r, c), s.Disc(bulge.x, bulge.y, r + 1, c), s.Bar(b, e, r - 1.5, c);
    }
    void Fist(Point p, Rgb c) const {
        const Point q = At(p);
        s.Disc(q.x, q.y, 5.5, INK), s.Disc(q.x, q.y, 4.5, c);
    }
    void Shoe(Point p) const {
        // Moved 3 px forward so that the toe sticks out ahead of the ankle.
        const Point q = At({p.x + 3, p.y});
        s.Ellipse(q.x, q.y, 7, 3.5, SHOE);
    }
    void Leg(const Pose& p, bool nearSide) const {
        // Hips sit 4 px either side of the middle from the side and 8 px from the front, where
        // both legs have to show.
        const double side = p.frontOn ? 8 : 4;
        const Point hip = {p.hip.x + (nearSide ? side : -side), p.hip.y};
        Limb(hip, nearSide ? p.kneeNear : p.kneeFar, nearSide ? p.footNear : p.footFar, 5.5,
             nearSide || p.frontOn ? SKIN : SKIN_FAR);
        Shoe(nearSide ? p.footNear : p.footFar);
    }
    void Arm(const Pose& p, bool nearSide) const {
        const double side = p.frontOn ? 16 : 8;
        // The shoulders are not in the pose table: they are derived from the chest, 9 px above its
        // point, and follow when it moves.
        const Point shoulder = {p.chest.x + (nearSide ? side : -side), p.chest.y + 9};
        const Rgb c = nearSide || p.frontOn ? SKIN : SKIN_FAR;
        Limb(shoulder, nearSide ? p.elbowNear : p.elbowFar, nearSide ? p.handNear : p.handFar, 5, c);
        // Painted after the limb to cover its blunt end.
        Fist(nearSide ? p.handNear : p.handFar, c);
    }
    void Head(const Pose& p) const {
        const Point h = At(p.head);
        s.Disc(h.x, h.y, 9, INK), s.Disc(h.x, h.y, 8, SKIN);
        const Point hair = Off(p.head, p.frontOn ? 0 : -1.5, 5);
        s.Ellipse(hair.x, hair.y, 8.5, 4.5, HAIR);
        // A side view reads only the first entry, an eye 4.5 px ahead of the middle; a front view
        // uses both, 3.5 px to each side.
        const double eyes[2] = {p.frontOn ? -3.5 : 4.5, 3.5};
        for (int k = 0; k < (p.frontOn ? 2 : 1); ++k) {
            const Point e = Off(p.head, eyes[k], 1);
            if (p.face == FACE_HURT) {
                s.Bar({e.x - 2, e.y - 2}, {e.x + 2, e.y + 2}, 0.7, HAIR);
                s.Bar({e.x - 2, e.y + 2}, {e.x + 2, e.y - 2}, 0.7, HAIR);
            } else {
                s.Disc(e.x, e.y, 2, WHITE), s.Disc(e.x + (p.frontOn ? 0 : dir * 0.8), e.y, 1, HAIR);
            }
        }
        const Point m = Off(p.head, p.frontOn ? 0 : 4, -4);
        if (p.face == FACE_CALM)
            s.Bar({m.x - 2, m.y}, {m.x + 2, m.y}, 0.6, INK);
        else
            s.Ellipse(m.x, m.y, 2, 1.6, INK);
    }
    // Works from back to front, each part hiding the joints of those before it: the torso covers
    // the limb roots, the shorts cover the thighs and the waist, and the near arm comes last so it
    // can cross the chest and face.
    void Paint(const Pose& p) const {
        if (p.streaks) // speed lines trailing behind
            for (int k = 0; k < 3; ++k) {
                // The lines lie 40, 56 and 72 px above the foot line and start 60 px behind the
                // middle. That fits the 64 px half of a wide frame but not the 48 px half of a
                // narrow one, so poses with streaks need wide frames.
                const double y = foot - 40 - 16 * k;
                s.Bar({mid - dir * 60.0, y}, {mid - dir * (38.0 - 4 * k), y}, 1, STREAK);
            }
        Arm(p, false);
        Leg(p, false);
        Leg(p, true);
        const Point c = At(p.chest), h = At(p.hip);
        const double rx = p.frontOn ? 19 : 16;
        // Chest and waist are both inked before either is filled, so no outline shows where they
        // overlap.
        s.Bar(c, h, 10.5, INK), s.Ellipse(c.x, c.y - 2, rx + 1.5, 14.5, INK);
        s.Bar(c, h, 9, SKIN), s.Ellipse(c.x, c.y - 2, rx, 13, SKIN);
        const Point pec = Off(p.chest, p.frontOn ? 0 : 6, -3); // the line under the chest
        s.Bar({pec.x - 8, pec.y}, {pec.x + 8, pec.y}, 0.6, SKIN_FAR);
        s.Ellipse(h.x, h.y, 15.5, 9.5, INK), s.Ellipse(h.x, h.y, 14, 8, SHORTS);
        s.Fill(int(h.x) - 13, int(h.y) - 7, int(h.x) + 13, int(h.y) - 4, BELT);
        Head(p);
        Arm(p, true);
    }
};

struct Frame {
    int sheet, left, top;
    // In both sizes the 48 px box is centred: 40 + 24 is half of 128, and 24 + 24 is half of 96.
    // That is why the painter can take the frame's middle as the figure's.
    bool wide; // 128 wide with the box 40 px in; else 96 wide with it 24 px in
    int dir;   // 1 faces right, -1 left
    PoseId pose;
};

// Each frame is 112 px high and none overlaps another on its sheet. Poses that reach far need the
// wide kind: the APEX near hand is 44 px out and its fist adds 5.5, past the 48 px half of a
// narrow frame. The front-on poses are listed once, with no mirrored twin.
constexpr Frame FRAMES[] = {
    {PIC_CHARSET_6, 128, 0, false, -1, STAND},        {PIC_CHARSET_6, 224, 0, false, 1, STAND},
    {PIC_CHARSET_6, 128, 112, false, -1, WALK_A},     {PIC_CHARSET_6, 224, 112, false, 1, WALK_A},
    {PIC_CHARSET_6, 128, 224, false, -1, WALK_B},     {PIC_CHARSET_6, 224, 224, false, 1, WALK_B},
    {PIC_CHARSET_6, 320, 0, false, -1, JUMP},         {PIC_CHARSET_6, 416, 0, false, 1, JUMP},
    {PIC_CHARSET_6, 0, 336, true, -1, APEX},          {PIC_CHARSET_6, 128, 336, true, 1, APEX},
    {PIC_CHARSET_6, 256, 336, true, -1, FALL},        {PIC_CHARSET_6, 384, 336, true, 1, FALL},
    {PIC_CHARSET_6, 320, 112, false, 1, POUND_RISE},  {PIC_CHARSET_6, 416, 112, false, 1, POUND_LAND},
    {PIC_CHARSET_6, 320, 224, true, 1, BOUNCE},       {PIC_CHARSET_7, 0, 0, true, -1, THROWN},
    {PIC_CHARSET_7, 128, 0, true, 1, THROWN},         {PIC_CHARSET_7, 0, 112, true, -1, WIND_UP},
    {PIC_CHARSET_7, 128, 112, true, 1, WIND_UP},      {PIC_CHARSET_7, 0, 224, true, -1, CHARGE_A},
    {PIC_CHARSET_7, 128, 224, true, 1, CHARGE_A},     {PIC_CHARSET_7, 0, 336, true, -1, CHARGE_B},
    {PIC_CHARSET_7, 128, 336, true, 1, CHARGE_B},     {PIC_CHARSET_7, 256, 0, false, -1, FLEX_ARMS},
    {PIC_CHARSET_7, 352, 0, false, 1, FLEX_ARMS},     {PIC_CHARSET_7, 256, 112, false, -1, FLEX_CRUNCH},
    {PIC_CHARSET_7, 352, 112, false, 1, FLEX_CRUNCH},
};

// --- the circling shooter: 32 x 48 frames, its 28 x 45 box 2 px in -------------------------------

// One frame: `step` 0 to 3 sways the tail, `glow` picks the second of the two flickering sets.
void PaintShooter(const Sheet& s, int left, int top, int dir, int step, bool glow, bool knocked) {
    s.Fill(left, top, left + 32, top + 48, KEY);
    const double cx = left + 16, lean = knocked ? -dir * 4 : 0;
    const Rgb cloak = knocked ? Rgb{170, 90, 200} : Rgb{110, 50, 160};
    const Rgb flame = glow ? Rgb{255, 220, 90} : Rgb{250, 130, 40};
    // Lower discs are smaller, from radius 9 at the hood to 2.4 at the tip, and the upper ones
    // overlap them.
    for (int k = 6; k >= 0; --k) { // the tail, from its flaming tip up to the hood
        // Each step is a quarter turn, so four steps close the loop without a jump. The k / 6
        // factor pins the top and gives the tip the full swing: about -3.5, 0.3, 3.5 and -0.3 px
        // over steps 0 to 3. The k * 0.8 term delays each disc against the next, which makes the
        // tail ripple.
        const double sway = 3.5 * std::sin(step * 1.5708 + k * 0.8) * k / 6 - lean * (6 - k) / 6;
        const double r = 9 - 1.1 * k;
        s.Disc(cx - dir * sway, top + 20 + 4 * k, r, k >= 5 ? flame : cloak);
    }
    // When knocked, the hood tips 4 px away from the facing side and sinks 2 px.
    const double hx = cx + lean, hy = top + 12 + (knocked ? 2 : 0);
    s.Ellipse(hx, hy, 9, 10, cloak);
    s.Ellipse(hx + dir * 2, hy + 1, 6, 6, {30, 10, 40});
    const Rgb eye = glow ? WHITE : Rgb{255, 240, 60};
    for (double ex : {hx + dir * 2 - 2.5, hx + dir * 2 + 2.5}) {
        if (knocked) {
            s.Bar({ex - 1.5, hy - 0.5}, {ex + 1.5, hy + 2.5}, 0.6, eye);
            s.Bar({ex - 1.5, hy + 2.5}, {ex + 1.5, hy - 0.5}, 0.6, eye);
        } else {
            s.Disc(ex, hy + 1, 1.5, eye);
        }
    }
    // The claw bobs down a pixel on odd steps; when knocked it is held higher and closer to the
    // body.
    const double clawY = top + (knocked ? 18 : 25 + (step % 2));
    s.Disc(cx + dir * (knocked ? 7 : 11), clawY, 2.5, {210, 190, 235});
}

// Each set takes 144 px: a row facing left, a row facing right, then a row with just two knocked
// frames. Set 1, step 2, facing right is therefore at (64, 192). The whole block covers 128 x 288
// px.
void PaintShooters(const Sheet& s) {
    for (int set = 0; set < 2; ++set) {
        const int top = 144 * set;
        for (int f = 0; f < 4; ++f) {
            PaintShooter(s, 32 * f, top, -1, f, set == 1, false);
            PaintShooter(s, 32 * f, top + 48, 1, f, set == 1, false);
        }
        PaintShooter(s, 0, top + 96, -1, 0, set == 1, true);
        PaintShooter(s, 32, top + 96, 1, 0, set == 1, true);
    }
}

} // namespace

void PaintBuilderPicture(int slot, int width, int height, uint8_t* rgb) {
    // The frames reach x 512 (416 + 96) and y 448 (336 + 112), so a smaller picture is left
    // untouched, as is any other slot. Raise these limits if a frame is added further out.
    if ((slot != PIC_CHARSET_6 && slot != PIC_CHARSET_7) || width < 512 || height < 448) return;
    const Sheet sheet{{width, height, rgb}};
    for (const Frame& f : FRAMES) {
        if (f.sheet != slot) continue;
        const int w = f.wide ? 128 : 96;
        // The whole frame is cleared to the colour key first, so nothing of the placeholder shows
        // around the figure.
        sheet.Fill(f.left, f.top, f.left + w, f.top + 112, KEY);
        const Figure figure{sheet, f.left + w / 2.0, f.top + 112.0, f.dir};
        figure.Paint(POSES[f.pose]);
    }
    // The shooters' block fits left of the builder's frames, which start at x 128 in the upper
    // rows and use the left edge only from y 336 down. Neither erases the other.
    if (slot == PIC_CHARSET_6) PaintShooters(sheet);
}
