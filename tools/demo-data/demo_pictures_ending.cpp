/*
 * Paints the ending's pictures into the caller's pixels: a horned face with its eye parts, the
 * heart-shaped body at several sizes, flames, depth bands, story pictures and a plate for the
 * credits. The entry point wraps the pixels in a Canvas and picks painters by slot; they pass
 * fixed cells or rectangle tables to small shape drawers that keep no state. Sprite cells are
 * filled with KEY first and so replace what was there. The story pictures and the plate instead
 * test one pixel for KEY and leave a painted region alone, so artwork meant to take their place
 * must be in the pixels before the call.
 */
#include "demo_pictures_ending.h"

#include <cmath>
#include <cstddef>

#include "demo_canvas.h"
#include "platform/asset_manifest.h"
#include "scenes/ending_pictures.h"

namespace {

using demo::Canvas;
using demo::KEY;
using Colour = demo::Rgb;

constexpr Colour BLACK = {0, 0, 0};
constexpr Colour WHITE = {255, 255, 255};
constexpr Colour FACE = {92, 40, 120};
constexpr Colour FACE_DARK = {50, 18, 70};
constexpr Colour FANG = {235, 225, 240};
constexpr Colour BLOOD = {170, 20, 40};
constexpr Colour IRIS = {250, 210, 60};

// Blends each channel on its own: f = 0 gives a, f = 1 gives b, so red 92 to 50 at 0.5 gives 71.
// The subtraction is done in int, so b may be darker than a, but f must stay within 0 to 1 or a
// result can leave the byte range.
Colour Mix(Colour a, Colour b, double f) {
    auto m = [f](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * f)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// The ellipse inscribed in a box, shaded from its centre outward.
void Oval(const Canvas& c, int x0, int y0, int x1, int y1, Colour inner, Colour outer) {
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, rx = (x1 - x0) / 2.0, ry = (y1 - y0) / 2.0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Measured at the pixel's centre, which keeps the shape symmetric in its box. d is the
            // squared distance, so halfway to the rim the colour has moved only a quarter of the
            // way to outer. An empty box never gets here, so rx and ry are not zero.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = dx * dx + dy * dy;
            if (d <= 1) c.Set(x, y, Mix(inner, outer, d));
        }
}

// A face frame: a wide dark mass with horns and a mouth of fangs; `open` widens the mouth.
void PaintFace(const Canvas& c, int top, int bottom, double open) {
    c.Fill(0, top, 352, bottom, KEY);
    const int h = bottom - top;
    Oval(c, 16, top + 8, 336, bottom, FACE, FACE_DARK);
    for (int i = 0; i < 40; ++i) { // horns
        // The width shrinks as fast as the outer edge moves in, so the left horn's inner edge
        // stays at x = 60 and the right one's at 292, its mirror in the 352 px frame. The tip is
        // one pixel wide at top + 1.
        const int w = 20 - i / 2;
        c.Fill(40 + i / 2, top + 40 - i, 40 + i / 2 + w, top + 41 - i, FACE_DARK);
        c.Fill(312 - i / 2 - w, top + 40 - i, 312 - i / 2, top + 41 - i, FACE_DARK);
    }
    // The mouth starts 26 rows above the frame's end and is 12, 18 or 24 rows high for open = 0.2,
    // 0.6 and 1.0, so it stays inside the frame.
    const int mouthTop = top + h - 26, mouthBottom = mouthTop + int(10 + 14 * open);
    Oval(c, 96, mouthTop, 256, mouthBottom, BLACK, BLOOD);
    for (int f = 0; f < 8; ++f) // fangs
        for (int i = 0; i < 10; ++i)
            c.Fill(104 + 18 * f + i / 2, mouthTop + i, 114 + 18 * f - i / 2, mouthTop + i + 1, FANG);
}

void PaintFaceSheet(const Canvas& c) {
    PaintFace(c, 0, 144, 0.2);
    PaintFace(c, 160, 304, 0.6);
    PaintFace(c, 304, 480, 1.0);
    // The socket: a red-rimmed hollow.
    c.Fill(424, 0, 496, 56, KEY);
    Oval(c, 424, 0, 496, 56, BLACK, BLOOD);
    // Pupils: a slit that widens frame by frame; the charged row glows red.
    for (int f = 0; f < 4; ++f)
        for (int row = 0; row < 2; ++row) {
            const int l = 360 + 32 * f, t = row == 0 ? 292 : 332;
            c.Fill(l, t, l + 24, t + 32, KEY);
            Oval(c, l, t, l + 24, t + 32, row == 0 ? IRIS : Colour{255, 90, 60},
                 row == 0 ? Colour{200, 120, 20} : BLOOD);
            // The slit is 4, 6, 8 and 10 px wide for f = 0 to 3.
            Oval(c, l + 10 - f, t + 4, l + 14 + f, t + 28, BLACK, BLACK);
        }
    // Lids: 0 open (only lashes), 4 shut.
    for (int k = 0; k < 5; ++k) {
        const int t = 56 * k;
        c.Fill(352, t, 424, t + 56, KEY);
        const int shut = 56 * k / 4;
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 72; ++x) {
                const double dx = (x + 0.5 - 36) / 36, dy = (y + 0.5 - 28) / 28;
                const double d = dx * dx + dy * dy;
                if (d > 1) continue;
                // Half of shut closes in from each side: k = 2 covers 14 rows above and below and
                // leaves 28 open, k = 4 covers all 56. Open pixels inside the rim keep the colour
                // key.
                if (y < shut / 2 || y >= 56 - shut / 2)
                    c.Set(352 + x, t + y, FACE);
                else if (d > 0.85)
                    c.Set(352 + x, t + y, FACE_DARK);
            }
    }
    // Sparks the open eye fires: a hot core with four rays that turn a little every frame.
    for (int cell = 0; cell < 8; ++cell) {
        const int l = 352 + 32 * (cell / 2), t = 416 + 32 * (cell % 2);
        c.Fill(l, t, l + 32, t + 32, KEY);
        // A sixteenth of a half turn per cell makes a quarter turn after eight, and four rays look
        // the same after a quarter turn, so the last cell leads smoothly back to the first.
        const double a = cell * 3.14159265 / 16;
        for (int ray = 0; ray < 4; ++ray) {
            const double b = a + ray * 3.14159265 / 2;
            c.Bar(l + 16, t + 16, l + 16 + 13 * std::cos(b), t + 16 + 13 * std::sin(b), 1.5, {255, 170, 60});
        }
        c.Disc(l + 16, t + 16, 7 - cell % 2, {255, 120, 40});
        c.Disc(l + 16, t + 16, 4, {255, 250, 200});
    }
    // End frames: cracks spreading over the eye.
    for (int f = 0; f < 3; ++f) {
        const int l = 352 + 32 * f;
        c.Fill(l, 368, l + 32, 416, KEY);
        for (int i = 0; i < 12 + 8 * f; ++i) {
            c.Set(l + 16 + (i % 5) - 2, 370 + i * 2, WHITE);
            c.Set(l + 4 + i, 392 + ((i * 7) % 5) - 2 * f, WHITE);
        }
    }
}

// The big body at one distance: a dark heart-shaped mass with a glowing eye.
void PaintBody(const Canvas& c, int l, int t, int r, int b) {
    // All parts are fractions of the box, so one drawing serves every size. The integer products
    // multiply before dividing; 6 / 10 alone would be zero.
    const int w = r - l, h = b - t;
    c.Fill(l, t, r, b, KEY);
    Oval(c, l, t + h / 8, l + w * 6 / 10, t + h * 7 / 10, FACE, FACE_DARK);
    Oval(c, l + w * 4 / 10, t + h / 8, r, t + h * 7 / 10, FACE, FACE_DARK);
    for (int y = t + h * 4 / 10; y < b; ++y) { // the heart's point
        const double f = double(y - t - h * 4 / 10) / (h * 6 / 10);
        const int half = int((1 - f) * w * 0.46);
        c.Fill(l + w / 2 - half, y, l + w / 2 + half, y + 1, Mix(FACE, FACE_DARK, f));
    }
    // The eye must follow the heart's point, whose rows begin at 40% of the height and would cover
    // the eye's lower half.
    Oval(c, l + w * 4 / 10, t + h * 3 / 10, l + w * 6 / 10, t + h * 5 / 10, IRIS, BLOOD);
    Oval(c, l + w * 47 / 100, t + h * 32 / 100, l + w * 53 / 100, t + h * 48 / 100, BLACK, BLACK);
}

// A flame-ring sprite: a flame rising from its base, orange for the even rings, blue for the odd.
void PaintFlame(const Canvas& c, int l, int t, int r, int b, bool odd) {
    const Colour core = odd ? Colour{200, 240, 255} : Colour{255, 240, 120};
    const Colour rim = odd ? Colour{40, 90, 230} : Colour{230, 70, 20};
    const int w = r - l, h = b - t;
    c.Fill(l, t, r, b, KEY);
    Oval(c, l, t + h / 3, r, b, core, rim);
    // The tongue widens downward and runs past the oval's top at a third of the height, so the two
    // join without a gap.
    for (int y = t; y < t + h / 2; ++y) { // the tongue
        const double f = double(y - t) / (h / 2.0);
        const int half = int(f * w * 0.35);
        c.Fill(l + w / 2 - half, y, l + w / 2 + half, y + 1, rim);
    }
}

struct Rect {
    int l, t, r, b;
};
// Neighbouring boxes may overlap at a corner, as the first two do in a 16 px square. Each body
// clears its whole box, which does no harm there because the earlier heart leaves that corner
// empty.
constexpr Rect BODY_32[] = {{0, 0, 352, 352},     {336, 336, 512, 512}, {176, 368, 336, 512},
                            {64, 400, 176, 512},  {416, 0, 496, 80},    {432, 80, 496, 144},
                            {432, 144, 480, 192}, {448, 192, 480, 224}};
constexpr Rect BODY_33[] = {{0, 0, 320, 320}, {288, 288, 512, 512}};
constexpr Rect BODY_34[] = {{0, 0, 288, 288}, {256, 256, 512, 512}};
constexpr Rect FLAMES_EVEN[] = {{128, 346, 192, 414}, {64, 346, 112, 404}, {0, 342, 48, 390}};
constexpr Rect FLAMES_ODD[] = {{128, 430, 192, 498}, {64, 418, 112, 476}, {0, 402, 48, 450}};

// The depth bands, level 0 (a deep void with faint stars) to 11 (almost black).
void PaintBands(const Canvas& c) {
    for (int s = 0; s < 12; ++s) {
        // Dividing by 11 makes the twelfth band reach the darkest colour exactly.
        const Colour band = Mix({70, 30, 110}, {6, 2, 12}, s / 11.0);
        c.Fill(352, 16 * s, 384, 16 * s + 16, band);
        // The remainder keeps the star inside the 32 px column while moving it from band to band.
        c.Set(352 + (s * 11) % 32, 16 * s + 5, Mix(band, WHITE, 0.5));
        c.Set(352 + (s * 23 + 7) % 32, 16 * s + 11, Mix(band, WHITE, 0.3));
    }
}

// Compares all three bytes exactly and does no bounds check, so (x, y) must lie inside the
// picture.
bool IsKey(const Canvas& c, int x, int y) {
    const uint8_t* p = c.rgb + (size_t(y) * size_t(c.width) + size_t(x)) * 3;
    return p[0] == KEY.r && p[1] == KEY.g && p[2] == KEY.b;
}

// The ending's own pictures where no story scene has painted: a wide one shows the last boss
// fading away, a tall one the crown the father offers.
void PaintEndingStory(const Canvas& c, int sheet) {
    for (const StoryPicture& p : g_endingPictures) {
        // The centre pixel stands for the whole region: any other colour there means it is already
        // painted.
        if (p.sheet != sheet || !IsKey(c, (p.left + p.right) / 2, (p.top + p.bottom) / 2)) continue;
        const int w = p.right - p.left, h = p.bottom - p.top;
        // A square region counts as tall and gets the crown.
        if (w > h) {
            for (int i = 0; i < 6; ++i)
                Oval(c, p.left + i * w / 8, p.top + h / 4 + (i % 2) * 10, p.left + i * w / 8 + w / 4,
                     p.top + h / 4 + (i % 2) * 10 + h / 2, Mix(FACE, KEY, i / 7.0), FACE_DARK);
        } else {
            const Colour gold = {240, 200, 60};
            Oval(c, p.left, p.top + h / 2, p.right, p.bottom, {180, 30, 50}, {110, 10, 30}); // cushion
            c.Fill(p.left + w / 6, p.top + h / 3, p.right - w / 6, p.top + h / 2 + 8, gold);
            for (int k = 0; k < 3; ++k) {
                // The three points stand at a sixth, a half and five sixths of the width: 10, 30
                // and 50 for a width of 60.
                const int cx = p.left + w / 6 + k * (w * 2 / 6);
                for (int i = 0; i < 24; ++i)
                    c.Fill(cx - (24 - i) / 3, p.top + h / 3 - 24 + i, cx + (24 - i) / 3 + 1,
                           p.top + h / 3 - 23 + i, gold);
                Oval(c, cx - 5, p.top + h / 3 - 30, cx + 5, p.top + h / 3 - 20, {120, 220, 255},
                     {40, 120, 200});
            }
        }
    }
}

// The plate over the credits' still picture: a golden frame with a row of stars.
void PaintClosingPlate(const Canvas& c) {
    const Colour gold = {240, 200, 60};
    Oval(c, 144, 368, 400, 464, gold, {170, 120, 30});
    // The smaller dark oval leaves a golden rim 12 px wide at the sides and 10 px at top and
    // bottom.
    Oval(c, 156, 378, 388, 454, {40, 30, 90}, {20, 10, 50});
    for (int k = 0; k < 5; ++k) {
        const int cx = 192 + 40 * k, cy = 416;
        for (int i = -8; i <= 8; ++i) {
            c.Set(cx + i, cy, gold), c.Set(cx, cy + i, gold);
            if (i > -5 && i < 5) c.Set(cx + i, cy + i, gold), c.Set(cx + i, cy - i, gold);
        }
    }
}

} // namespace

void PaintEndingPicture(int slot, int width, int height, uint8_t* rgb) {
    // The fixed coordinates reach 512 both ways, so a smaller picture is left untouched; a larger
    // one is painted in its top-left part.
    if (width < 512 || height < 512) return;
    const Canvas c{width, height, rgb};
    switch (slot) {
    case PIC_CHARSET_31: PaintFaceSheet(c); break;
    case PIC_CHARSET_32:
        for (const Rect& r : BODY_32) PaintBody(c, r.l, r.t, r.r, r.b);
        PaintBands(c);
        break;
    case PIC_CHARSET_33:
        for (const Rect& r : BODY_33) PaintBody(c, r.l, r.t, r.r, r.b);
        for (const Rect& r : FLAMES_EVEN) PaintFlame(c, r.l, r.t, r.r, r.b, false);
        for (const Rect& r : FLAMES_ODD) PaintFlame(c, r.l, r.t, r.r, r.b, true);
        break;
    case PIC_CHARSET_34:
        for (const Rect& r : BODY_34) PaintBody(c, r.l, r.t, r.r, r.b);
        break;
    case PIC_EVENT:
    // The slot number doubles as the sheet number that the story pictures are matched against.
    case PIC_OPENING: PaintEndingStory(c, slot); break;
    case PIC_TITLE_1:
        // This is the plate's centre, where its middle star will lie.
        if (IsKey(c, 272, 416)) PaintClosingPlate(c);
        break;
    default: break;
    }
}
