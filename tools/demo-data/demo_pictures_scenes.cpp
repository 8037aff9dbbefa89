// The placeholder pictures of the title, the world map and the story scenes: every rectangle these
// scenes draw gets a legible shape of its own on the colour-key background: ground and clouds on
// the map, stage marks and cursors, pixel-font words for the logo, the menu and the prompts, round
// figures for the creatures and the story's people.
#include "demo_pictures_scenes.h"
#include "demo_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/asset_manifest.h"
#include "scenes/scene_pictures.h"
#include "scenes/world_map_scene.h"

namespace {

using demo::KEY;
using demo::Rgb;

constexpr Rgb BLACK = {0, 0, 0};
constexpr Rgb WHITE = {255, 255, 255};
constexpr Rgb YELLOW = {250, 220, 60};
constexpr Rgb GRASS = {70, 160, 70};
constexpr Rgb EARTH = {120, 80, 40};
constexpr Rgb STONE = {130, 130, 140};

Rgb Shade(Rgb c, double f) {
    auto s = [f](uint8_t v) { return uint8_t(std::clamp(v * f, 0.0, 255.0)); };
    return {s(c.r), s(c.g), s(c.b)};
}

// A bright colour of its own for figure k.
Rgb Hue(int k) {
    const double h = std::fmod(k * 67.0 + 20.0, 360.0) / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (int(h)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
    }
    auto v = [](double c) { return uint8_t(70 + c * 180); };
    return {v(r), v(g), v(b)};
}

// Letters of 5 x 7 pixels, one row of bits per line (bit 4 the leftmost column).
struct Glyph {
    char c;
    uint8_t rows[7];
};
constexpr Glyph FONT[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}},
    {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},
    {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {':', {0, 12, 12, 0, 12, 12, 0}},    {'!', {4, 4, 4, 4, 4, 0, 4}},
    {'?', {14, 17, 1, 2, 4, 0, 4}},      {'-', {0, 0, 0, 31, 0, 0, 0}},
    {'<', {2, 4, 8, 16, 8, 4, 2}},       {'>', {8, 4, 2, 1, 2, 4, 8}},
};

class Canvas : public demo::Canvas {
  public:
    Canvas(int w, int h, uint8_t* pixels) : demo::Canvas{w, h, pixels} {}

    // A filled ellipse inside the rectangle.
    void Disc(int x0, int y0, int x1, int y1, Rgb c) {
        const double cx = (x0 + x1 - 1) / 2.0, cy = (y0 + y1 - 1) / 2.0;
        const double rx = (x1 - x0) / 2.0, ry = (y1 - y0) / 2.0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const double dx = (x - cx) / rx, dy = (y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
            }
    }
    // A triangle filling the rectangle, its tip at the top (up) or the bottom.
    void Triangle(int x0, int y0, int x1, int y1, Rgb c, bool up) {
        const int h = std::max(1, y1 - y0);
        for (int y = y0; y < y1; ++y) {
            const double f = up ? double(y - y0 + 1) / h : double(y1 - y) / h;
            const double half = (x1 - x0) * f / 2.0, mid = (x0 + x1) / 2.0;
            for (int x = int(mid - half); x < int(mid + half + 0.5); ++x) Set(x, y, c);
        }
    }
    // Pixel-font text, each font pixel a scale x scale square; letters 6 x scale apart.
    void Text(int x, int y, const std::string& text, int scale, Rgb c) {
        for (size_t i = 0; i < text.size(); ++i) {
            for (const Glyph& g : FONT) {
                if (g.c != text[i]) continue;
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (g.rows[row] & (16 >> col))
                            Fill(x + (int(i) * 6 + col) * scale, y + row * scale,
                                 x + (int(i) * 6 + col + 1) * scale, y + (row + 1) * scale, c);
            }
        }
    }
    // Text centred in a rectangle at the largest scale that fits (at most maxScale).
    void TextIn(int x0, int y0, int x1, int y1, const std::string& text, Rgb c, int maxScale = 8) {
        const int n = int(text.size());
        int scale = maxScale;
        while (scale > 1 && (n * 6 * scale > x1 - x0 || 7 * scale > y1 - y0)) --scale;
        const int w = n * 6 * scale - scale, h = 7 * scale;
        Text(x0 + (x1 - x0 - w) / 2, y0 + (y1 - y0 - h) / 2, text, scale, c);
    }
    // A plate: filled, framed, with a word on it.
    void Plate(int x0, int y0, int x1, int y1, Rgb fill, const std::string& text, Rgb ink) {
        Fill(x0, y0, x1, y1, fill);
        Outline(x0, y0, x1, y1, Shade(fill, 1.6), 2);
        TextIn(x0 + 3, y0 + 3, x1 - 3, y1 - 3, text, ink);
    }
    // A ghost-like figure: a round body with two eyes, filling the rectangle.
    void Figure(int x0, int y0, int x1, int y1, Rgb body) {
        Disc(x0, y0, x1, y1, Shade(body, 0.45));
        Disc(x0 + 1, y0 + 1, x1 - 1, y1 - 1, body);
        const int w = x1 - x0, h = y1 - y0;
        const int e = std::max(1, std::min(w, h) / 8);
        const int ey = y0 + h / 3;
        Fill(x0 + w / 3 - e / 2, ey, x0 + w / 3 + e - e / 2, ey + 2 * e, BLACK);
        Fill(x0 + 2 * w / 3 - e / 2, ey, x0 + 2 * w / 3 + e - e / 2, ey + 2 * e, BLACK);
    }
    // A castle: a wall with three towers and a gate.
    void Castle(int x0, int y0, int x1, int y1, Rgb c) {
        const int w = x1 - x0, h = y1 - y0;
        Fill(x0, y0 + h / 3, x1, y1, c);
        for (int t = 0; t < 3; ++t) {
            const int tx = x0 + t * (w - w / 4) / 2;
            Fill(tx, y0 + h / 8, tx + w / 4, y1, Shade(c, 1.15));
            Triangle(tx - 1, y0, tx + w / 4 + 1, y0 + h / 8 + 1, {180, 50, 50}, true);
        }
        Fill(x0 + w * 2 / 5, y0 + h * 2 / 3, x1 - w * 2 / 5, y1, BLACK);
        Outline(x0, y0 + h / 3, x1, y1, Shade(c, 0.5));
    }

  private:
    int width_, height_;
    uint8_t* rgb_;
};

// ---- The world map's sheets ----

// A 64 x 64 ground cell of the 3 x 3 block: grass, with earth along its outer sides.
void GroundCell(Canvas& cv, int col, int row) {
    const int x = 64 * col, y = 64 * row;
    cv.Fill(x, y, x + 64, y + 64, GRASS);
    for (int i = 0; i < 64; i += 16)
        for (int j = 0; j < 64; j += 16)
            cv.Fill(x + i + 6, y + j + 6, x + i + 9, y + j + 8, Shade(GRASS, 1.3));
    if (col == 0) cv.Fill(x, y, x + 8, y + 64, EARTH);
    if (col == 2) cv.Fill(x + 56, y, x + 64, y + 64, EARTH);
    if (row == 0) cv.Fill(x, y, x + 64, y + 8, Shade(GRASS, 1.4));
    if (row == 2) cv.Fill(x, y + 48, x + 64, y + 64, EARTH);
}

void PaintMap1(Canvas& cv) {
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) GroundCell(cv, col, row);
    const char* labels[MAP_WORLD_COUNT] = {"1", "2", "3", "4", "5", "6", "7", "G"};
    for (int w = 0; w < MAP_WORLD_COUNT; ++w) {
        const MapPiece& label = g_worldDecor[w].label;
        cv.Plate(label.left, label.top, label.right, label.bottom, {200, 170, 90}, labels[w], {60, 30, 10});
        for (int i = 0; i < g_worldDecor[w].landmarkCount; ++i) {
            const MapPiece& p = g_worldDecor[w].landmarks[i];
            const Rgb c = Hue(w * 3 + i);
            if (i == 0) {
                cv.Triangle(p.left, p.top, p.right, p.bottom, Shade(c, 0.7), true); // a hill
                cv.Triangle(p.left + (p.right - p.left) / 3, p.top, p.right - (p.right - p.left) / 3,
                            p.top + (p.bottom - p.top) / 4, WHITE, true);
            } else {
                cv.Castle(p.left, p.top, p.right, p.bottom, Shade(c, 0.8)); // a building
            }
        }
    }
}

void Cloud(Canvas& cv, int x, int y) {
    cv.Fill(x, y, x + 32, y + 32, {215, 225, 240});
    cv.Disc(x + 2, y + 4, x + 18, y + 18, WHITE);
    cv.Disc(x + 12, y + 12, x + 30, y + 28, WHITE);
}

// The story's background column: night sky over a dark land.
void StoryBackground(Canvas& cv) {
    const Rgb sky = {30, 40, 90};
    cv.Fill(416, 288, 448, 320, Shade(sky, 0.6));
    cv.Fill(416, 316, 448, 320, {200, 170, 90});
    cv.Fill(416, 320, 448, 352, Shade(sky, 0.8));
    cv.Fill(416, 352, 448, 384, sky);
    cv.Set(424, 360, WHITE), cv.Set(440, 372, WHITE);
    cv.Fill(416, 384, 448, 416, Shade(sky, 0.8));
    cv.Fill(416, 416, 448, 448, Shade(sky, 0.6));
    cv.Fill(416, 416, 448, 420, {200, 170, 90});
}

void PaintMap2(Canvas& cv) {
    cv.Figure(4, 4, 28, 30, WHITE); // the bare hero's icon
    for (int c = 0; c < 3; ++c) {
        for (int side = 0; side < 2; ++side) {
            const int x = (side == 0 ? 32 : 160) + 32 * c;
            cv.Fill(x, 0, x + 32, 32, STONE);
            cv.Fill(x, 15, x + 32, 17, Shade(STONE, 0.6));
            cv.Fill(x + (c % 2) * 16 + 8, 0, x + (c % 2) * 16 + 10, 15, Shade(STONE, 0.6));
            cv.Outline(x, 0, x + 32, 32, Shade(STONE, 0.5));
        }
    }
    Cloud(cv, 128, 0);
    // The creature icons, in the grid's order.
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < FORM_GRID_COLUMNS; ++c) {
            const int form = int(g_formGrid[k + 1][c]);
            const int x = 32 * c, y = 32 + 32 * k;
            cv.Figure(x + 2, y + 2, x + 30, y + 30, Hue(form));
            cv.Text(x + 3 + (form < 10 ? 4 : 0), y + 22, std::to_string(form), 1, BLACK);
        }
    cv.Triangle(8, 136, 56, 160, YELLOW, true);  // up arrow
    cv.Triangle(8, 160, 56, 184, YELLOW, false); // down arrow
    cv.Outline(64, 128, 128, 192, YELLOW, 4);    // grid cursor, two frames
    cv.Outline(128, 128, 192, 192, {255, 150, 40}, 4);
    // Cleared stage marks: a gold disc that pulses.
    const int sizes[4] = {12, 10, 8, 6};
    for (int f = 0; f < 4; ++f) {
        const int x = 192 + 32 * f;
        cv.Disc(x + 16 - sizes[f], 128 + 16 - sizes[f], x + 16 + sizes[f], 128 + 16 + sizes[f],
                {240, 190, 40});
        cv.Disc(x + 12, 140, x + 20, 148, {255, 250, 200});
    }
    cv.Disc(196, 164, 220, 188, {90, 90, 110}); // not cleared
    cv.Disc(200, 168, 216, 184, {150, 150, 170});
    for (int x = 224; x < 240; x += 6) cv.Fill(x, 174, x + 4, 178, {200, 170, 120}); // path
    cv.Disc(194, 194, 222, 222, WHITE);                                              // highlight
    // The stage cursor: an arrow pointing up at the mark, in four frames.
    for (int f = 0; f < 4; ++f) {
        const int x = 256 + 32 * (f % 2), y = 160 + 48 * (f / 2), lift = f % 2 ? 0 : 2;
        cv.Triangle(x + 4, y + 2 + lift, x + 28, y + 20 + lift, {255, 80, 80}, true);
        cv.Fill(x + 12, y + 20 + lift, x + 20, y + 42, {255, 80, 80});
        cv.Outline(x + 12, y + 20 + lift, x + 20, y + 42, Shade({255, 80, 80}, 0.5));
    }
    // Pedestals, the gauge's marker and its bar.
    cv.Fill(4, 200, 60, 224, STONE), cv.Fill(0, 192, 64, 202, Shade(STONE, 1.3));
    cv.Fill(4, 232, 92, 256, STONE), cv.Fill(0, 224, 96, 234, Shade(STONE, 1.3));
    cv.Triangle(164, 228, 188, 252, {255, 90, 60}, false);
    cv.Fill(192, 256, 320, 264, {60, 120, 220}), cv.Outline(192, 256, 320, 264, WHITE);
    cv.Fill(192, 264, 320, 272, {60, 120, 220}), cv.Outline(192, 264, 320, 272, WHITE);
    for (int x = 196; x < 320; x += 32) cv.Fill(x, 258, x + 2, 270, WHITE);
    StoryBackground(cv);
    // The story frames' corners, matching the ground cells of the first map sheet.
    for (int corner = 0; corner < 4; ++corner) {
        const int x = 64 * corner, right = corner % 2, bottom = corner / 2;
        cv.Fill(x, 416, x + 64, 480, GRASS);
        cv.Fill(right ? x + 56 : x, 416, right ? x + 64 : x + 8, 480, EARTH);
        if (bottom)
            cv.Fill(x, 464, x + 64, 480, EARTH);
        else
            cv.Fill(x, 416, x + 64, 424, Shade(GRASS, 1.4));
    }
}

// ---- The title's sheets ----

void PaintTitle1(Canvas& cv) {
    cv.Fill(0, 112, 512, 192, {70, 30, 110});
    cv.Outline(0, 112, 512, 192, {230, 200, 255}, 3);
    cv.TextIn(8, 118, 504, 186, "GHOST CHILD", {255, 240, 120});
    cv.TextIn(16, 16, 304, 48, "PRESS Z KEY", WHITE);
    cv.Plate(0, 64, 240, 104, {200, 150, 30}, "COMPLETE!", WHITE);
}

void PaintTitle2(Canvas& cv) {
    // Night sky tile, the lit floor, the darkness and the circle of light.
    cv.Fill(0, 0, 64, 64, {20, 25, 60});
    cv.Set(12, 10, WHITE), cv.Set(44, 30, WHITE), cv.Set(28, 52, {200, 200, 255});
    cv.Fill(64, 0, 128, 64, {90, 70, 50});
    for (int i = 0; i < 64; i += 16) cv.Fill(64 + i, 0, 65 + i, 64, {70, 55, 40});
    cv.Fill(128, 0, 256, 128, BLACK);
    cv.Fill(256, 0, 384, 128, BLACK);
    cv.Disc(256 + 8, 8, 384 - 8, 120, KEY); // see-through where the light falls
    // Ground rows: grass for the title, earth for the intro.
    cv.Fill(0, 64, 128, 96, EARTH), cv.Fill(0, 64, 128, 72, GRASS);
    cv.Fill(0, 96, 128, 128, {100, 80, 60}), cv.Fill(0, 96, 128, 100, {140, 110, 80});
    cv.Castle(8, 132, 120, 190, {90, 80, 120});
    // The intro's logo in four steps of brightness.
    for (int step = 0; step < 4; ++step)
        cv.TextIn(128, 128 + 32 * step, 416, 160 + 32 * step, "DEMO DATA", Shade(WHITE, 1.0 - 0.25 * step),
                  4);
    const char* entries[3] = {"START", "CREATURES", "QUIT"};
    for (int e = 0; e < 3; ++e)
        cv.Plate(4, 256 + 64 * e + 6, 252, 320 + 64 * e - 6, {60, 60, 120}, entries[e], WHITE);
    cv.Plate(288, 464, 432, 512, {40, 100, 60}, "X: FORM", WHITE);
}

void PaintTitle3(Canvas& cv) {
    for (int form = 1; form <= 25; ++form) {
        const TitleCreature& c = g_titleCreatures[form - 1];
        cv.Figure(c.left, c.top, c.right, c.bottom, Hue(form));
        cv.TextIn(c.left, c.bottom - 12, c.right, c.bottom, std::to_string(form), BLACK, 1);
        cv.Figure(c.left + 256, c.top, c.right + 256, c.bottom, {60, 60, 70});
        cv.TextIn(c.left + 256, c.top, c.right + 256, c.bottom, "?", {150, 150, 160}, 2);
    }
}

void PaintOmake(Canvas& cv) {
    cv.Plate(0, 0, 512, 96, {150, 40, 90}, "ALL CLEAR!", {255, 240, 120});
    cv.Fill(40, 128, 288, 224, {40, 40, 80});
    cv.Outline(40, 128, 288, 224, {240, 190, 40}, 3);
    cv.Triangle(124, 140, 204, 200, {240, 190, 40}, false); // a cup
    cv.Fill(156, 196, 172, 212, {240, 190, 40}), cv.Fill(140, 210, 188, 216, {240, 190, 40});
}

// A picture of the story sheets: what it shows follows from its shape.
void StoryPiece(Canvas& cv, const StoryPicture& p, int k) {
    const int w = p.right - p.left, h = p.bottom - p.top;
    const Rgb c = Hue(k + 7);
    if (w >= 120 && h <= 110)
        cv.Castle(p.left, p.top, p.right, p.bottom, Shade(c, 0.7));
    else if (h >= 120 && w <= 100)
        cv.Figure(p.left + 2, p.top + 2, p.right - 2, p.bottom - 2, c); // a tall figure
    else if (w > 100)
        cv.Triangle(p.left, p.top, p.right, p.bottom, Shade(c, 0.8), true);
    else
        cv.Figure(p.left + 2, p.top + 2, p.right - 2, p.bottom - 2, k % 3 == 0 ? WHITE : c);
}

template <size_t N> void PaintStory(Canvas& cv, const StoryPicture (&pictures)[N], int sheet, int offset) {
    for (size_t i = 0; i < N; ++i)
        if (pictures[i].sheet == sheet) StoryPiece(cv, pictures[i], offset + int(i));
}

} // namespace

bool PaintScenePicture(int slot, int width, int height, uint8_t* rgb) {
    switch (slot) {
    case PIC_MAP_1:
    case PIC_MAP_2:
    case PIC_TITLE_1:
    case PIC_TITLE_2:
    case PIC_TITLE_3:
    case PIC_OMAKE:
    case PIC_OPENING:
    case PIC_EVENT: break;
    default: return false;
    }
    Canvas cv(width, height, rgb);
    cv.Fill(0, 0, width, height, KEY);
    switch (slot) {
    case PIC_MAP_1: PaintMap1(cv); break;
    case PIC_MAP_2: PaintMap2(cv); break;
    case PIC_TITLE_1: PaintTitle1(cv); break;
    case PIC_TITLE_2: PaintTitle2(cv); break;
    case PIC_TITLE_3: PaintTitle3(cv); break;
    case PIC_OMAKE: PaintOmake(cv); break;
    case PIC_OPENING:
        PaintStory(cv, g_openingPictures, PIC_OPENING, 0);
        PaintStory(cv, g_fatherTalkPictures, PIC_OPENING, 30);
        break;
    default:
        PaintStory(cv, g_fatherTalkPictures, PIC_EVENT, 40);
        PaintStory(cv, g_fatherWakesPictures, PIC_EVENT, 50);
        break;
    }
    return true;
}
