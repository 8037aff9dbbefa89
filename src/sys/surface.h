// 16-bit RGB565 surfaces and the blits the game draws with.
#pragma once
#include <cstddef>
#include <cstdint>

struct SysRect {
    int left, top, right, bottom; // right and bottom exclusive
};

struct SysSurface {
    int width = 0;
    int height = 0;
    int pitch = 0;              // bytes per row
    uint16_t* pixels = nullptr; // width x height RGB565 values, rows pitch bytes apart; write them
                                // only through SysSurfaceRow and the functions below
    bool hasColorKey = false;
    uint16_t colorKey = 0; // source pixels of this value are not drawn
    // What each 32 x 32 block holds of the colour key (none, only it, some), for the keyed blits:
    // learnt at the first keyed blit from the surface, forgotten whenever a row is handed out for
    // writing.
    uint8_t* blockKinds = nullptr;
    bool blockKindsKnown = false;
    uint16_t blockKindsKey = 0;
};

// RGB565 of an 8-bit-per-channel colour, dropping the low bits.
inline uint16_t SysRgb565(int r, int g, int b) {
    return uint16_t(((r & 0xFF) >> 3) << 11 | ((g & 0xFF) >> 2) << 5 | ((b & 0xFF) >> 3));
}

SysSurface* SysCreateSurface(int width, int height); // cleared to 0; nullptr for a bad size
// The same with the pixels left as they are, for a caller that writes every one of them.
SysSurface* SysCreateSurfaceForOverwrite(int width, int height);
void SysFreeSurface(SysSurface* surface);
// Row y, to write to (the keyed blits look at the surface's blocks again), or to read.
inline uint16_t* SysSurfaceRow(SysSurface* s, int y) {
    s->blockKindsKnown = false;
    return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}
inline const uint16_t* SysSurfaceRow(const SysSurface* s, int y) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(s->pixels) +
                                             std::ptrdiff_t(y) * s->pitch);
}

// Fills the rectangle (clipped to the surface) with the value.
void SysFillRect(SysSurface* dst, const SysRect& rect, uint16_t value);

// Copies src's rectangle to dst at (x, y), skipping the source colour key when useColorKey.
// Refuses (returns false, draws nothing) when the source rectangle is empty or not wholly inside
// the source, or the destination rectangle is not wholly inside dst.
bool SysBlit(SysSurface* dst, int x, int y, SysSurface* src, const SysRect& srcRect, bool useColorKey);
