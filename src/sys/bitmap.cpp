// BMP reader: palettised (1/4/8 bits, RLE4, RLE8), 16-bit (555 or bit fields), 24- and 32-bit files,
// bottom-up or top-down, with the OS/2 core header or any Windows info header. Every size, offset and
// run is checked against the bytes present: malformed input gives nullptr, never a read out of bounds.
#include "sys/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sys/files.h"

namespace {

constexpr int64_t kMaxSide = 16384;                // the surfaces' own limit
constexpr int64_t kMaxPixels = 16LL * 1024 * 1024; // 4096 x 4096, far above the game's sheets
constexpr size_t kMaxFileBytes = 320u << 20;       // above the largest picture the limits allow

constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

uint16_t Read16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t Read32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// One colour channel of a 16- or 32-bit pixel, given by its bit mask.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0; // mask >> shift
};

Channel MakeChannel(uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (!mask) return c;
    while (!((mask >> c.shift) & 1)) ++c.shift;
    c.max = mask >> c.shift;
    return c;
}

// The channel scaled to 0..255, rounded to the nearest value (5-bit 17 is 140, not 139).
int Expand(const Channel& c, uint32_t pixel) {
    if (!c.max) return 0;
    return int((uint64_t((pixel & c.mask) >> c.shift) * 255 + c.max / 2) / c.max);
}

struct Header {
    int64_t width = 0;
    int64_t rows = 0;
    bool topDown = false;
    int bpp = 0;
    uint32_t compression = kRgb;
    uint32_t colorsUsed = 0;
    size_t paletteStart = 0;
    size_t paletteEntry = 4; // bytes per palette entry: 3 in core headers
    uint32_t masks[3] = {0, 0, 0};
};

const char* ReadHeader(const uint8_t* data, size_t size, Header* h) {
    if (size < 2 || data[0] != 'B' || data[1] != 'M') return "not a BMP file";
    if (size < 18) return "truncated header";
    const uint32_t infoSize = Read32(data + 14);
    if (infoSize == 12) {
        if (size < 26) return "truncated header";
        h->width = Read16(data + 18);
        h->rows = Read16(data + 20);
        h->bpp = Read16(data + 24);
        h->paletteStart = 26;
        h->paletteEntry = 3;
        if (h->bpp != 1 && h->bpp != 4 && h->bpp != 8 && h->bpp != 24) return "unsupported bit depth";
    } else if (infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 || infoSize == 124) {
        if (size < 14 + size_t(infoSize)) return "truncated header";
        h->width = int32_t(Read32(data + 18));
        const int64_t height = int32_t(Read32(data + 22));
        h->topDown = height < 0;
        h->rows = std::llabs(height);
        h->bpp = Read16(data + 28);
        h->compression = Read32(data + 30);
        h->colorsUsed = Read32(data + 46);
        h->paletteStart = 14 + size_t(infoSize);
        if (h->compression == kBitFields) {
            // Masks follow a plain info header; the later headers hold them.
            if (infoSize == 40) {
                if (size < 54 + 12) return "truncated header";
                h->paletteStart += 12;
            }
            for (int i = 0; i < 3; ++i) h->masks[i] = Read32(data + 54 + 4 * i);
        }
        const int bpp = h->bpp;
        const bool ok = (h->compression == kRgb &&
                         (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32)) ||
                        (h->compression == kRle8 && bpp == 8) || (h->compression == kRle4 && bpp == 4) ||
                        (h->compression == kBitFields && (bpp == 16 || bpp == 32));
        if (!ok) return "unsupported bit depth or compression";
    } else {
        return "unknown header size";
    }
    if (h->width < 1 || h->rows < 1) return "empty picture";
    if (h->width > kMaxSide || h->rows > kMaxSide || h->width * h->rows > kMaxPixels)
        return "picture too large";
    if (h->compression == kRgb && h->bpp == 16) {
        h->masks[0] = 0x7C00, h->masks[1] = 0x03E0, h->masks[2] = 0x001F;
    } else if (h->compression == kRgb && h->bpp == 32) {
        h->masks[0] = 0xFF0000, h->masks[1] = 0xFF00, h->masks[2] = 0xFF;
    }
    return nullptr;
}

// Run-length data: pixels left out by end-of-line, delta or an early end keep palette entry 0, as in the
// uncompressed picture whose bits are zero. A stream that ends before the picture is complete and before
// its end marker is a truncated file. Without a surface the stream is only walked: a few bytes can
// declare a large canvas, so a truncated stream is found before the canvas is allocated.
bool DecodeRle(const uint8_t* p, size_t avail, const Header& h, const uint16_t* palette, SysSurface* s) {
    const bool four = h.compression == kRle4;
    if (s) { // every pixel starts as entry 0
        uint16_t* const first = SysSurfaceRow(s, 0);
        std::fill_n(first, h.width, palette[0]);
        for (int64_t y = 1; y < h.rows; ++y)
            std::memcpy(SysSurfaceRow(s, int(y)), first, size_t(h.width) * 2);
    }
    size_t pos = 0;
    int64_t x = 0, r = 0; // r counts rows in file order
    auto rowFor = [&](int64_t fileRow) {
        return SysSurfaceRow(s, int(h.topDown ? fileRow : h.rows - 1 - fileRow));
    };
    while (r < h.rows) {
        if (avail - pos < 2) return false;
        const uint8_t n = p[pos], v = p[pos + 1];
        pos += 2;
        if (n > 0) { // a run of n pixels
            if (s) {
                uint16_t* const row = rowFor(r);
                const int64_t count = std::min<int64_t>(n, std::max<int64_t>(0, h.width - x));
                for (int64_t i = 0; i < count; ++i)
                    row[x + i] = palette[four ? ((i & 1) ? v & 15 : v >> 4) : v];
            }
            x += n;
        } else if (v == 0) { // end of line
            x = 0;
            ++r;
        } else if (v == 1) { // end of picture
            return true;
        } else if (v == 2) { // skip right and on by rows
            if (avail - pos < 2) return false;
            x += p[pos];
            r += p[pos + 1];
            pos += 2;
        } else { // v literal pixels, padded to a 16-bit boundary
            const size_t bytes = four ? (size_t(v) + 1) / 2 : v;
            if (avail - pos < bytes) return false;
            if (s) {
                uint16_t* const row = rowFor(r);
                const int64_t count = std::min<int64_t>(v, std::max<int64_t>(0, h.width - x));
                for (int64_t i = 0; i < count; ++i) {
                    const uint8_t b = p[pos + size_t(four ? i / 2 : i)];
                    row[x + i] = palette[four ? ((i & 1) ? b & 15 : b >> 4) : b];
                }
            }
            x += v;
            pos += bytes;
            if ((bytes & 1) && pos < avail) ++pos;
        }
    }
    return true;
}

// Blue, green and red bytes to RGB565: a loop the compiler vectorises where the processor can
// shuffle bytes, picked at load time.
__attribute__((target_clones("avx2", "default"))) void DecodeRow24(const uint8_t* __restrict src,
                                                                   uint16_t* __restrict row, int width) {
    for (int x = 0; x < width; ++x) row[x] = SysRgb565(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
}

void DecodeRows(const uint8_t* p, int64_t stride, const Header& h, const uint16_t* palette, SysSurface* s) {
    const Channel red = MakeChannel(h.masks[0]), green = MakeChannel(h.masks[1]),
                  blue = MakeChannel(h.masks[2]);
    const int w = int(h.width);
    for (int64_t r = 0; r < h.rows; ++r) {
        const uint8_t* src = p + r * stride;
        uint16_t* row = SysSurfaceRow(s, int(h.topDown ? r : h.rows - 1 - r));
        switch (h.bpp) {
        case 1:
            for (int x = 0; x < w; ++x) row[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
            break;
        case 4:
            for (int x = 0; x < w; ++x) row[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
            break;
        case 8:
            for (int x = 0; x < w; ++x) row[x] = palette[src[x]];
            break;
        case 24: DecodeRow24(src, row, w); break;
        case 16:
            for (int x = 0; x < w; ++x) {
                const uint32_t v = Read16(src + 2 * x);
                row[x] = SysRgb565(Expand(red, v), Expand(green, v), Expand(blue, v));
            }
            break;
        default: // 32
            for (int x = 0; x < w; ++x) {
                const uint32_t v = Read32(src + 4 * x);
                row[x] = SysRgb565(Expand(red, v), Expand(green, v), Expand(blue, v));
            }
            break;
        }
    }
}

// Decodes the bytes, or gives the reason they are not a readable bitmap.
SysSurface* Decode(const uint8_t* data, size_t size, const char** why) {
    Header h;
    if (!data) size = 0;
    if ((*why = ReadHeader(data, size, &h))) return nullptr;
    const size_t offset = Read32(data + 10);
    if (offset < h.paletteStart || offset > size) {
        *why = "pixel data offset out of range";
        return nullptr;
    }

    uint16_t palette[256] = {};
    if (h.bpp <= 8) {
        // Entries beyond the table, or beyond the bytes before the pixels, are black.
        size_t count = size_t(1) << h.bpp;
        if (h.colorsUsed && h.colorsUsed < count) count = h.colorsUsed;
        count = std::min(count, (offset - h.paletteStart) / h.paletteEntry);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* e = data + h.paletteStart + i * h.paletteEntry;
            palette[i] = SysRgb565(e[2], e[1], e[0]);
        }
    }

    const uint8_t* pixels = data + offset;
    const size_t avail = size - offset;
    const int64_t stride = (h.width * h.bpp + 31) / 32 * 4;
    // Data too short for the declared picture is refused before the picture is allocated.
    const bool runLength = h.compression == kRle8 || h.compression == kRle4;
    if (runLength) {
        if (!DecodeRle(pixels, avail, h, palette, nullptr)) {
            *why = "truncated run-length data";
            return nullptr;
        }
    } else {
        // The last row may lack its padding.
        const int64_t need = stride * (h.rows - 1) + (h.width * h.bpp + 7) / 8;
        if (need > int64_t(avail)) {
            *why = "truncated pixel data";
            return nullptr;
        }
    }
    SysSurface* s = SysCreateSurfaceForOverwrite(int(h.width), int(h.rows));
    if (!s) {
        *why = "out of memory";
        return nullptr;
    }
    if (runLength) {
        DecodeRle(pixels, avail, h, palette, s); // walked whole above
    } else {
        DecodeRows(pixels, stride, h, palette, s);
    }
    return s;
}

} // namespace

SysSurface* SysDecodeBitmap(const uint8_t* data, size_t size) {
    const char* why = nullptr;
    return Decode(data, size, &why);
}

SysSurface* SysLoadBitmap(const std::string& path, std::string* problem) {
    std::FILE* f = SysOpenFile(path, "rb");
    if (!f) {
        if (problem) *problem = "can't be opened";
        return nullptr;
    }
    SysFileBytes bytes;
    const char* why = SysReadWholeFile(f, &bytes, kMaxFileBytes);
    std::fclose(f);
    SysSurface* s = why ? nullptr : Decode(bytes.data.get(), bytes.size, &why);
    if (!s && problem) *problem = std::string("can't be read: ") + why;
    return s;
}
