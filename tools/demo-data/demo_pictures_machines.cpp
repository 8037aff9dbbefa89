// Each machine is a plain metal figure on the colour key: riveted slabs for the platforms (red
// warnings on the one about to drop, a float under the sinking one, flaming jets under the lifting
// and drifting ones), a chain of links, round pads for the bumpers (one on a coil, a bright flash
// for both), a bevelled block with a lamp in the switch's colour (red while the red blocks stand,
// blue while the blue ones do), pointed darts that glow when they come back, wall turrets that aim
// their barrel up, level or down, a burner for the aimed cannon, a lens of the beam's colour for
// the laser, a stone arch with a swirl for the gate, yellow arrows for its release side, a steered
// lift with its speed board on a mast, a lattice lift and spears with steel heads.
#include "demo_pictures_machines.h"
#include "demo_canvas.h"

#include <cmath>
#include <initializer_list>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

constexpr double PI = 3.14159265358979;

constexpr Rgb STEEL = {180, 185, 200}, STEEL_DARK = {110, 115, 130}, RIVET = {90, 90, 100};
constexpr Rgb INK = {30, 30, 40}, WHITE = {250, 250, 250};
constexpr Rgb FLAME = {250, 140, 30}, FLAME_CORE = {255, 235, 130};
constexpr Rgb WARN = {220, 40, 30}, GOLD = {255, 210, 60};

bool IsKey(Rgb c) {
    return c.r == KEY.r && c.g == KEY.g && c.b == KEY.b;
}

struct Canvas : demo::Canvas {
    void Clear(int l, int t, int w, int h) const { Fill(l, t, l + w, t + h, KEY); }
    // A thick line from (x0, y0) to (x1, y1).
    // A shape along an axis through the w x h frame at (l, t), pointing `dir` (0 up, 1 right, 2 down,
    // 3 left): shape(along, across) gives the colour at `along` px from the tail end and `across` px
    // off the axis, the colour key where there is none. The frame is cleared first.
    template <typename Shape> void Along(int l, int t, int w, int h, int dir, Shape shape) const {
        Clear(l, t, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double along = dir == 0 ? h - py : dir == 1 ? px : dir == 2 ? py : w - px;
                const double across = dir % 2 == 0 ? px - w / 2.0 : py - h / 2.0;
                const Rgb c = shape(along, std::fabs(across));
                if (!IsKey(c)) Set(l + x, t + y, c);
            }
    }
};

Rgb Scale(Rgb c, double f) {
    const auto s = [f](uint8_t v) { return uint8_t(std::fmin(255.0, v * f)); };
    return {s(c.r), s(c.g), s(c.b)};
}

// --- the riders' platforms: 64 px wide, their boxes one row below the frame's top -----------------

// A riveted slab across the frame at (l, t) from row `top` to `bottom`, its lower rows shaded.
void Slab(const Canvas& c, int l, int t, int w, int top, int bottom, Rgb face, Rgb rivet) {
    c.Fill(l, t + top, l + w, t + bottom - 4, face);
    c.Fill(l, t + bottom - 4, l + w, t + bottom, Scale(face, 0.6));
    for (int x = 6; x < w; x += 13) c.Disc(l + x, t + top + 5, 2, rivet);
}

// Jets under a slab ending on row 12: flames `length` long, leaning `lean` px sideways at the end.
void Jets(const Canvas& c, int l, int t, double length, double lean) {
    for (int x : {12, 52}) {
        c.Fill(l + x - 4, t + 12, l + x + 4, t + 16, STEEL_DARK);
        if (length <= 0) continue;
        c.Bar(l + x, t + 17, l + x + lean, t + 16 + length, 3, FLAME);
        c.Bar(l + x, t + 17, l + x + lean * 0.6, t + 14 + length * 0.6, 1.4, FLAME_CORE);
    }
}

// An arrow pointing `dir` (0 up, 1 right, 2 down, 3 left) about (cx, cy), `size` px each way.
void Arrow(const Canvas& c, double cx, double cy, int dir, double size, double half, Rgb col) {
    const double dx = dir == 1 ? 1 : dir == 3 ? -1 : 0, dy = dir == 0 ? -1 : dir == 2 ? 1 : 0;
    const double hx = cx + dx * size, hy = cy + dy * size; // the head
    c.Bar(cx - dx * size, cy - dy * size, hx, hy, half, col);
    c.Bar(hx, hy, hx - dx * size * 0.6 + dy * size * 0.6, hy - dy * size * 0.6 + dx * size * 0.6, half, col);
    c.Bar(hx, hy, hx - dx * size * 0.6 - dy * size * 0.6, hy - dy * size * 0.6 - dx * size * 0.6, half, col);
}

void PaintPlatforms(const Canvas& c) {
    // The dropping platform's second frame: the slab reddened, its rivets lit, a crack across.
    c.Clear(0, 32, 64, 23);
    Slab(c, 0, 32, 64, 1, 16, {205, 165, 160}, WARN);
    c.Bar(20, 34, 26, 41, 0.6, INK);
    c.Bar(26, 41, 23, 46, 0.6, INK);
    c.Bar(44, 33, 40, 40, 0.6, INK);
    // The sinking platform: a slab on a blue float marked with down arrows.
    c.Clear(0, 64, 64, 32);
    Slab(c, 0, 64, 64, 1, 12, STEEL, RIVET);
    for (int y = 12; y < 29; ++y) {
        const double half = 26 * std::sqrt(std::fmax(0.0, 1 - (y - 12) * (y - 12) / 290.0));
        c.Fill(int(32 - half), 64 + y, int(32 + half), 65 + y, {70, 120, 200});
    }
    Arrow(c, 22, 84, 2, 4, 1, WHITE);
    Arrow(c, 42, 84, 2, 4, 1, WHITE);
    // The lifting platforms: green slabs with an up arrow over two jets that flicker.
    for (int f = 0; f < 2; ++f) {
        const int t = 96 + 32 * f;
        c.Clear(0, t, 64, 24);
        Slab(c, 0, t, 64, 1, 12, {150, 205, 150}, RIVET);
        Arrow(c, 32, t + 6, 0, 4, 1, INK);
        Jets(c, 0, t, f ? 3 : 6, 0);
    }
    // The drifting platforms: orange slabs, their jets leaning back from the way they drift.
    for (int side = 0; side < 2; ++side)
        for (int f = 0; f < 2; ++f) {
            const int t = 160 + 64 * side + 32 * f;
            c.Clear(0, t, 64, 24);
            Slab(c, 0, t, 64, 1, 12, {225, 180, 110}, RIVET);
            Arrow(c, 32, t + 6, side ? 3 : 1, 5, 1, INK);
            Jets(c, 0, t, f ? 3 : 6, side ? 5 : -5);
        }
    // Their falling frame: a dark slab with its jets out and smoke.
    c.Clear(0, 288, 64, 24);
    Slab(c, 0, 288, 64, 1, 12, {115, 115, 125}, INK);
    Jets(c, 0, 288, 0, 0);
    for (int x : {12, 52}) c.Disc(x, 308, 3, {160, 160, 165});
    // The crusher's chain: a ring link over a side-on link, rows that repeat up the chain.
    c.Clear(0, 320, 64, 32);
    c.Fill(30, 320, 34, 322, STEEL_DARK);
    c.Ring(32, 328.5, 6.5, 2.2, {160, 160, 170});
    c.Fill(30, 335, 34, 352, STEEL_DARK);
    c.Fill(31, 337, 33, 350, {160, 160, 170});
}

// --- the bumpers: 32 x 32, their boxes one row below the frame's top --------------------------

void Pad(const Canvas& c, double cx, double cy, double r, Rgb body, Rgb ring) {
    c.Disc(cx, cy, r, Scale(body, 0.6));
    c.Disc(cx, cy, r - 2, body);
    c.Ring(cx, cy, r * 0.65, 2, ring);
    c.Disc(cx - r * 0.3, cy - r * 0.3, 2, WHITE);
}

void PaintBumpers(const Canvas& c) {
    const Rgb body = {225, 70, 110};
    c.Clear(64, 0, 32, 32);
    Pad(c, 80, 17, 14, body, {255, 200, 220});
    // The one on its spring: a smaller pad on a coil and a base.
    c.Clear(96, 0, 32, 32);
    for (int k = 0; k < 4; ++k) c.Bar(104, 20 + 2.5 * k, 120, 21.5 + 2.5 * k, 0.8, {170, 170, 180});
    c.Fill(102, 29, 122, 32, STEEL_DARK);
    Pad(c, 112, 11, 10, body, {255, 200, 220});
    // The flash after a reflection, for both.
    c.Clear(64, 32, 32, 32);
    for (int k = 0; k < 8; ++k) {
        const double a = k * PI / 4;
        c.Bar(80 + 10 * std::cos(a), 49 + 10 * std::sin(a), 80 + 15 * std::cos(a), 49 + 15 * std::sin(a), 0.8,
              GOLD);
    }
    Pad(c, 80, 49, 12, {255, 230, 120}, WHITE);
}

// --- the switch block: red in column 64, blue in column 96; its lamp pulses -------------------

void PaintSwitchBlocks(const Canvas& c) {
    const Rgb colours[2] = {{200, 50, 45}, {50, 90, 210}};
    for (int k = 0; k < 2; ++k)
        for (int f = 0; f < 4; ++f) { // the lamp brightest in the top frame, dimmest in the last
            const int l = 64 + 32 * k, t = 64 + 32 * f;
            const Rgb col = colours[k];
            c.Clear(l, t, 32, 32);
            c.Fill(l + 3, t + 2, l + 29, t + 30, col);
            c.Fill(l + 2, t + 3, l + 30, t + 29, col);
            c.Fill(l + 3, t + 2, l + 29, t + 4, Scale(col, 1.4));
            c.Fill(l + 3, t + 27, l + 29, t + 30, Scale(col, 0.55));
            c.Disc(l + 16, t + 16, 8, Scale(col, 0.5));
            c.Disc(l + 16, t + 16, 6, Scale(col, 1.9 - 0.3 * f));
            c.Disc(l + 14, t + 14, 1.5, WHITE);
        }
}

// The switch and timed tiles: solid ones a brick of their colour, its shine moving a row a frame;
// open ones only a dashed outline.
void TileBrick(const Canvas& c, int l, int t, Rgb col, int shine) {
    c.Fill(l + 1, t + 1, l + 31, t + 31, col);
    c.Outline(l + 1, t + 1, l + 31, t + 31, Scale(col, 0.55), 2);
    c.Fill(l + 3, t + 15, l + 29, t + 17, Scale(col, 0.7));
    c.Fill(l + 15, t + 3, l + 17, t + 15, Scale(col, 0.7));
    c.Bar(l + 5 + 6 * shine, t + 27, l + 13 + 6 * shine, t + 5, 1, Scale(col, 1.6));
}

void TileGhost(const Canvas& c, int l, int t, Rgb col) {
    c.Clear(l, t, 32, 32);
    for (int k = 2; k < 30; k += 6) {
        c.Fill(l + k, t + 2, l + k + 3, t + 4, col);
        c.Fill(l + k, t + 28, l + k + 3, t + 30, col);
        c.Fill(l + 2, t + k, l + 4, t + k + 3, col);
        c.Fill(l + 28, t + k, l + 30, t + k + 3, col);
    }
}

void PaintSwitchTiles(const Canvas& c) {
    const Rgb colours[2] = {{200, 50, 45}, {50, 90, 210}};
    for (int k = 0; k < 2; ++k)
        for (int f = 0; f < 4; ++f) {
            TileGhost(c, 64 + 32 * k, 192 + 32 * f, Scale(colours[k], 1.0 + 0.15 * f));
            c.Clear(64 + 32 * k, 320 + 32 * f, 32, 32);
            TileBrick(c, 64 + 32 * k, 320 + 32 * f, colours[k], f);
        }
    // The timed block: open, solid, then fading toward open in its last three frames.
    const Rgb timed = {120, 170, 90};
    TileGhost(c, 128, 256, timed);
    for (int f = 0; f < 4; ++f) {
        c.Clear(128, 320 + 32 * f, 32, 32);
        TileBrick(c, 128, 320 + 32 * f, Scale(timed, 1.0 - 0.18 * f), 0);
        if (f > 0) c.Disc(144, 336 + 32 * f, 2 + 2 * f, GOLD);
    }
}

// A frame whose figure lies along its long side, pointing `dir` (0 up, 1 right, 2 down, 3 left).
struct Frame {
    int left, top, w, h, dir;
};

// --- the guns ------------------------------------------------------------------------------------

// A dart along its frame, its head in the box end: steel with a red head, glowing orange when lit.
Rgb DartAt(double along, double across, double length, bool lit) {
    const double head = length - 10;
    if (along >= head) return across <= (length - along) * 0.5 ? (lit ? FLAME_CORE : WARN) : KEY;
    if (along >= 6 && across <= 3.5) return lit ? FLAME : STEEL;
    if (along >= 2 && along < 10 && across <= 7 - (along - 2) * 0.5) return lit ? Rgb{200, 80, 30} : RIVET;
    if (along < 3 && across <= 2) return lit ? FLAME_CORE : INK;
    return KEY;
}

void PaintDarts(const Canvas& c) {
    static constexpr Frame FRAMES[4] = {
        {8, 384, 16, 32, 0}, {0, 424, 32, 16, 1}, {8, 448, 16, 32, 2}, {0, 488, 32, 16, 3}};
    for (const Frame& f : FRAMES)
        for (int lit = 0; lit < 2; ++lit)
            c.Along(f.left + 32 * lit, f.top, f.w, f.h, f.dir,
                    [&](double a, double s) { return DartAt(a, s, 32, lit == 1); });
}

// The wall turret, 32 x 48: a plate on the wall, a dome, a barrel aimed up, level or down; when
// loaded its muzzle glows. Painted facing left, mirrored for the right.
void PaintTurret(const Canvas& c, int l, int t, bool facesRight, int aim, bool lit) {
    c.Clear(l, t, 32, 48);
    const auto X = [&](double x) { return facesRight ? l + 32 - x : l + x; };
    const double muzzleX = aim == 0 ? 3 : 8, muzzleY = aim == 0 ? 24 : aim < 0 ? 4 : 44;
    c.Fill(int(facesRight ? X(32) : X(24)), t + 10, int(facesRight ? X(24) : X(32)), t + 38, STEEL_DARK);
    c.Disc(X(23), t + 24, 9, {120, 130, 110});
    c.Bar(X(21), t + 24, X(muzzleX), t + muzzleY, 2.5, {80, 85, 80});
    c.Disc(X(muzzleX), t + muzzleY, 3, lit ? FLAME_CORE : INK);
    c.Disc(X(23), t + 24, 3, lit ? WARN : RIVET);
}

void PaintGuns(const Canvas& c) {
    PaintDarts(c);
    for (int right = 0; right < 2; ++right)
        for (int lit = 0; lit < 2; ++lit)
            for (int aim = -1; aim <= 1; ++aim)
                PaintTurret(c, 224 + 64 * right + 32 * lit, 48 * (aim + 1), right, aim, lit);
    // The aimed cannon: a dark burner whose fire breathes, its bolts turning.
    for (int f = 0; f < 2; ++f) {
        const int t = 384 + 32 * f;
        c.Clear(160, t, 32, 32);
        c.Disc(176, t + 17, 12, {70, 70, 80});
        c.Ring(176, t + 17, 12, 2, {130, 130, 140});
        for (int k = 0; k < 4; ++k) {
            const double a = k * PI / 2 + f * PI / 4;
            c.Disc(176 + 9 * std::cos(a), t + 17 + 9 * std::sin(a), 1.5, STEEL);
        }
        c.Disc(176, t + 17, f ? 7 : 5.5, FLAME);
        c.Disc(176, t + 17, f ? 4 : 2.5, FLAME_CORE);
    }
}

// --- the rotating laser: a metal emitter with a lens of the beam's colour -----------------------

void PaintLaser(const Canvas& c) {
    static constexpr Rgb LENS[4] = {{255, 171, 166}, {190, 223, 161}, {151, 157, 255}, {244, 165, 252}};
    for (int k = 0; k < 4; ++k) {
        const int t = 64 + 32 * k;
        c.Clear(128, t, 32, 32);
        c.Disc(144, t + 16.5, 12, STEEL_DARK);
        c.Ring(144, t + 16.5, 12, 2, STEEL);
        c.Disc(144, t + 16.5, 6, LENS[k]);
        const double a = k * PI / 2;
        c.Disc(144 + 3 * std::cos(a), t + 16.5 + 3 * std::sin(a), 1.5, WHITE);
    }
}

// --- the devil kids' gate: 48 x 48, a stone arch with a swirl turning a fifth a frame -----------

void PaintGate(const Canvas& c) {
    const Rgb stone = {130, 115, 100}, hollow = {60, 20, 70}, swirl = {210, 90, 230};
    for (int f = 0; f < 5; ++f) {
        const int t = 48 * f;
        c.Clear(160, t, 48, 48);
        c.Fill(164, t + 24, 204, t + 48, stone);
        c.Disc(184, t + 24, 20, stone);
        c.Fill(171, t + 26, 197, t + 46, hollow);
        c.Disc(184, t + 26, 13, hollow);
        c.Fill(162, t + 44, 206, t + 48, Scale(stone, 0.7));
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 8; ++i) {
                const double a = f * 2 * PI / 5 + k * 2 * PI / 3 + i * 0.3;
                c.Disc(184 + (3 + i) * std::cos(a), t + 31 + (3 + i) * std::sin(a), 1.4 - i * 0.1, swirl);
            }
    }
    // The side it will release to: yellow arrows, left then right, laid over the arch.
    for (int side = 0; side < 2; ++side) {
        const int t = 240 + 48 * side;
        c.Clear(160, t, 48, 48);
        Arrow(c, 184, t + 15, side ? 1 : 3, 11, 2, GOLD);
    }
}

// --- the two wide lifts: 96 px wide, their boxes from row 105 ---------------------------------------

void PaintLifts(const Canvas& c) {
    c.Clear(352, 0, 96, 128);
    // A plate, a lattice under it and a bottom rail (the rising lift shows only these rows).
    c.Fill(352, 105, 448, 113, STEEL);
    for (int x = 356; x < 448; x += 12) c.Disc(x, 109, 1.5, RIVET);
    for (int k = 0; k < 8; ++k) {
        const int x = 352 + 12 * k;
        c.Bar(x + 1, 113, x + 11, 121, 1, STEEL_DARK);
        c.Bar(x + 11, 113, x + 1, 121, 1, STEEL_DARK);
    }
    c.Fill(352, 121, 448, 124, STEEL_DARK);
    for (int x : {352, 440}) // yellow ends
        for (int k = 0; k < 8; k += 2) c.Fill(x + k, 105, x + k + 2, 113, GOLD);
    // The steered lift's mast and the board its speed mark is shown on.
    c.Fill(395, 44, 401, 104, STEEL_DARK);
    c.Fill(380, 4, 420, 44, {110, 80, 50});
    c.Fill(383, 7, 417, 41, {235, 225, 200});
}

// --- the spear traps' spears: steel heads on wooden shafts, 16 px across --------------------------

Rgb SpearAt(double along, double across, double length) {
    const double fromTip = length - along;
    if (fromTip < 14) return across <= fromTip * 0.45 ? Rgb{220, 225, 235} : KEY;
    return across <= 1.6 ? Rgb{140, 95, 50} : KEY;
}

void PaintSpears(const Canvas& c) {
    static constexpr Frame FRAMES[4] = {
        {240, 232, 16, 80, 2}, {264, 176, 80, 16, 1}, {224, 192, 16, 80, 0}, {224, 160, 80, 16, 3}};
    for (const Frame& f : FRAMES)
        c.Along(f.left, f.top, f.w, f.h, f.dir, [](double a, double s) { return SpearAt(a, s, 80); });
}

} // namespace

void PaintMachinesPicture(int slot, int width, int height, uint8_t* rgb) {
    if (slot != PIC_CHARSET_1 || width < 448 || height < 512) return;
    const Canvas c{{width, height, rgb}};
    PaintPlatforms(c);
    PaintBumpers(c);
    PaintSwitchBlocks(c);
    PaintSwitchTiles(c);
    PaintGuns(c);
    PaintLaser(c);
    PaintGate(c);
    PaintLifts(c);
    PaintSpears(c);
}
