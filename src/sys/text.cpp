// Text in the bold Japanese gothic face through SDL2_ttf: anti-aliased, blended onto the RGB565 surface.
#include "sys/text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "sys/record.h"
#include "sys/window.h"

#ifndef GAME_FONT_PATH
#define GAME_FONT_PATH "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
#endif

namespace {

constexpr int kMaxCellHeight = 512;
constexpr size_t kCachedStrings = 256;

// One font per cell height, opened on first use; never closed (they live as long as the program).
TTF_Font* s_fonts[kMaxCellHeight + 1] = {};
bool s_fontUnavailable = false;

// A rendered string: its coverage, one byte per pixel, kept without colour so that a string drawn in
// changing colours is still rasterised once.
struct RenderedText {
    std::string key;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};
std::list<RenderedText> s_cache; // most recently used first
std::unordered_map<std::string, std::list<RenderedText>::iterator> s_cacheIndex;

void GiveUp(const char* what) {
    std::fprintf(stderr, "text: %s %s: %s; text is not drawn\n", what, GAME_FONT_PATH, TTF_GetError());
    s_fontUnavailable = true;
}

// The font whose cell height (ascent + descent) is cellHeight: the largest point size whose height does
// not exceed it.
TTF_Font* FontForCellHeight(int cellHeight) {
    if (s_fonts[cellHeight]) return s_fonts[cellHeight];
    if (s_fontUnavailable) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        GiveUp("cannot start the font renderer for");
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(GAME_FONT_PATH, cellHeight);
    if (!font) {
        GiveUp("cannot open font");
        return nullptr;
    }
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    int low = 1, high = 2 * cellHeight + 16;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (TTF_SetFontSize(font, mid) == 0 && TTF_FontHeight(font) <= cellHeight) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    TTF_SetFontSize(font, low);
    s_fonts[cellHeight] = font;
    return font;
}

const RenderedText* Render(const char* utf8, int cellHeight) {
    std::string key = std::to_string(cellHeight) + '\n' + utf8;
    const auto found = s_cacheIndex.find(key);
    if (found != s_cacheIndex.end()) {
        s_cache.splice(s_cache.begin(), s_cache, found->second);
        return &*found->second;
    }
    TTF_Font* font = FontForCellHeight(cellHeight);
    if (!font) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8, SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    RenderedText text;
    text.key = std::move(key);
    text.width = rendered->w;
    // Bold glyphs may reach a row below the cell; the cell is what the caller asked for.
    text.height = std::min(rendered->h, cellHeight);
    text.alpha.resize(size_t(text.width) * size_t(text.height));
    SDL_LockSurface(rendered);
    for (int y = 0; y < text.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(rendered->pixels) + y * rendered->pitch);
        for (int x = 0; x < text.width; ++x)
            text.alpha[size_t(y) * size_t(text.width) + size_t(x)] = uint8_t(row[x] >> 24);
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);

    if (s_cache.size() >= kCachedStrings) {
        s_cacheIndex.erase(s_cache.back().key);
        s_cache.pop_back();
    }
    s_cache.push_front(std::move(text));
    s_cacheIndex[s_cache.front().key] = s_cache.begin();
    return &s_cache.front();
}

int Blend(int colour, int under, int alpha) {
    return (colour * alpha + under * (255 - alpha) + 127) / 255;
}

} // namespace

void SysDrawText(SysSurface* dst, const char* utf8, int cellHeight, int x, int y, int r, int g, int b) {
    if (!dst || !utf8) return;
    if (g_sysRecord.enabled && dst == SysBackBuffer())
        g_sysRecord.texts.push_back({utf8, cellHeight, x, y, r, g, b});
    if (!utf8[0] || cellHeight < 1 || cellHeight > kMaxCellHeight) return;
    const RenderedText* text = Render(utf8, cellHeight);
    if (!text) return;

    r &= 0xFF, g &= 0xFF, b &= 0xFF;
    const uint16_t solid = SysRgb565(r, g, b);
    const int left = std::max(x, 0), right = int(std::min<int64_t>(int64_t(x) + text->width, dst->width));
    const int top = std::max(y, 0), bottom = int(std::min<int64_t>(int64_t(y) + text->height, dst->height));
    for (int py = top; py < bottom; ++py) {
        uint16_t* row = SysSurfaceRow(dst, py);
        const uint8_t* coverage = text->alpha.data() + size_t(py - y) * size_t(text->width);
        for (int px = left; px < right; ++px) {
            const int a = coverage[px - x];
            if (a == 0) continue;
            if (a == 255) {
                row[px] = solid;
                continue;
            }
            const uint16_t d = row[px];
            const int dr = (d >> 11) << 3 | (d >> 13), dg = ((d >> 5) & 63) << 2 | ((d >> 9) & 3),
                      db = (d & 31) << 3 | ((d >> 2) & 7);
            row[px] = SysRgb565(Blend(r, dr, a), Blend(g, dg, a), Blend(b, db, a));
        }
    }
}
