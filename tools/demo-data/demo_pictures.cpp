// The placeholder pictures: 24-bit bottom-up BMPs on the colour-key background RGB(0, 0, 143).
//
// Chip sets are 512 x 512 (code n in the 32 x 32 cell at column n % 16, row n / 16), the mask is
// 8 x 8 fade cells of 32 x 32, and every other sheet is 640 x 512, enough for every rectangle the
// game draws from it: a grid of outlined 32 x 32 frames in a colour of the sheet's own.
#include "demo_pictures.h"
#include "demo_canvas.h"
#include "demo_pictures_bosses.h"
#include "demo_pictures_builder.h"
#include "demo_pictures_creatures.h"
#include "demo_pictures_effects.h"
#include "demo_pictures_ending.h"
#include "demo_pictures_guardian.h"
#include "demo_pictures_father.h"
#include "demo_pictures_fliers.h"
#include "demo_pictures_gate.h"
#include "demo_pictures_forms.h"
#include "demo_pictures_hero.h"
#include "demo_pictures_jellies.h"
#include "demo_pictures_ranged.h"
#include "demo_pictures_scenes.h"
#include "demo_pictures_tower.h"
#include "demo_pictures_strongest.h"
#include "demo_pictures_view.h"
#include "demo_pictures_markers.h"
#include "demo_pictures_pages.h"
#include "demo_pictures_sprites2.h"
#include "demo_pictures_machines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

constexpr Rgb BLACK = {0, 0, 0};
constexpr Rgb WHITE = {255, 255, 255};

// A canvas that owns its pixels, all of the colour key at first. Moving it keeps the pixels where
// they are; it is never copied.
struct Image : demo::Canvas {
    std::vector<Rgb> pixels;
    Image(int w, int h) : demo::Canvas{w, h, nullptr}, pixels(size_t(w) * size_t(h), KEY) {
        rgb = reinterpret_cast<uint8_t*>(pixels.data());
    }
    Image(const Image&) = delete;
    Image(Image&&) = default;
    Image& operator=(const Image&) = delete;
    Image& operator=(Image&&) = default;
};
static_assert(sizeof(Rgb) == 3, "the pixels are handed on as three bytes each");

Rgb Scale(Rgb c, double f) {
    auto s = [f](uint8_t v) { return uint8_t(std::min(255.0, v * f)); };
    return {s(c.r), s(c.g), s(c.b)};
}

// A bright colour of its own for sheet k; never near the colour key.
Rgb SheetColour(int k) {
    const double hue = std::fmod(k * 137.508, 360.0) / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (int(hue)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
    }
    auto v = [](double c) { return uint8_t(64 + c * 191); };
    return {v(r), v(g), v(b)};
}

// Digits of 3 x 5 pixels, one row of bits per line.
constexpr uint8_t DIGITS[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void DrawDigit(Image& img, int x, int y, int d, int scale, Rgb c) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (DIGITS[d][row] & (4 >> col))
                img.Fill(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, c);
}

void DrawNumber(Image& img, int x, int y, int n, Rgb c) {
    const std::string text = std::to_string(n);
    for (size_t i = 0; i < text.size(); ++i) DrawDigit(img, x + int(i) * 4, y, text[i] - '0', 1, c);
}

// Every 32 x 32 frame outlined, filled darker, marked with a diagonal and its column and row.
Image FrameSheet(int width, int height, Rgb colour) {
    Image img(width, height);
    const Rgb inner = Scale(colour, 0.45);
    for (int y = 0; y < height; y += 32)
        for (int x = 0; x < width; x += 32) {
            img.Fill(x + 2, y + 2, x + 30, y + 30, inner);
            img.Outline(x, y, x + 32, y + 32, colour);
            for (int i = 4; i < 28; ++i) img.Set(x + i, y + i, Scale(colour, 0.8));
            DrawNumber(img, x + 3, y + 3, x / 32, WHITE);
            DrawNumber(img, x + 3, y + 24, y / 32, WHITE);
        }
    return img;
}

// Backdrops are opaque: bands of sky darkening downwards, with faint frames.
Image PanoramaSheet(Rgb colour) {
    Image img(640, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 640; ++x) {
            const double f = 0.25 + 0.6 * (1.0 - y / 512.0) + ((x / 32 + y / 32) % 2) * 0.08;
            img.Set(x, y, Scale(colour, f));
        }
    for (int y = 0; y < 512; y += 32)
        for (int x = 0; x < 640; x += 32) img.Outline(x, y, x + 32, y + 32, Scale(colour, 0.9));
    return img;
}

// Overlays lie over the whole screen: mostly see-through, with sparse pale specks.
Image OverlaySheet(Rgb colour) {
    Image img(640, 480);
    const Rgb speck = Scale(colour, 1.2);
    for (int y = 8; y < 480; y += 40)
        for (int x = (y / 40 % 2) * 20 + 8; x < 640; x += 40) img.Fill(x, y, x + 3, y + 3, speck);
    img.Outline(0, 0, 640, 480, colour);
    return img;
}

// The HUD reads digit d from (16d, 224)-(16d + 16, 256) of the system sheet: draw real digits.
void DrawSystemDigits(Image& img) {
    img.Fill(0, 224, 160, 256, KEY);
    for (int d = 0; d < 10; ++d) DrawDigit(img, 16 * d + 4, 232, d, 3, WHITE);
}

// The mask: pattern p in row p, step s in column s; step s blackens (s + 1) / 8 of the cell, so
// step 0 is the faintest and step 7 covers every pixel.
Image MaskSheet() {
    Image img(256, 256);
    for (int p = 0; p < 8; ++p) {
        // Each pattern orders the cell's 1024 pixels; the first ones darken first.
        std::vector<double> key(1024);
        uint32_t seed = 12345;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                int bayer = 0;
                for (int bit = 0; bit < 5; ++bit) {
                    const int bx = (x >> bit) & 1, by = (y >> bit) & 1;
                    bayer |= ((bx ^ by) << (9 - 2 * bit)) | (by << (8 - 2 * bit));
                }
                seed = seed * 1103515245u + 12345u;
                const double dx = x - 15.5, dy = y - 15.5;
                double k = 0;
                switch (p) {
                case 0: k = bayer; break;                                     // ordered dither
                case 1: k = (y % 4) * 4096 + y * 32 + x; break;               // horizontal lines
                case 2: k = (x % 4) * 4096 + x * 32 + y; break;               // vertical lines
                case 3: k = ((x + y) % 8) * 4096 + bayer; break;              // diagonals
                case 4: k = -(dx * dx + dy * dy) + bayer / 2048.0; break;     // closing from the edge
                case 5: k = double(seed >> 8); break;                         // noise
                case 6: k = y * 32 + x; break;                                // from the top down
                default: k = (((x / 4) + (y / 4)) % 2) * 4096 + bayer; break; // checks
                }
                key[size_t(y * 32 + x)] = k;
            }
        std::vector<int> order(1024);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return key[size_t(a)] < key[size_t(b)]; });
        for (int s = 0; s < 8; ++s) {
            const int covered = (s + 1) * 128;
            for (int i = 0; i < covered; ++i) {
                const int pixel = order[size_t(i)];
                img.Set(s * 32 + pixel % 32, p * 32 + pixel / 32, BLACK);
            }
        }
    }
    return img;
}

// Tile classes told apart on the chip sets.
void DrawChip(Image& img, int code, Rgb base) {
    const int x = (code % 16) * 32, y = (code / 16) * 32;
    auto cell = [&](int x0, int y0, int x1, int y1, Rgb c) { img.Fill(x + x0, y + y0, x + x1, y + y1, c); };
    auto frame = [&](Rgb c) { img.Outline(x, y, x + 32, y + 32, c); };
    const bool conveyor = (code >= 170 && code <= 175) || (code >= 208 && code <= 213);
    const bool ice = (code >= 192 && code <= 207) || code == 222 || code == 223;
    if (code == 0) return; // empty: nothing drawn
    if (code < 64) {
        // Passable scenery: a light frame, open inside.
        frame(Scale(base, 1.3));
        cell(12, 12, 20, 20, Scale(base, 1.1));
    } else if (code <= 95) {
        // One-way floors: a plank across the top; the icy ones pale blue.
        const Rgb plank = code >= 83 && code <= 93 ? Rgb{170, 230, 255} : Rgb{230, 150, 40};
        cell(0, 0, 32, 8, plank);
        cell(0, 8, 32, 10, Scale(plank, 0.5));
    } else if (code >= 153 && code <= 159) {
        // Breakable: bricks.
        cell(0, 0, 32, 32, {170, 70, 40});
        for (int row = 0; row < 4; ++row) {
            cell(0, row * 8, 32, row * 8 + 1, {230, 200, 170});
            const int offset = row % 2 ? 8 : 0;
            for (int bx = offset; bx < 32; bx += 16) cell(bx, row * 8, bx + 1, row * 8 + 8, {230, 200, 170});
        }
    } else if (conveyor) {
        // Conveyors: arrows the way the belt runs, doubled on the fast belts.
        const bool left = (code >= 170 && code <= 172) || (code >= 208 && code <= 210);
        cell(0, 0, 32, 32, {90, 90, 100});
        cell(0, 0, 32, 3, {200, 200, 60});
        const int arrows = code >= 208 ? 2 : 1;
        for (int a = 0; a < arrows; ++a) {
            const int ax = 8 + a * 10;
            for (int i = 0; i < 6; ++i) {
                const int tip = left ? ax + i : ax + 6 - i;
                cell(tip, 16 - i, tip + 1, 17 + i, {255, 255, 120});
            }
        }
    } else if (code == 176 || code == 177) {
        // Switch blocks: green with a ring (open while the switch is on), red with a cross.
        cell(0, 0, 32, 32, code == 176 ? Rgb{40, 170, 60} : Rgb{190, 40, 40});
        for (int i = 6; i < 26; ++i) {
            if (code == 176) {
                img.Set(x + i, y + 6, WHITE), img.Set(x + i, y + 25, WHITE);
                img.Set(x + 6, y + i, WHITE), img.Set(x + 25, y + i, WHITE);
            } else {
                img.Set(x + i, y + i, WHITE), img.Set(x + 31 - i, y + i, WHITE);
            }
        }
    } else if (code >= 178 && code <= 181) {
        // Timed blocks: violet, with the quarter they belong to.
        cell(0, 0, 32, 32, {130, 60, 190});
        DrawDigit(img, x + 11, y + 8, code - 177, 3, WHITE);
    } else if (ice) {
        cell(0, 0, 32, 32, {150, 210, 240});
        for (int i = 4; i < 14; ++i) img.Set(x + i, y + 18 - i, WHITE);
    } else if (code >= 240 && code <= 247) {
        // Spikes: white teeth on a dark base.
        cell(0, 24, 32, 32, {60, 60, 60});
        for (int t = 0; t < 4; ++t)
            for (int r = 0; r < 16; ++r) {
                const int half = (r + 1) * 4 / 16;
                cell(t * 8 + 4 - half, 8 + r, t * 8 + 4 + half, 9 + r, {235, 235, 235});
            }
    } else if (code == 255) {
        // Outside the area: a magenta cross.
        for (int i = 0; i < 32; ++i)
            img.Set(x + i, y + i, {255, 0, 255}), img.Set(x + 31 - i, y + i, {255, 0, 255});
    } else {
        // Solid ground.
        cell(0, 0, 32, 32, base);
        cell(2, 2, 30, 30, Scale(base, 0.75));
    }
    if (code >= 64) frame(Scale(base, 0.5));
    DrawNumber(img, x + 2, y + 12, code, code >= 64 ? WHITE : Scale(base, 1.4));
}

Image ChipSheet(Rgb base) {
    Image img(512, 512);
    for (int code = 0; code < 256; ++code) DrawChip(img, code, base);
    return img;
}

Bytes EncodeBmp(const Image& img) {
    const uint32_t rowBytes = (uint32_t(img.width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * uint32_t(img.height);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, 54 + imageBytes);
    PutLe32(out, 0);
    PutLe32(out, 54);
    PutLe32(out, 40);
    PutLe32(out, uint32_t(img.width));
    PutLe32(out, uint32_t(img.height)); // positive: bottom-up
    PutLe16(out, 1);
    PutLe16(out, 24);
    PutLe32(out, 0); // BI_RGB
    PutLe32(out, imageBytes);
    PutLe32(out, 2835);
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    for (int y = img.height - 1; y >= 0; --y) {
        const size_t start = out.size();
        for (int x = 0; x < img.width; ++x) {
            const Rgb c = img.pixels[size_t(y) * size_t(img.width) + size_t(x)];
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        out.resize(start + rowBytes, 0);
    }
    return out;
}

} // namespace

void WriteDemoPictures(const std::string& folder, WriteTally* tally) {
    for (int k = 0; k < PICTURE_FILE_COUNT; ++k) {
        const PictureFile& file = PICTURE_FILES[k];
        const Rgb colour = SheetColour(k);
        Image img(1, 1);
        switch (file.slot) {
        case PIC_MASK: img = MaskSheet(); break;
        case PIC_CHIPSET_1: img = ChipSheet({150, 110, 70}); break;
        case PIC_CHIPSET_2: img = ChipSheet({100, 120, 150}); break;
        case PIC_PANORAMA_1:
        case PIC_PANORAMA_2:
        case PIC_PANORAMA_3: img = PanoramaSheet(colour); break;
        case PIC_OVERLAY_1:
        case PIC_OVERLAY_2:
        case PIC_OVERLAY_3:
        case PIC_OVERLAY_4: img = OverlaySheet(colour); break;
        case PIC_SYSTEM:
            img = FrameSheet(640, 512, colour);
            DrawSystemDigits(img);
            break;
        default: img = FrameSheet(640, 512, colour); break;
        }
        PaintScenePicture(file.slot, img.width, img.height, img.rgb);
        PaintViewPicture(file.slot, img.width, img.height, img.rgb);
        PaintMarkerPicture(file.slot, img.width, img.height, img.rgb);
        PaintHeroPicture(file.slot, img.width, img.height, img.rgb);
        PaintCreaturePicture(file.slot, img.width, img.height, img.rgb);
        PaintStrongestPicture(file.slot, img.width, img.height, img.rgb);
        PaintEndingPicture(file.slot, img.width, img.height, img.rgb);
        PaintFlierPicture(file.slot, img.width, img.height, img.rgb);
        PaintRangedPicture(file.slot, img.width, img.height, img.rgb);
        PaintFatherPicture(file.slot, img.width, img.height, img.rgb);
        PaintBuilderPicture(file.slot, img.width, img.height, img.rgb);
        PaintEffectPicture(file.slot, img.width, img.height, img.rgb);
        PaintBossesPicture(file.slot, img.width, img.height, img.rgb);
        PaintFormsPicture(file.slot, img.width, img.height, img.rgb);
        PaintGuardianPicture(file.slot, img.width, img.height, img.rgb);
        PaintSprites2Picture(file.slot, img.width, img.height, img.rgb);
        PaintMachinesPicture(file.slot, img.width, img.height, img.rgb);
        PaintJelliesPicture(file.slot, img.width, img.height, img.rgb);
        PaintGatePicture(file.slot, img.width, img.height, img.rgb);
        // The encyclopedia's pictures fill only the frames no painter above has; the tower's shut and
        // lit windows are then copied from the open window painted with them.
        PaintPagePicture(file.slot, img.width, img.height, img.rgb);
        PaintTowerPicture(file.slot, img.width, img.height, img.rgb);
        WriteNewFile(folder, file.path, EncodeBmp(img), tally);
    }
}
