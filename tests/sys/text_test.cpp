// Text and lines drawn into RGB565 surfaces.
#include <gtest/gtest.h>

#include <climits>

#include "sys/record.h"
#include "sys/text.h"
#include "sys/window.h"

namespace {

// FindInk takes any pixel of this value as untouched, so a test that measures ink must draw in
// another colour.
constexpr uint16_t kBackground = 0x0011; // anything the drawing must leave alone

// Owns its surface from construction to destruction, so pass it by reference. FindInk scans
// exactly 640 x 480 pixels and relies on this size.
struct Surface {
    Surface() : s(SysCreateSurface(640, 480)) { SysFillRect(s, {0, 0, 640, 480}, kBackground); }
    ~Surface() { SysFreeSurface(s); }
    uint16_t At(int x, int y) const { return SysSurfaceRow(s, y)[x]; }
    SysSurface* s;
};

// The bounding box of the pixels that differ from the background; right and bottom exclusive.
struct Ink {
    // Starts inside out, so the first ink pixel sets all four sides through min and max. With no
    // ink it stays that way and its width and height mean nothing.
    SysRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    int count = 0;
    // Counts exact matches only; a blended edge pixel adds to count but not to this.
    int ofColour = 0;
};
Ink FindInk(const Surface& surface, uint16_t colour) {
    Ink ink;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const uint16_t p = surface.At(x, y);
            if (p == kBackground) continue;
            ++ink.count;
            ink.ofColour += p == colour;
            // The + 1 makes the far sides exclusive: a lone pixel at (3, 4) gives {3, 4, 4, 5}.
            ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y), std::max(ink.box.right, x + 1),
                       std::max(ink.box.bottom, y + 1)};
        }
    return ink;
}

// The width limits written as 7 * 20 in the tests depend on this number of characters.
const char* const kJapanese = "あいうえお漢字"; // seven full-width characters

} // namespace

TEST(Text, JapaneseTextFillsItsCellFromTheTopLeft) {
    Surface surface;
    SysDrawText(surface.s, kJapanese, 20, 100, 50, 200, 100, 50);
    const Ink ink = FindInk(surface, SysRgb565(200, 100, 50));
    // Full-width characters advance one em, which is the cell height in this face: about 7 x 20 pixels.
    EXPECT_GE(ink.box.left, 100);
    EXPECT_GE(ink.box.top, 50);
    EXPECT_LE(ink.box.bottom, 70);
    EXPECT_LE(ink.box.right, 100 + 7 * 20 + 2);
    EXPECT_GE(ink.box.right - ink.box.left, 7 * 20 - 8);
    EXPECT_GE(ink.box.bottom - ink.box.top, 15);
    EXPECT_GT(ink.ofColour, 100);              // bold strokes have solid cores
    // The limit is 2100 of the 2800 pixels in seven 20 x 20 cells; solid blocks instead of glyphs
    // would exceed it.
    EXPECT_LT(ink.count, 7 * 20 * 20 * 3 / 4); // the background shows between the strokes
}

TEST(Text, DoubleTheHeightIsAboutTwiceAsLarge) {
    Surface small, large;
    SysDrawText(small.s, kJapanese, 20, 0, 0, 255, 255, 255);
    SysDrawText(large.s, kJapanese, 40, 0, 0, 255, 255, 255);
    const Ink a = FindInk(small, 0xFFFF), b = FindInk(large, 0xFFFF);
    // The cast keeps the fraction: in whole numbers 35 / 19 would be 1, not about 1.84.
    const double tall = double(b.box.bottom - b.box.top) / (a.box.bottom - a.box.top);
    const double wide = double(b.box.right - b.box.left) / (a.box.right - a.box.left);
    EXPECT_NEAR(tall, 2.0, 0.2);
    EXPECT_NEAR(wide, 2.0, 0.2);
    EXPECT_LE(b.box.bottom, 40);
}

TEST(Text, ACachedStringTakesTheColourOfEachDraw) {
    Surface first, again, red;
    SysDrawText(first.s, "HP 100", 16, 10, 10, 255, 255, 255);
    SysDrawText(again.s, "HP 100", 16, 10, 10, 255, 255, 255);
    // Same string and height as before, so only the colour differs; a cached picture that kept its
    // first colour would come out white here.
    SysDrawText(red.s, "HP 100", 16, 10, 10, 255, 0, 0);
    const Ink white = FindInk(first, 0xFFFF), redInk = FindInk(red, 0xF800);
    EXPECT_GT(white.ofColour, 20);
    // ASSERT stops at the first differing pixel instead of reporting up to 307200 of them.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(first.At(x, y), again.At(x, y)) << x << "," << y;
    EXPECT_EQ(redInk.ofColour, white.ofColour);
    EXPECT_EQ(FindInk(red, 0xFFFF).ofColour, 0);
}

TEST(Text, TextIsClippedToTheSurface) {
    Surface surface;
    // Seven characters of about 40 pixels span roughly x -60 to 220, so the left and top borders
    // both cut through glyphs.
    SysDrawText(surface.s, kJapanese, 40, -60, -15, 255, 255, 255);
    SysDrawText(surface.s, kJapanese, 40, 600, 460, 255, 255, 255);
    // At this x, adding the text's width in int would overflow.
    SysDrawText(surface.s, kJapanese, 40, INT_MAX, INT_MIN, 255, 255, 255);
    const Ink ink = FindInk(surface, 0xFFFF);
    EXPECT_EQ(ink.box.left, 0);
    EXPECT_EQ(ink.box.top, 0);
    EXPECT_GT(ink.box.right, 630); // glyph edges reach the right and bottom borders
    EXPECT_GT(ink.box.bottom, 470);
}

TEST(Text, DrawsIntoTheBackBufferAreRecorded) {
    ASSERT_TRUE(SysCreateWindow("test"));
    ASSERT_TRUE(SysCreateRenderer());
    Surface other;
    g_sysRecord.enabled = true;
    SysDrawText(SysBackBuffer(), "NOW LOADING...", 20, 470, 450, 255, 255, 255);
    SysDrawText(other.s, "elsewhere", 20, 0, 0, 255, 255, 255);
    SysDrawLine(SysBackBuffer(), 1, 2, 3, 4, 2, 0x07E0);
    SysDrawLine(other.s, 1, 2, 3, 4, 2, 0x07E0);
    // Two texts were drawn but only the back buffer's counts. ASSERT, because the next line reads
    // element 0.
    ASSERT_EQ(g_sysRecord.texts.size(), 1u);
    const SysTextRecord& t = g_sysRecord.texts[0];
    EXPECT_EQ(t.text, "NOW LOADING...");
    EXPECT_EQ(t.height, 20);
    EXPECT_EQ(t.x, 470);
    EXPECT_EQ(t.y, 450);
    EXPECT_EQ(t.r + t.g + t.b, 3 * 255);
    ASSERT_EQ(g_sysRecord.lines.size(), 1u);
    const SysLineRecord& l = g_sysRecord.lines[0];
    EXPECT_EQ(l.x0, 1);
    EXPECT_EQ(l.y0, 2);
    EXPECT_EQ(l.x1, 3);
    EXPECT_EQ(l.y1, 4);
    EXPECT_EQ(l.width, 2);
    EXPECT_EQ(l.value, 0x07E0);
    SysDestroyWindow();
}

// The end is left out by direction, not by coordinate: from x 20 to 17 the pixels are 20, 19 and
// 18, and a line of no length draws nothing.
TEST(Line, ThinLinesLeaveOutTheEndPoint) {
    struct Case {
        int x0, y0, x1, y1, width;
        std::vector<std::pair<int, int>> drawn;
    } cases[] = {
        {10,
         10,
         20,
         10,
         1,
         {{10, 10},
          {11, 10},
          {12, 10},
          {13, 10},
          {14, 10},
          {15, 10},
          {16, 10},
          {17, 10},
          {18, 10},
          {19, 10}}},
        {20, 10, 17, 10, 1, {{20, 10}, {19, 10}, {18, 10}}},
        {5, 5, 5, 8, 0, {{5, 5}, {5, 6}, {5, 7}}}, // pen width 0 draws one pixel wide
        {0, 0, 4, 4, 1, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {7, 7, 7, 7, 1, {}},
    };
    for (const Case& c : cases) {
        Surface surface;
        SysDrawLine(surface.s, c.x0, c.y0, c.x1, c.y1, c.width, 0xFFFF);
        for (const auto& [x, y] : c.drawn) EXPECT_EQ(surface.At(x, y), 0xFFFF) << x << "," << y;
        // The listed pixels are distinct and were all found above, so an equal count proves that
        // nothing else was drawn.
        EXPECT_EQ(FindInk(surface, 0xFFFF).count, int(c.drawn.size())) << c.x0 << "," << c.y0;
    }
}

TEST(Line, WidePensCoverTheirWidthAcrossTheLine) {
    Surface surface;
    // Width 3 centred on row 100 covers rows 99 to 101.
    SysDrawLine(surface.s, 100, 100, 200, 100, 3, 0xFFFF);
    for (int y = 99; y <= 101; ++y) EXPECT_EQ(surface.At(150, y), 0xFFFF) << y;
    EXPECT_EQ(surface.At(150, 98), kBackground);
    EXPECT_EQ(surface.At(150, 102), kBackground);
    EXPECT_EQ(surface.At(205, 100), kBackground);
}

TEST(Line, LinesAreClippedToTheSurface) {
    Surface surface;
    SysDrawLine(surface.s, -100, 10, 100, 10, 1, 0xFFFF);
    // INT_MAX - INT_MIN does not fit an int, so this line tests the slope arithmetic as well as
    // the clipping.
    SysDrawLine(surface.s, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 5, 0xFFFF);
    SysDrawLine(surface.s, 639, 479, 700, 479, 300, 0xFFFF);
    SysDrawLine(surface.s, INT_MIN, 200, INT_MAX, 200, INT_MAX, 0xFFFF);
    EXPECT_EQ(surface.At(0, 10), 0xFFFF);
    EXPECT_EQ(surface.At(99, 10), 0xFFFF);
    // The first line ends at x 100, so clipping its start must not shift the end that is left out.
    EXPECT_EQ(surface.At(100, 10), kBackground);
    EXPECT_EQ(surface.At(639, 479), 0xFFFF);
}
