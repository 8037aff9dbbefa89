// Every page of the encyclopedia shows its creature: each rectangle a page draws that no other
// painter filled gets a figure on the colour-key background, a body in the entry's own colour with
// a darker rim and two eyes, shaped by the kind of creature (round, standing, plant, armoured, boss
// with horns). This painter runs after all the others and paints only rectangles whose every pixel
// still belongs to the sheet's plain frame pattern, so no picture made elsewhere is overwritten.
#include "demo_pictures_pages.h"
#include "demo_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/asset_manifest.h"
#include "view/encyclopedia_table.h"

namespace {

using demo::KEY;
using demo::Rgb;

enum Shape { ROUND, STANDING, PLANT, ARMOUR, BOSS };

struct Look {
    u32 form;
    Rgb body;
    Shape shape;
};
// One look per page, in the table's order; no two bodies share a colour.
const Look LOOKS[ENCYCLOPEDIA_ENTRY_COUNT] = {
    {0, {235, 235, 250}, ROUND},    {1, {215, 45, 45}, STANDING},    {2, {90, 190, 80}, STANDING},
    {3, {40, 130, 100}, STANDING},  {4, {120, 40, 90}, STANDING},    {5, {240, 140, 100}, STANDING},
    {6, {150, 150, 160}, ARMOUR},   {7, {255, 110, 30}, PLANT},      {8, {250, 130, 200}, ROUND},
    {9, {90, 140, 230}, STANDING},  {10, {180, 120, 60}, STANDING},  {11, {255, 230, 120}, ROUND},
    {12, {80, 230, 255}, ROUND},    {13, {140, 90, 220}, STANDING},  {14, {110, 130, 60}, STANDING},
    {15, {255, 120, 60}, STANDING}, {16, {255, 170, 230}, STANDING}, {17, {60, 90, 170}, ARMOUR},
    {18, {200, 240, 255}, PLANT},   {19, {120, 160, 110}, ARMOUR},   {20, {240, 200, 70}, ARMOUR},
    {21, {150, 255, 200}, ROUND},   {22, {255, 70, 90}, STANDING},   {23, {70, 220, 110}, STANDING},
    {24, {70, 120, 255}, STANDING}, {25, {255, 250, 90}, ROUND},     {31, {160, 70, 230}, BOSS},
    {32, {240, 110, 170}, BOSS},    {33, {170, 20, 30}, BOSS},       {34, {130, 110, 150}, BOSS},
    {35, {50, 90, 230}, BOSS},      {36, {255, 150, 180}, BOSS},     {37, {250, 215, 60}, BOSS},
    {38, {170, 180, 200}, BOSS},    {39, {90, 20, 40}, BOSS},
};

Rgb Darker(Rgb c) {
    return {uint8_t(c.r / 2), uint8_t(c.g / 2), uint8_t(c.b / 2)};
}

struct Canvas : demo::Canvas {
    Rgb Get(int x, int y) const {
        const uint8_t* p = rgb + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return {p[0], p[1], p[2]};
    }
    // A filled ellipse inside (x0, y0)-(x1, y1).
    void Ellipse(double x0, double y0, double x1, double y1, Rgb c) const {
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
        if (rx <= 0 || ry <= 0) return;
        for (int y = int(y0); y <= int(y1); ++y)
            for (int x = int(x0); x <= int(x1); ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
            }
    }
    // An ellipse with a rim of the darker colour.
    void Body(double x0, double y0, double x1, double y1, Rgb c, double rim) const {
        Ellipse(x0, y0, x1, y1, Darker(c));
        Ellipse(x0 + rim, y0 + rim, x1 - rim, y1 - rim, c);
    }
};

bool Same(Rgb a, Rgb b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
Rgb Scaled(Rgb c, double f) {
    auto s = [f](uint8_t v) { return uint8_t(std::min(255.0, v * f)); };
    return {s(c.r), s(c.g), s(c.b)};
}

// True when every pixel of the rectangle belongs to the plain frame pattern: the outline colour of
// the frame it starts in (a bright sheet colour, never the colour key), its darker fill, its
// diagonal, the white numbers or the see-through gap inside the outline.
bool IsPlainFrame(const Canvas& c, int x0, int y0, int x1, int y1) {
    if (x0 < 0 || y0 < 0 || x1 > c.width || y1 > c.height || x1 <= x0 || y1 <= y0) return false;
    const Rgb outline = c.Get(x0 / 32 * 32, y0 / 32 * 32 + 16);
    const int hi = std::max({outline.r, outline.g, outline.b});
    const int lo = std::min({outline.r, outline.g, outline.b});
    if (hi != 255 || lo < 64) return false;
    const Rgb palette[4] = {outline, Scaled(outline, 0.45), Scaled(outline, 0.8), {255, 255, 255}};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = c.Get(x, y);
            // The one-pixel gap inside each frame's outline is the colour key.
            const bool gap = x % 32 == 1 || x % 32 == 30 || y % 32 == 1 || y % 32 == 30;
            if (gap && Same(p, KEY)) continue;
            if (std::none_of(palette, palette + 4, [&](Rgb q) { return Same(p, q); })) return false;
        }
    return true;
}

void Eyes(const Canvas& c, double cx, double cy, double size) {
    const double r = std::max(1.5, size);
    for (int side : {-1, 1}) {
        const double ex = cx + side * r * 1.3;
        c.Disc(ex, cy, r, {255, 255, 255});
        c.Disc(ex, cy + r * 0.2, std::max(0.8, r * 0.5), {0, 0, 0});
    }
}

void PaintFigure(const Canvas& c, int x0, int y0, int x1, int y1, const Look& look) {
    c.Fill(x0, y0, x1, y1, KEY);
    const double w = x1 - x0, h = y1 - y0, m = std::max(1.0, std::min(w, h) / 10);
    const double left = x0 + m, right = x1 - m, top = y0 + m, bottom = y1 - m;
    const double cx = (x0 + x1) / 2.0, rim = std::max(1.0, std::min(w, h) / 20);
    const double eye = std::min(w, h) / 12;
    const Rgb body = look.body;
    switch (look.shape) {
    case ROUND:
        c.Body(left, top, right, bottom, body, rim);
        Eyes(c, cx, top + (bottom - top) * 0.4, eye);
        break;
    case STANDING: {
        const double neck = top + (bottom - top) * 0.42;
        c.Body(left + w * 0.12, neck - 1, right - w * 0.12, bottom, Scaled(body, 0.8), rim);
        c.Body(left, top, right, neck + (bottom - top) * 0.08, body, rim);
        Eyes(c, cx, (top + neck) / 2, eye);
        break;
    }
    case PLANT: {
        const double stem = std::max(1.0, w / 10);
        c.Fill(int(cx - stem), int(top + (bottom - top) * 0.5), int(cx + stem) + 1, int(bottom),
               {40, 150, 50});
        c.Ellipse(left, bottom - (bottom - top) * 0.2, cx, bottom, {40, 150, 50});
        c.Body(left, top, right, top + (bottom - top) * 0.6, body, rim);
        Eyes(c, cx, top + (bottom - top) * 0.3, eye);
        break;
    }
    case ARMOUR: {
        const double neck = top + (bottom - top) * 0.35;
        c.Fill(int(left), int(neck), int(right), int(bottom), Darker(body));
        c.Fill(int(left + rim), int(neck + rim), int(right - rim), int(bottom - rim), body);
        c.Body(left + w * 0.15, top, right - w * 0.15, neck + rim, Scaled(body, 1.2), rim);
        c.Fill(int(left + w * 0.22), int((top + neck) / 2 - eye), int(right - w * 0.22),
               int((top + neck) / 2 + eye) + 1, {0, 0, 0});
        Eyes(c, cx, (top + neck) / 2, eye * 0.8);
        break;
    }
    case BOSS: {
        const double hornTop = top, headTop = top + (bottom - top) * 0.2;
        // Two horns rising from the head, each a stack of narrowing bars.
        for (int side : {-1, 1}) {
            const double base = cx + side * w * 0.25;
            for (int y = int(hornTop); y < int(headTop) + 2; ++y) {
                const double t = (y - hornTop) / std::max(1.0, headTop - hornTop);
                const double half = std::max(0.5, w * 0.06 * t);
                c.Fill(int(base - half), y, int(base + half) + 1, y + 1, {250, 250, 220});
            }
        }
        c.Body(left, headTop, right, bottom, body, rim);
        Eyes(c, cx, headTop + (bottom - headTop) * 0.35, eye * 1.2);
        c.Fill(int(cx - w * 0.2), int(headTop + (bottom - headTop) * 0.65), int(cx + w * 0.2),
               int(headTop + (bottom - headTop) * 0.65 + std::max(1.0, h / 24)), Darker(Darker(body)));
        break;
    }
    }
}

} // namespace

bool PaintPagePicture(int slot, int width, int height, uint8_t* rgb) {
    const Canvas c{{width, height, rgb}};
    // Which rectangles are plain is settled before any is painted, so one figure never hides
    // another rectangle's frame.
    struct Job {
        const EntryPicture* picture;
        const Look* look;
    };
    std::vector<Job> jobs;
    for (int i = 0; i < ENCYCLOPEDIA_ENTRY_COUNT; ++i) {
        const EncyclopediaEntry& e = g_encyclopediaEntries[i];
        const Look* look = std::find_if(LOOKS, LOOKS + ENCYCLOPEDIA_ENTRY_COUNT,
                                        [&](const Look& l) { return l.form == e.form; });
        if (look == LOOKS + ENCYCLOPEDIA_ENTRY_COUNT) continue;
        for (int k = 0; k < e.pictureCount; ++k) {
            const EntryPicture& p = e.pictures[k];
            if (int(p.pic) == slot && IsPlainFrame(c, p.left, p.top, p.right, p.bottom))
                jobs.push_back({&p, look});
        }
    }
    for (const Job& j : jobs)
        PaintFigure(c, j.picture->left, j.picture->top, j.picture->right, j.picture->bottom, *j.look);
    return !jobs.empty();
}
