// The event's pieces get shapes of their own on the colour-key background: a ring that grows over
// the five frames of the summoning, and a large red face whose body breathes over three frames,
// with a mouth, a brow and four eye frames that look about (the soul it shows is the soul item's,
// painted with the items). The possessed emperor's frames get figures placed where his box lies in
// each of them: the steel armour with its helmet and a sword on the side it faces, the small purple
// body on foot, and the sword's arcs, the spear glow and the spears in gold.
#include "demo_pictures_father.h"
#include "demo_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

struct Canvas : demo::Canvas {
    // An ellipse inside (x0, y0)-(x1, y1), filled or as a ring `thick` px wide.
    void Ellipse(int x0, int y0, int x1, int y1, Rgb c, double thick = 0) {
        const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, rx = (x1 - x0) / 2.0, ry = (y1 - y0) / 2.0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                const double d = std::sqrt(dx * dx + dy * dy);
                const double inner = thick > 0 ? 1.0 - thick / std::fmin(rx, ry) : -1;
                if (d <= 1.0 && d >= inner) Set(x, y, c);
            }
    }
};

// The summoning: a violet ring growing over the five 80 x 80 frames, a spark in the middle.
void PaintSummoning(Canvas& c) {
    const int cells[5][2] = {{96, 256}, {176, 256}, {256, 256}, {336, 256}, {96, 336}};
    for (int k = 0; k < 5; ++k) {
        const int x0 = cells[k][0], y0 = cells[k][1];
        c.Fill(x0, y0, x0 + 80, y0 + 80, KEY);
        const int r = 10 + 7 * k;
        c.Ellipse(x0 + 40 - r, y0 + 40 - r, x0 + 40 + r, y0 + 40 + r, {190, 90, 250}, 4);
        c.Ellipse(x0 + 34, y0 + 34, x0 + 46, y0 + 46, {250, 230, 255});
    }
}

// The face: three body frames, the brow, four eye frames and the mouth.
void PaintFace(Canvas& c) {
    c.Fill(0, 0, 352, 480, KEY);
    const Rgb skin = {170, 30, 40};
    c.Ellipse(8, 8, 344, 144, skin);
    c.Ellipse(20, 164, 332, 300, skin);
    c.Ellipse(4, 308, 348, 476, skin);
    c.Fill(352, 0, 496, 56, KEY);
    c.Ellipse(354, 4, 422, 52, {60, 0, 10}, 6); // the mouth's layer
    c.Fill(428, 20, 492, 30, {250, 200, 60});   // the brow's layer
    for (int k = 0; k < 4; ++k) {
        const int x0 = 360 + 32 * k;
        c.Fill(x0, 292, x0 + 24, 324, KEY);
        c.Ellipse(x0, 296, x0 + 24, 320, {255, 250, 220});
        c.Ellipse(x0 + 3 + 4 * k, 302, x0 + 9 + 4 * k, 314, {20, 0, 0});
    }
}

// One frame of the boss: its rectangle on the sheet, where his box lies in it and which way he faces.
struct BossFrame {
    int left, top, right, bottom;
    int boxX, boxY, boxW, boxH; // relative to the frame's top-left
    bool facesLeft;
};

constexpr Rgb STEEL = {150, 160, 190};
constexpr Rgb STEEL_DARK = {70, 80, 110};
constexpr Rgb GOLD = {240, 200, 70};
constexpr Rgb ROBE = {150, 70, 170};
constexpr Rgb SKIN = {240, 200, 160};

// The armour: a steel body, a helmet with its slit, and the sword held out on the facing side.
void PaintArmour(Canvas& c, const BossFrame& f) {
    c.Fill(f.left, f.top, f.right, f.bottom, KEY);
    const int x0 = f.left + f.boxX, y0 = f.top + f.boxY, x1 = x0 + f.boxW, y1 = y0 + f.boxH;
    c.Ellipse(x0, y0 + f.boxH / 4, x1, y1, STEEL);
    c.Ellipse(x0 + 4, y0 + f.boxH / 4 + 4, x1 - 4, y1 - 4, STEEL_DARK, 3);
    c.Ellipse(x0 + f.boxW / 4, y0, x1 - f.boxW / 4, y0 + f.boxH / 3, STEEL);
    c.Fill(x0 + f.boxW / 4 + 4, y0 + f.boxH / 6, x1 - f.boxW / 4 - 4, y0 + f.boxH / 6 + 3, {200, 30, 30});
    const int swordY = y0 + f.boxH / 2;
    if (f.facesLeft) {
        c.Fill(std::max(f.left, x0 - 40), swordY, x0, swordY + 4, GOLD);
    } else {
        c.Fill(x1, swordY, std::min(f.right, x1 + 40), swordY + 4, GOLD);
    }
}

// The small body: a purple robe; the head piece is its own frame.
void PaintFoot(Canvas& c, int left, int top, int right, int bottom) {
    c.Fill(left, top, right, bottom, KEY);
    c.Ellipse(left + 4, top + 2, right - 4, bottom - 2, ROBE);
}

void PaintHead(Canvas& c, int left, int top, bool facesLeft) {
    c.Fill(left, top, left + 32, top + 32, KEY);
    c.Ellipse(left + 6, top + 6, left + 26, top + 30, SKIN);
    c.Fill(left + (facesLeft ? 9 : 19), top + 15, left + (facesLeft ? 13 : 23), top + 19, {30, 20, 20});
}

void PaintGold(Canvas& c, int left, int top, int right, int bottom, bool ring) {
    c.Fill(left, top, right, bottom, KEY);
    c.Ellipse(left + 2, top + 2, right - 2, bottom - 2, GOLD, ring ? 5 : 0);
}

// The frames as the drawing places them: the box lies at the frame's offset from his top-left.
void PaintBossSheet(Canvas& c, int slot) {
    static constexpr BossFrame SHEET_28[] = {
        {128, 0, 320, 128, 124, 41, 56, 86, true},   {320, 0, 512, 128, 12, 41, 56, 86, false},
        {128, 128, 320, 256, 124, 41, 56, 86, true}, {320, 128, 512, 256, 12, 41, 56, 86, false},
        {128, 256, 320, 384, 124, 41, 56, 86, true}, {320, 256, 512, 384, 12, 41, 56, 86, false},
        {128, 384, 320, 512, 100, 41, 56, 86, true}, {320, 384, 512, 512, 36, 41, 56, 86, false},
    };
    static constexpr BossFrame SHEET_29[] = {
        {0, 0, 192, 192, 116, 105, 56, 86, true},   {192, 0, 384, 192, 20, 105, 56, 86, false},
        {0, 192, 192, 384, 116, 105, 56, 86, true}, {192, 192, 384, 384, 20, 105, 56, 86, false},
        {384, 0, 480, 224, 40, 134, 56, 86, true},  {384, 224, 480, 448, 0, 134, 56, 86, false},
    };
    static constexpr BossFrame SHEET_26[] = {
        {0, 224, 224, 352, 132, 41, 56, 86, true},
        {288, 224, 512, 352, 36, 41, 56, 86, false},
        {0, 352, 224, 512, 132, 73, 56, 86, true},
        {288, 352, 512, 512, 36, 73, 56, 86, false},
    };
    static constexpr BossFrame SHEET_30[] = {
        {0, 16, 96, 256, 20, 153, 56, 86, true},
        {0, 272, 96, 512, 20, 153, 56, 86, false},
    };
    const auto paint = [&c](const auto& frames) {
        for (const BossFrame& f : frames) PaintArmour(c, f);
    };
    switch (slot) {
    case PIC_CHARSET_28:
        paint(SHEET_28);
        for (int k = 0; k < 4; ++k) {
            PaintFoot(c, 32 * k, 49, 32 * k + 32, 96);
            PaintFoot(c, 32 * k, 96, 32 * k + 32, 144);
            PaintFoot(c, 8, 144 + 48 * k, 56, 192 + 48 * k);
            PaintFoot(c, 72, 144 + 48 * k, 120, 192 + 48 * k);
        }
        for (int k = 0; k < 4; ++k) PaintFoot(c, 32 * k, 0, 32 * k + 32, k < 2 ? 48 : 49);
        PaintFoot(c, 0, 336, 32, 384);
        PaintFoot(c, 32, 336, 64, 384);
        PaintHead(c, 64, 336, true);
        PaintHead(c, 96, 336, false);
        // The fallen body, lower and flatter frame by frame.
        for (int row = 0; row < 3; ++row) {
            const int top = 384 + 48 * row, bottom = row < 2 ? top + 48 : 512;
            PaintFoot(c, 0, top + 8 * row, 64, bottom);
            PaintFoot(c, 64, top + 8 * row, 128, bottom);
        }
        break;
    case PIC_CHARSET_29: paint(SHEET_29); break;
    case PIC_CHARSET_26: paint(SHEET_26); break;
    case PIC_CHARSET_30:
        paint(SHEET_30);
        PaintGold(c, 96, 0, 224, 160, true);
        PaintGold(c, 224, 0, 352, 160, true);
        PaintGold(c, 96, 160, 224, 256, true);
        PaintGold(c, 224, 160, 352, 256, true);
        PaintGold(c, 384, 0, 448, 128, false);
        PaintGold(c, 384, 128, 448, 256, true);
        PaintGold(c, 448, 0, 512, 128, false);
        PaintGold(c, 448, 128, 512, 256, true);
        c.Fill(96, 416, 160, 512, KEY);
        c.Fill(108, 416, 116, 512, GOLD); // the rising spear, point up
        c.Fill(140, 416, 148, 512, GOLD); // the falling one
        break;
    default: break;
    }
}

} // namespace

bool PaintFatherPicture(int slot, int width, int height, uint8_t* rgb) {
    if (width < 512 || height < 480) return false;
    Canvas c{{width, height, rgb}};
    switch (slot) {
    case PIC_CHARSET_26:
    case PIC_CHARSET_28:
    case PIC_CHARSET_29: PaintBossSheet(c, slot); return true;
    case PIC_CHARSET_30:
        PaintBossSheet(c, slot);
        PaintSummoning(c);
        return true;
    case PIC_CHARSET_31: PaintFace(c); return true;
    default: return false;
    }
}
