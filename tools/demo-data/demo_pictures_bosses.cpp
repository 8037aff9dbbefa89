// Each boss frame gets a figure standing in the boss's box where the game places it: the devil papa
// a horned demon with bat wings who stands, throws, strides, jumps, skids, flies, swoops, reels and
// fades, in the purple, red or blue of his sheet; the giant jelly a big dome with eyes that squats,
// stretches as it rises, rounds out at the top of its leap and melts when beaten; the brain girls
// three small sisters in red, green and pale blue, each with a pink brain cap, who stand, aim, shoot,
// cast with raised arms, reel, lie fallen and ride a floating cushion.
#include "demo_pictures_bosses.h"
#include "demo_canvas.h"

#include <cmath>
#include <initializer_list>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

constexpr double DEG = 3.14159265358979 / 180;

Rgb Mix(Rgb a, Rgb b, double f) {
    const auto m = [f](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * f)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

const Rgb WHITE = {255, 255, 255}, BLACK = {0, 0, 0}, BONE = {245, 235, 200};

// A canvas that paints only inside one frame at a time, so no figure spills into its neighbour.
struct Canvas : demo::Canvas {
    int clipL = 0, clipT = 0, clipR = 0, clipB = 0;

    void Put(int x, int y, Rgb c) const {
        if (x >= clipL && x < clipR && y >= clipT && y < clipB) Set(x, y, c);
    }
    // Starts frame (l, t, w, h): clears it to the colour key and paints only inside it after.
    void Frame(int l, int t, int w, int h) {
        clipL = l, clipT = t, clipR = l + w, clipB = t + h;
        Fill(l, t, l + w, t + h, KEY);
    }
    // An ellipse about (cx, cy) with half axes rx, ry, turned by `angle` radians.
    void Blob(double cx, double cy, double rx, double ry, double angle, Rgb c) const {
        const double r = std::fmax(rx, ry), co = std::cos(angle), si = std::sin(angle);
        for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
            for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double u = (dx * co + dy * si) / rx, v = (dy * co - dx * si) / ry;
                if (u * u + v * v <= 1) Put(x, y, c);
            }
    }
    void Dot(double cx, double cy, double r, Rgb c) const { Blob(cx, cy, r, r, 0, c); }
    // A stroke `half` px either side of the line from (x0, y0) to (x1, y1).
    void Bar(double x0, double y0, double x1, double y1, double half, Rgb c) const {
        const int steps = int(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            Dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, half, c);
        }
    }
};

// A figure's own frame of reference: u forward (the way it faces), v down, leaning forward by
// `lean` radians about (cx, cy).
struct Body {
    double cx, cy, lean;
    int dir; // +1 facing right, -1 facing left
    double X(double u, double v) const { return cx + dir * (u * std::cos(lean) - v * std::sin(lean)); }
    double Y(double u, double v) const { return cy + u * std::sin(lean) + v * std::cos(lean); }
    // A limb from body point (u, v) of length len at `deg` degrees: 0 ahead, 90 down, -90 up.
    void Limb(const Canvas& c, double u, double v, double deg, double len, double half, Rgb col) const {
        const double x0 = X(u, v), y0 = Y(u, v);
        c.Bar(x0, y0, x0 + dir * len * std::cos(deg * DEG), y0 + len * std::sin(deg * DEG), half, col);
    }
    double EndX(double u, double v, double deg, double len) const {
        return X(u, v) + dir * len * std::cos(deg * DEG);
    }
    double EndY(double u, double v, double deg, double len) const {
        return Y(u, v) + len * std::sin(deg * DEG);
    }
};

// Two eyes at body point (u, v) looking ahead; shut ones are dark strokes.
void Eyes(const Canvas& c, const Body& b, double u, double v, double r, bool shut, Rgb white) {
    for (double du : {0.0, 2.6 * r}) {
        const double x = b.X(u + du, v), y = b.Y(u + du, v);
        if (shut) {
            c.Bar(x - r, y - r * 0.7, x + r, y + r * 0.7, 0.6, BLACK);
            c.Bar(x - r, y + r * 0.7, x + r, y - r * 0.7, 0.6, BLACK);
        } else {
            c.Dot(x, y, r, white);
            c.Dot(x + b.dir * r * 0.4, y, r * 0.5, BLACK);
        }
    }
}

// --- the devil papa -------------------------------------------------------------------------------

enum Wings { FOLDED, RAISED, LOWERED, SPREAD };

struct PapaPose {
    double lean, drop;        // lean forward (degrees), body lowered (px)
    double armFront, armBack; // arm angles
    double legFront, legBack; // leg angles
    Wings wings;
    bool glow, shut, pale, mouth;
};

enum PapaPoseId { STAND, THROW, STRIDE, JUMP, LEAP_BACK, SKID, FLY_UP, FLY, SWOOP, REEL, CACKLE, FADE };

const PapaPose PAPA_POSES[] = {
    {0, 0, 80, 100, 85, 95, FOLDED, false, false, false, false},     // stand
    {5, 0, 0, 125, 80, 100, RAISED, true, false, false, true},       // throw from the hand
    {17, 3, 35, 155, 70, 112, FOLDED, false, false, false, false},   // follow-through
    {0, -8, -60, -120, 35, 60, RAISED, false, false, false, false},  // jump, knees tucked
    {-20, 0, 15, -25, 60, 80, SPREAD, false, false, false, true},    // leap back
    {-12, 7, 150, 170, 45, 70, FOLDED, false, false, false, false},  // skid
    {0, -2, 100, 110, 100, 110, RAISED, false, false, false, false}, // rising flight
    {0, -2, 55, 100, 105, 118, LOWERED, false, false, false, false}, // flight, wings down
    {80, 0, 10, 25, 172, 160, SPREAD, false, false, false, true},    // swoop, lying forward
    {-26, 2, -110, -150, 60, 105, FOLDED, false, true, false, true}, // reeling from a hit
    {-6, 0, -65, -115, 85, 95, SPREAD, false, false, false, true},   // cackling, arms raised
    {35, 12, 110, 120, 40, 80, LOWERED, false, true, true, false},   // fading away
};

void PaintPapa(Canvas& c, int l, int t, bool left, const PapaPose& p, Rgb colour) {
    const bool low = p.lean > 60;
    c.Frame(l, t, 96, low ? 64 : 96);
    const Rgb body = p.pale ? Mix(colour, WHITE, 0.55) : colour;
    const Rgb dark = Mix(body, BLACK, 0.5), wing = Mix(body, BLACK, 0.65);
    const double boxL = left ? 32 : 28;
    const Body b{l + boxL + 18, t + (low ? 36 : 58 + p.drop), p.lean * DEG, left ? -1 : 1};
    // Wings behind the back.
    if (p.wings == FOLDED) {
        c.Blob(b.X(-9, -2), b.Y(-9, -2), 6, 17, b.dir * b.lean, wing);
    } else {
        const double a = p.wings == RAISED ? -130 : p.wings == LOWERED ? 150 : -165;
        for (double spread : {0.0, 28.0}) {
            const double deg = a + (p.wings == LOWERED ? -spread : spread);
            const double mx = b.EndX(-4, -10, deg, 15), my = b.EndY(-4, -10, deg, 15);
            const double turn = b.dir > 0 ? deg * DEG : 3.14159265358979 - deg * DEG;
            c.Blob(mx, my, 16, 6, turn, spread > 0 ? Mix(wing, BLACK, 0.3) : wing);
        }
    }
    b.Limb(c, -2, 14, p.legBack, 22, 3, dark);
    b.Limb(c, -2, 14, p.armBack, 17, 2.5, dark);
    c.Blob(b.X(0, 0), b.Y(0, 0), 11, 18, b.dir * b.lean, body);
    c.Blob(b.X(2, 2), b.Y(2, 2), 6, 11, b.dir * b.lean, Mix(body, WHITE, 0.3));
    b.Limb(c, 3, 14, p.legFront, 22, 3.2, body);
    // The head, its horns and its face.
    b.Limb(c, -4, -32, -100, 10, 1.8, BONE);
    b.Limb(c, 5, -32, -70, 10, 1.8, BONE);
    c.Dot(b.X(0, -26), b.Y(0, -26), 10, body);
    Eyes(c, b, 1, -28, 2.3, p.shut, p.glow ? Rgb{255, 90, 60} : Rgb{255, 230, 80});
    if (p.mouth) c.Blob(b.X(5, -20), b.Y(5, -20), 3, 2, 0, Mix(dark, BLACK, 0.5));
    b.Limb(c, 2, -12, p.armFront, 18, 2.8, body);
    if (p.glow) {
        const double hx = b.EndX(2, -12, p.armFront, 20), hy = b.EndY(2, -12, p.armFront, 20);
        c.Dot(hx, hy, 6, Mix(colour, WHITE, 0.4));
        c.Dot(hx, hy, 3, WHITE);
    }
}

struct PapaCell {
    int left, top;
    bool facingLeft;
    PapaPoseId pose;
};

// Where the game takes each pose from: the left-facing frame, then the right-facing one.
const PapaCell PAPA_CELLS[] = {
    {0, 0, true, STAND},      {288, 0, false, STAND},     {0, 96, true, THROW},  {288, 96, false, THROW},
    {0, 192, true, STRIDE},   {288, 192, false, STRIDE},  {96, 288, true, JUMP}, {192, 288, false, JUMP},
    {96, 0, true, LEAP_BACK}, {192, 0, false, LEAP_BACK}, {96, 96, true, SKID},  {192, 96, false, SKID},
    {0, 384, true, FLY_UP},   {288, 384, false, FLY_UP},  {0, 288, true, FLY},   {288, 288, false, FLY},
    {96, 384, true, SWOOP},   {192, 384, false, SWOOP},   {96, 192, true, REEL}, {192, 192, false, REEL},
    {384, 288, true, CACKLE}, {384, 384, false, CACKLE},  {384, 0, true, FADE},  {384, 96, false, FADE},
};

// The strip of light a defeat pillar is built of: bright edges and soft vertical rays between.
void PaintPillarStrip(Canvas& c) {
    c.Frame(384, 192, 96, 32);
    for (int x = 0; x < 96; ++x) {
        const int edge = x < 4 ? x : x > 91 ? 95 - x : -1;
        if (edge < 0 && x % 6 == 5) continue;
        const double glow = 1 - std::fabs(x - 47.5) / 48;
        const Rgb col = edge >= 0 ? WHITE : Mix({255, 200, 120}, {255, 250, 225}, glow);
        c.Fill(384 + x, 192, 385 + x, 224, col);
    }
}

void PaintPapaSheet(Canvas& c, Rgb colour, bool pillar) {
    for (const PapaCell& cell : PAPA_CELLS)
        PaintPapa(c, cell.left, cell.top, cell.facingLeft, PAPA_POSES[cell.pose], colour);
    if (pillar) PaintPillarStrip(c);
}

// --- the giant jelly ------------------------------------------------------------------------------

struct JellyPose {
    int left, top, height;
    double width, tall, lift; // the body's size; lift raises it off the frame's bottom
    bool beaten;
};

const JellyPose JELLY_POSES[] = {
    {0, 192, 160, 128, 104, 0, false},  // standing (and falling)
    {192, 192, 160, 152, 74, 0, false}, // squatting before a jump
    {0, 0, 176, 100, 128, 2, false},    // rising
    {192, 0, 176, 124, 112, 8, false},  // the top of the leap
    {0, 352, 160, 150, 62, 0, true},    // beaten
    {192, 352, 160, 176, 40, 0, true},  // beaten, melting
};

void PaintJelly(Canvas& c, const JellyPose& p, bool left) {
    c.Frame(p.left, p.top, 192, p.height);
    const int dir = left ? -1 : 1;
    const double cx = p.left + 96, bottom = p.top + p.height - p.lift;
    const Rgb rim = p.beaten ? Rgb{110, 120, 170} : Rgb{40, 120, 180};
    const Rgb body = p.beaten ? Rgb{170, 190, 220} : Rgb{120, 210, 245};
    // A dome: an ellipse cut flat at the bottom by the frame (or by its lift, which tapers it).
    const double rx = p.width / 2, ry = p.tall * 0.6, cy = bottom - p.tall + ry;
    c.clipB = int(bottom);
    c.Blob(cx, cy, rx, ry, 0, rim);
    c.Blob(cx, cy + 2, rx - 4, ry - 4, 0, body);
    c.clipB = p.top + p.height;
    for (int k = -3; k <= 3; ++k) c.Dot(cx + k * rx / 3.6, bottom - 2, rx / 9, rim);
    c.Blob(cx - dir * rx * 0.45, cy - ry * 0.5, rx * 0.16, ry * 0.12, -dir * 0.5, WHITE);
    // The face, toward the side it faces.
    const double ex = cx + dir * rx * 0.3, ey = bottom - p.tall * 0.55, er = std::fmin(p.tall / 9, 11);
    const Body face{ex, ey, 0, dir};
    Eyes(c, face, -1.3 * er, 0, er, p.beaten, WHITE);
    c.Blob(ex + dir * er * 0.3, ey + er * 2.2, er * 1.1, er * (p.beaten ? 0.4 : 0.7), 0, {30, 60, 110});
    if (p.beaten)
        for (int k = -2; k <= 2; ++k) c.Dot(cx + k * rx / 2.5, bottom - 3, rx / 14, Mix(body, WHITE, 0.4));
}

void PaintJellySheet(Canvas& c, bool left) {
    for (const JellyPose& p : JELLY_POSES) PaintJelly(c, p, left);
    // The band under the two airborne frames holds nothing of the jelly.
    c.Frame(0, 176, 384, 16);
}

// --- the brain girls ------------------------------------------------------------------------------

struct Sister {
    Rgb dress, hair;
};
const Sister SISTERS[3] = {
    {{215, 55, 50}, {255, 140, 40}},    // the fire sister
    {{60, 175, 95}, {40, 110, 90}},     // the wind sister
    {{110, 170, 235}, {230, 240, 255}}, // the snow sister
};
const Rgb SKIN = {255, 215, 185}, BRAIN = {250, 150, 185};

enum GirlPoseId {
    GIRL_STAND,
    GIRL_HURT,
    GIRL_AIM,
    GIRL_SHOOT,
    GIRL_CAST,
    GIRL_CAST_HIGH,
    GIRL_FALLEN,
    GIRL_RIDE,
    GIRL_RIDE_WAVE
};

struct GirlPose {
    double lean, armFront, armBack, legFront, legBack, bodyY;
    bool shut;
    int spark; // 0 none, 1 a small one in the hand, 2 a bolt ahead, 3 a star overhead
};

const GirlPose GIRL_POSES[] = {
    {0, 80, 100, 86, 94, 60, false, 0},      // standing
    {-24, -120, -150, 65, 110, 60, true, 0}, // hurt
    {6, 20, 110, 80, 100, 60, false, 1},     // aiming
    {10, -5, 140, 75, 105, 60, false, 2},    // shooting
    {-4, -75, -105, 86, 94, 60, false, 3},   // casting
    {-4, -35, -145, 80, 100, 60, false, 3},  // casting, arms wide
    {-88, 10, 170, -10, 10, 71, true, 0},    // fallen on her back
    {0, 40, 110, 10, 20, 32, false, 0},      // riding
    {0, -60, 110, 10, 20, 32, false, 0},     // riding, waving
};

void PaintGirl(Canvas& c, double cx, const Sister& s, const GirlPose& p, int dir, int top) {
    const Body b{cx, top + p.bodyY, p.lean * DEG, dir};
    const Rgb dark = Mix(s.dress, BLACK, 0.4);
    b.Limb(c, -1, 9, p.legBack, 11, 1.8, SKIN);
    b.Limb(c, -1, -4, p.armBack, 11, 1.5, Mix(SKIN, BLACK, 0.2));
    c.Blob(b.X(-3, -16), b.Y(-3, -16), 6, 10, b.dir * b.lean, s.hair);
    c.Blob(b.X(0, 0), b.Y(0, 0), 7, 11, b.dir * b.lean, s.dress);
    c.Blob(b.X(0, 8), b.Y(0, 8), 9, 4, b.dir * b.lean, dark);
    b.Limb(c, 2, 9, p.legFront, 11, 1.8, SKIN);
    c.Dot(b.X(0, -17), b.Y(0, -17), 7, SKIN);
    // The brain cap: a pink dome with its folds.
    c.Blob(b.X(-1, -23), b.Y(-1, -23), 7.5, 4.5, b.dir * b.lean, BRAIN);
    c.Bar(b.X(-5, -24), b.Y(-5, -24), b.X(3, -24), b.Y(3, -24), 0.5, Mix(BRAIN, BLACK, 0.35));
    Eyes(c, b, 1, -17, 1.5, p.shut, WHITE);
    b.Limb(c, 2, -4, p.armFront, 11, 1.5, SKIN);
    const double hx = b.EndX(2, -4, p.armFront, 12), hy = b.EndY(2, -4, p.armFront, 12);
    if (p.spark == 1) c.Dot(hx, hy, 2.5, Mix(s.dress, WHITE, 0.5));
    if (p.spark == 2) c.Bar(hx, hy, hx + dir * 8, hy, 2, Mix(s.dress, WHITE, 0.6));
    if (p.spark == 3)
        for (double a = 0; a < 360; a += 60)
            c.Bar(b.X(2, -34), b.Y(2, -34), b.X(2, -34) + 4 * std::cos(a * DEG),
                  b.Y(2, -34) + 4 * std::sin(a * DEG), 0.8, Mix(s.dress, WHITE, 0.6));
}

// The rows of each sister's 48 x 80 standing frames, and the pose each shows.
const GirlPoseId STANDING_ROWS[6] = {GIRL_STAND, GIRL_HURT, GIRL_AIM, GIRL_SHOOT, GIRL_CAST, GIRL_CAST_HIGH};

void PaintSistersSheet(Canvas& c) {
    for (int s = 0; s < 3; ++s)
        for (int side = 0; side < 2; ++side) {
            const int l = 96 * s + 48 * side, dir = side ? 1 : -1;
            for (int row = 0; row < 6; ++row) {
                c.Frame(l, 80 * row, 48, 80);
                PaintGirl(c, l + 24, SISTERS[s], GIRL_POSES[STANDING_ROWS[row]], dir, 80 * row);
            }
            // Riding: the box 6 px in facing left, 14 px facing right; two frames that wave.
            for (int wave = 0; wave < 2; ++wave) {
                const int fl = 288 + 48 * wave, ft = 128 * s + 64 * side;
                c.Frame(fl, ft, 48, 64);
                PaintGirl(c, fl + (side ? 28 : 20), SISTERS[s], GIRL_POSES[wave ? GIRL_RIDE_WAVE : GIRL_RIDE],
                          dir, ft);
            }
        }
    // Fallen: whoever falls lies in the first sister's frame.
    for (int side = 0; side < 2; ++side) {
        const int l = 288 + 48 * side;
        c.Frame(l, 400, 48, 80);
        PaintGirl(c, l + 24, SISTERS[0], GIRL_POSES[GIRL_FALLEN], side ? 1 : -1, 400);
    }
    // The floating cushion they ride, its nose ahead and a puff behind.
    for (int side = 0; side < 2; ++side) {
        const int t = 32 * side, dir = side ? 1 : -1;
        const double cx = 384 + (side ? 36 : 28);
        c.Frame(384, t, 64, 32);
        c.Blob(cx - dir * 24, t + 18, 6, 4, 0, {235, 235, 245});
        c.Blob(cx, t + 16, 24, 8, 0, Mix(BRAIN, BLACK, 0.3));
        c.Blob(cx, t + 15, 21, 6, 0, BRAIN);
        c.Dot(cx + dir * 18, t + 15, 3, WHITE);
    }
}

} // namespace

void PaintBossesPicture(int slot, int width, int height, uint8_t* rgb) {
    if (width < 640 || height < 512) return;
    Canvas c{{width, height, rgb}};
    switch (slot) {
    case PIC_CHARSET_20: PaintPapaSheet(c, {150, 80, 210}, true); break;
    case PIC_CHARSET_21: PaintPapaSheet(c, {210, 50, 55}, false); break;
    case PIC_CHARSET_22: PaintPapaSheet(c, {60, 110, 230}, false); break;
    case PIC_CHARSET_23: PaintJellySheet(c, true); break;
    case PIC_CHARSET_24: PaintJellySheet(c, false); break;
    case PIC_CHARSET_27: PaintSistersSheet(c); break;
    default: break;
    }
}
