// The BMP reader: every depth and header kind, both row orders, and malformed files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/bmp_writer.h"
#include "support/harness.h"
#include "sys/bitmap.h"
#include "sys/files.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& v, uint32_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
void Put32(Bytes& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

struct BmpLayout {
    int infoSize = 40; // 12, 40, 108 or 124
    int width = 3;
    int height = 2; // negative: top-down
    int bpp = 8;
    uint32_t compression = 0;
    std::vector<uint32_t> palette = {}; // 0xRRGGBB
    std::vector<uint32_t> masks = {};   // red, green, blue
    std::vector<Bytes> rows = {};       // top row first, unpadded; or, with `data`, ignored
    Bytes data = {};                    // pixel bytes as stored (run-length data)
};

// Lays out the file as a writer would: headers, masks, palette, then rows padded to 4 bytes in file order.
Bytes MakeBmp(const BmpLayout& s) {
    Bytes pixels = s.data;
    if (pixels.empty()) {
        const int count = int(s.rows.size());
        for (int i = 0; i < count; ++i) {
            const Bytes& row = s.rows[size_t(s.height > 0 ? count - 1 - i : i)];
            pixels.insert(pixels.end(), row.begin(), row.end());
            while (pixels.size() % 4) pixels.push_back(0);
        }
    }
    const bool core = s.infoSize == 12;
    const bool masksAfter = s.infoSize == 40 && !s.masks.empty();
    const uint32_t offset =
        uint32_t(14 + s.infoSize + (masksAfter ? 12 : 0) + s.palette.size() * (core ? 3 : 4));
    Bytes v = {'B', 'M'};
    Put32(v, offset + uint32_t(pixels.size()));
    Put32(v, 0);
    Put32(v, offset);
    Put32(v, uint32_t(s.infoSize));
    if (core) {
        Put16(v, uint32_t(s.width));
        Put16(v, uint32_t(s.height));
        Put16(v, 1);
        Put16(v, uint32_t(s.bpp));
    } else {
        Put32(v, uint32_t(s.width));
        Put32(v, uint32_t(s.height));
        Put16(v, 1);
        Put16(v, uint32_t(s.bpp));
        Put32(v, s.compression);
        Put32(v, uint32_t(pixels.size()));
        Put32(v, 2835);
        Put32(v, 2835);
        Put32(v, uint32_t(s.palette.size()));
        Put32(v, 0);
        for (uint32_t m : s.masks) Put32(v, m);
        while (v.size() < size_t(14 + s.infoSize)) v.push_back(0);
    }
    for (uint32_t c : s.palette) {
        v.push_back(uint8_t(c));
        v.push_back(uint8_t(c >> 8));
        v.push_back(uint8_t(c >> 16));
        if (!core) v.push_back(0);
    }
    v.insert(v.end(), pixels.begin(), pixels.end());
    return v;
}

// Decodes and returns the pixels top row first; empty when decoding fails.
std::vector<std::vector<uint16_t>> Decode(const Bytes& file) {
    std::vector<std::vector<uint16_t>> out;
    SysSurface* s = SysDecodeBitmap(file.data(), file.size());
    if (!s) return out;
    for (int y = 0; y < s->height; ++y) out.emplace_back(SysSurfaceRow(s, y), SysSurfaceRow(s, y) + s->width);
    SysFreeSurface(s);
    return out;
}

// The test picture: the colour key RGB(0, 0, 143), white, red and RGB(8, 8, 248).
const std::vector<uint32_t> kPalette = {0x00008F, 0xFFFFFF, 0xFF0000, 0x0808F8};
constexpr uint16_t K = 0x0011, W = 0xFFFF, R = 0xF800, C = 0x085F; // their RGB565 values
const std::vector<std::vector<uint16_t>> kPicture = {{K, W, R}, {C, K, W}};

Bytes Le16(std::initializer_list<uint16_t> values) {
    Bytes b;
    for (uint16_t x : values) Put16(b, x);
    return b;
}
Bytes Le32(std::initializer_list<uint32_t> values) {
    Bytes b;
    for (uint32_t x : values) Put32(b, x);
    return b;
}

} // namespace

TEST(Bitmap, EveryDepthGivesTheExpectedRgb565) {
    struct Case {
        const char* name;
        BmpLayout layout;
        std::vector<std::vector<uint16_t>> expected = kPicture;
    } cases[] = {
        {"1-bit",
         {.bpp = 1, .palette = {0x00008F, 0xFFFFFF}, .rows = {{0x60}, {0x80}}},
         {{K, W, W}, {W, K, K}}},
        {"4-bit", {.bpp = 4, .palette = kPalette, .rows = {{0x01, 0x20}, {0x30, 0x10}}}},
        {"8-bit", {.bpp = 8, .palette = kPalette, .rows = {{0, 1, 2}, {3, 0, 1}}}},
        {"8-bit top-down", {.height = -2, .bpp = 8, .palette = kPalette, .rows = {{0, 1, 2}, {3, 0, 1}}}},
        {"8-bit core header",
         {.infoSize = 12, .bpp = 8, .palette = kPalette, .rows = {{0, 1, 2}, {3, 0, 1}}}},
        {"16-bit 555", {.bpp = 16, .rows = {Le16({0x0011, 0x7FFF, 0x7C00}), Le16({0x043F, 0x0011, 0x7FFF})}}},
        {"16-bit 565 bit fields",
         {.bpp = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .rows = {Le16({K, W, R}), Le16({C, K, W})}}},
        {"24-bit",
         {.bpp = 24, .rows = {{143, 0, 0, 255, 255, 255, 0, 0, 255}, {248, 8, 8, 143, 0, 0, 255, 255, 255}}}},
        {"24-bit top-down",
         {.height = -2,
          .bpp = 24,
          .rows = {{143, 0, 0, 255, 255, 255, 0, 0, 255}, {248, 8, 8, 143, 0, 0, 255, 255, 255}}}},
        {"32-bit",
         {.bpp = 32, .rows = {Le32({0x00008F, 0xFFFFFF, 0xFF0000}), Le32({0x0808F8, 0x00008F, 0xFFFFFF})}}},
        {"32-bit bit fields, V4 header, red in the low byte",
         {.infoSize = 108,
          .bpp = 32,
          .compression = 3,
          .masks = {0x0000FF, 0x00FF00, 0xFF0000},
          .rows = {Le32({0x8F0000, 0xFFFFFF, 0x0000FF}), Le32({0xF80808, 0x8F0000, 0xFFFFFF})}}},
        {"32-bit bit fields, V5 header",
         {.infoSize = 124,
          .bpp = 32,
          .compression = 3,
          .masks = {0xFF0000, 0x00FF00, 0x0000FF},
          .rows = {Le32({0x00008F, 0xFFFFFF, 0xFF0000}), Le32({0x0808F8, 0x00008F, 0xFFFFFF})}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(MakeBmp(c.layout)), c.expected) << c.name;
}

TEST(Bitmap, SixteenBitChannelsWidenToTheNearestEightBitValue) {
    // A 5-bit channel v becomes v x 255 / 31 rounded, and RGB565 then keeps its top 5 or 6 bits.
    // Green 16 is 131.6 -> 132 -> 33 and green 17 is 139.8 -> 140 -> 35 in the 6-bit green; red and
    // blue 17 are 140 -> 17. The pixels: green 16, green 17, all three 17, white.
    const Bytes row = Le16({16 << 5, 17 << 5, 17 << 10 | 17 << 5 | 17, 0x7FFF});
    const Bytes rowWithAlpha =
        Le16({0x8000 | 16 << 5, 0x8000 | 17 << 5, 0x8000 | 17 << 10 | 17 << 5 | 17, 0xFFFF});
    const std::vector<std::vector<uint16_t>> expected = {{33 << 5, 35 << 5, 17 << 11 | 35 << 5 | 17, 0xFFFF}};
    const std::vector<uint32_t> rgb555 = {0x7C00, 0x03E0, 0x001F};
    struct Case {
        const char* name;
        BmpLayout layout;
    } cases[] = {
        {"RGB555 without masks", {.width = 4, .height = 1, .bpp = 16, .rows = {row}}},
        {"RGB555 masks after an info header",
         {.width = 4, .height = 1, .bpp = 16, .compression = 3, .masks = rgb555, .rows = {row}}},
        // As image editors write them: a V5 header, with the alpha bit's mask for ARGB1555.
        {"RGB555 in a V5 header",
         {.infoSize = 124,
          .width = 4,
          .height = 1,
          .bpp = 16,
          .compression = 3,
          .masks = rgb555,
          .rows = {row}}},
        {"ARGB1555 in a V5 header",
         {.infoSize = 124,
          .width = 4,
          .height = 1,
          .bpp = 16,
          .compression = 3,
          .masks = {0x7C00, 0x03E0, 0x001F, 0x8000},
          .rows = {rowWithAlpha}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(MakeBmp(c.layout)), expected) << c.name;
}

TEST(Bitmap, PicturesAboveSixteenMillionPixelsAreRefused) {
    // The limit is 16 x 1024 x 1024 = 16777216 pixels; run-length files declare any size in a few bytes.
    struct Case {
        int width, height;
        bool readable;
    } cases[] = {
        {4096, 4096, true},  {16384, 1024, true}, {1024, 16384, true},
        {4096, 4097, false}, {4097, 4096, false}, {16384, 1025, false},
    };
    for (const Case& c : cases) {
        BmpLayout s{.width = c.width, .height = c.height, .bpp = 8, .compression = 1, .palette = kPalette};
        s.data = {0, 1};
        const Bytes file = MakeBmp(s);
        SysSurface* picture = SysDecodeBitmap(file.data(), file.size());
        EXPECT_EQ(picture != nullptr, c.readable) << c.width << " x " << c.height;
        SysFreeSurface(picture);
    }
}

TEST(Bitmap, RunLengthDataWithRunsLiteralsAndSkips) {
    // Bottom-up, 4 x 3: "run of 3, run of 1, end of line", "3 literals (padded), end of line",
    // "skip 2 right, run of 2, end of picture". Skipped pixels take palette entry 0.
    BmpLayout rle8{.width = 4, .height = 3, .bpp = 8, .compression = 1, .palette = kPalette};
    rle8.data = {3, 2, 1, 1, 0, 0, 0, 3, 3, 1, 3, 0, 0, 0, 0, 2, 2, 0, 2, 1, 0, 1};
    const std::vector<std::vector<uint16_t>> expected8 = {{K, K, W, W}, {C, W, C, K}, {R, R, R, W}};
    EXPECT_EQ(Decode(MakeBmp(rle8)), expected8);

    // 6 x 1: a run of 3 alternating nibbles 1, 2, 1, then 3 literal nibbles 3, 0, 1, then the end.
    BmpLayout rle4{.width = 6, .height = 1, .bpp = 4, .compression = 2, .palette = kPalette};
    rle4.data = {3, 0x12, 0, 3, 0x30, 0x10, 0, 1};
    const std::vector<std::vector<uint16_t>> expected4 = {{W, R, W, C, K, W}};
    EXPECT_EQ(Decode(MakeBmp(rle4)), expected4);
}

TEST(Bitmap, RunLengthSkipsAreEntryZeroEvenWhereAPictureWasBefore) {
    // Skipped pixels are entry 0 (black here) although the memory the picture lands in may just
    // have held another picture of the same size.
    const int width = 64, height = 32;
    const Bytes white = harness::MakeBmp24(width, height, [](int, int) {
        return harness::Rgb{255, 255, 255};
    });
    for (int round = 0; round < 3; ++round) {
        SysFreeSurface(SysDecodeBitmap(white.data(), white.size()));
        BmpLayout rle{.width = width, .height = height, .bpp = 8, .compression = 1, .palette = {0, 0xFFFFFF}};
        rle.data = {2, 1, 0, 2, 10, 5, 0, 1}; // two white pixels, skip 10 right and 5 rows, the end
        const std::vector<std::vector<uint16_t>> pixels = Decode(MakeBmp(rle));
        ASSERT_EQ(pixels.size(), size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(pixels[size_t(y)][size_t(x)], y == height - 1 && x < 2 ? W : 0) << x << "," << y;
    }
}

TEST(Bitmap, TwentyFourBitRowsOfEveryWidthConvertEachPixel) {
    // Rows are converted many pixels at a time; widths around every block size, and every byte
    // value in every channel, give what one pixel at a time gives.
    for (int width = 1; width <= 70; ++width) {
        auto colour = [width](int x, int y) {
            const int i = (y * width + x) * 3;
            return harness::Rgb{uint8_t(i * 7), uint8_t(i * 13 + 1), uint8_t(i * 29 + 2)};
        };
        const std::vector<std::vector<uint16_t>> pixels = Decode(harness::MakeBmp24(width, 5, colour));
        ASSERT_EQ(pixels.size(), 5u) << width;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < width; ++x) {
                const harness::Rgb c = colour(x, y);
                ASSERT_EQ(pixels[size_t(y)][size_t(x)], SysRgb565(c.r, c.g, c.b))
                    << width << ": " << x << "," << y;
            }
    }
}

TEST(Bitmap, LoadsFilesAtFullWidth) {
    const std::string folder = harness::TempFolder("bitmap_load");
    auto colour = [](int x, int y) { return harness::Rgb{uint8_t(x), uint8_t(y), 143}; };
    ASSERT_TRUE(harness::WriteFile(folder + "Wide.bmp", harness::MakeBmp24(800, 600, colour)));
    SysSurface* s = SysLoadBitmap(folder + "WIDE.BMP"); // the game's paths ignore letter case
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 800); // cropping to the screen is the caller's
    EXPECT_EQ(s->height, 600);
    EXPECT_EQ(SysSurfaceRow(s, 599)[799], SysRgb565(799 & 0xFF, 599 & 0xFF, 143));
    EXPECT_EQ(SysSurfaceRow(s, 0)[0], 0x0011);
    SysFreeSurface(s);
    EXPECT_EQ(SysLoadBitmap(folder + "missing.bmp"), nullptr);
}

TEST(Bitmap, MalformedFilesAreRefused) {
    const BmpLayout good{.bpp = 8, .palette = kPalette, .rows = {{0, 1, 2}, {3, 0, 1}}};
    const Bytes file = MakeBmp(good);
    ASSERT_FALSE(Decode(file).empty());
    struct Patch {
        size_t at;
        int bytes;
        uint32_t value;
    };
    auto patched = [](Bytes b, std::initializer_list<Patch> patches) {
        for (const Patch& p : patches)
            for (int i = 0; i < p.bytes; ++i) b[p.at + size_t(i)] = uint8_t(p.value >> (8 * i));
        return b;
    };
    // Run-length files hold a picture of any size in a few bytes: only the size check refuses them.
    auto runLength = [](int width, int height, Bytes data) {
        BmpLayout s{.width = width, .height = height, .bpp = 8, .compression = 1, .palette = kPalette};
        s.data = std::move(data);
        return MakeBmp(s);
    };
    ASSERT_NE(Decode(runLength(4096, 4096, {0, 1})).size(), 0u);

    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", Bytes(file.begin(), file.begin() + 20)},
        {"last row cut short", Bytes(file.begin(), file.end() - 5)},
        {"not BM", patched(file, {{0, 2, 0x5842}})},
        {"unknown header size", patched(file, {{14, 4, 41}})},
        {"bit depth 7", patched(file, {{28, 2, 7}})},
        {"run-length 8 with 24 bits", patched(file, {{28, 2, 24}, {30, 4, 1}})},
        {"bit fields with 8 bits", patched(file, {{30, 4, 3}})},
        {"compressed as PNG", patched(file, {{30, 4, 5}})},
        {"pixel offset past the end", patched(file, {{10, 4, uint32_t(file.size()) + 1}})},
        {"pixel offset inside the header", patched(file, {{10, 4, 20}})},
        {"width 0", patched(file, {{18, 4, 0}})},
        {"height 0", patched(file, {{22, 4, 0}})},
        {"negative width", patched(file, {{18, 4, uint32_t(-3)}})},
        {"most negative height", patched(file, {{22, 4, 0x80000000u}})},
        {"10000 x 10000", runLength(10000, 10000, {0, 1})},
        {"8192 x 8193", runLength(8192, 8193, {0, 1})},
        {"width 16385", runLength(16385, 1, {0, 1})},
        {"run-length data running out", runLength(4, 3, {3, 2, 1, 1, 0, 0, 4, 1})},
        {"run-length literal cut short", runLength(4, 1, {0, 8, 1, 2})},
        {"run-length delta cut short", runLength(4, 2, {0, 2, 1})},
    };
    for (const Case& c : cases) {
        SysSurface* s = SysDecodeBitmap(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(s, nullptr) << c.name;
        SysFreeSurface(s);
    }
}
