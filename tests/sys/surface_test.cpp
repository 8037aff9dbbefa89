// Blits between surfaces: plain and colour-keyed copies of every width and alignment, checked pixel
// for pixel against the plain rule (a source pixel of the key value leaves the target pixel as it
// was, every other source pixel replaces it), and the rectangles the blit refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sys/keyed_rows.h"
#include "sys/surface.h"

namespace {

constexpr uint16_t KEY = 0x0011; // RGB(0, 0, 143)

// How the key pixels of a source are laid out: none, all, runs of several lengths, lone pixels,
// scattered as by a generator, scattered over the odd rows only (a rectangle from an even row
// starts with opaque rows and meets key pixels further down), or by blocks of 32 x 32 pixels from
// the top-left, each wholly opaque, wholly the key or scattered (as the blocks of a chip set).
enum class KeyPattern { NONE, ALL, RUNS, ALTERNATE, SCATTERED, ODD_ROWS, BY_BLOCK };

struct Surface {
    SysSurface* s;
    Surface(int w, int h) : s(SysCreateSurface(w, h)) {}
    ~Surface() { SysFreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    uint16_t& At(int x, int y) { return SysSurfaceRow(s, y)[x]; }
    // Reads without handing out the row for writing.
    uint16_t Value(int x, int y) const { return SysSurfaceRow(static_cast<const SysSurface*>(s), y)[x]; }
};

void Paint(Surface& picture, KeyPattern pattern, uint32_t seed) {
    uint32_t r = seed;
    for (int y = 0; y < picture.s->height; ++y) {
        for (int x = 0; x < picture.s->width; ++x) {
            r = r * 214013 + 2531011;
            bool key = false;
            switch (pattern) {
            case KeyPattern::NONE: break;
            case KeyPattern::ALL: key = true; break;
            case KeyPattern::RUNS: key = (x + y * 3) % (7 + y % 13) < 3 + y % 5; break;
            case KeyPattern::ALTERNATE: key = (x + y) % 2 == 0; break;
            case KeyPattern::SCATTERED: key = (r >> 16) % 3 == 0; break;
            case KeyPattern::ODD_ROWS: key = y % 2 == 1 && (r >> 16) % 3 == 0; break;
            case KeyPattern::BY_BLOCK: {
                const int block = (x / 32 * 7 + y / 32 * 5 + int(seed)) % 3;
                key = block == 1 || (block == 2 && (r >> 16) % 4 == 0);
                break;
            }
            }
            // A pixel that is not the key never takes its value, even where the pattern leaves it.
            const uint16_t value = uint16_t(r >> 12) == KEY ? 0x0012 : uint16_t(r >> 12);
            picture.At(x, y) = key ? KEY : value;
        }
    }
    picture.s->hasColorKey = true;
    picture.s->colorKey = KEY;
}

void PaintTarget(Surface& target) {
    for (int y = 0; y < target.s->height; ++y)
        for (int x = 0; x < target.s->width; ++x) target.At(x, y) = uint16_t(0x8000 | (x * 7 + y * 131));
}

// What the blit must leave: the target as it was, with the rectangle's pixels put at (x, y), but
// for those of the picture's key when keyed. The picture is only read, so what a blit learnt of it
// stays learnt.
std::vector<uint16_t> Expected(Surface& target, const Surface& picture, const SysRect& r, int x, int y,
                               bool keyed) {
    std::vector<uint16_t> out;
    for (int ty = 0; ty < target.s->height; ++ty) {
        for (int tx = 0; tx < target.s->width; ++tx) {
            uint16_t v = target.At(tx, ty);
            const int sx = r.left + tx - x, sy = r.top + ty - y;
            if (sx >= r.left && sx < r.right && sy >= r.top && sy < r.bottom) {
                const uint16_t p = picture.Value(sx, sy);
                if (!keyed || !picture.s->hasColorKey || p != picture.s->colorKey) v = p;
            }
            out.push_back(v);
        }
    }
    return out;
}

std::vector<uint16_t> Pixels(Surface& target) {
    std::vector<uint16_t> out;
    for (int ty = 0; ty < target.s->height; ++ty)
        for (int tx = 0; tx < target.s->width; ++tx) out.push_back(target.At(tx, ty));
    return out;
}

// The kinds of row copies this processor has, for SysBlit to draw with each in turn; it draws with
// the widest again when the test is over.
struct EachRowCopies {
    std::vector<SysKeyedRowsKind> kinds;
    EachRowCopies() {
        for (int kind = 0; kind < SYS_KEYED_ROWS_KINDS; ++kind)
            if (SysRowCopiesOf(SysKeyedRowsKind(kind)).keyed) kinds.push_back(SysKeyedRowsKind(kind));
    }
    ~EachRowCopies() { SysUseWidestRowCopies(); }
    EachRowCopies(const EachRowCopies&) = delete;
    EachRowCopies& operator=(const EachRowCopies&) = delete;
};

constexpr KeyPattern ALL_PATTERNS[] = {KeyPattern::NONE,      KeyPattern::ALL,       KeyPattern::RUNS,
                                       KeyPattern::ALTERNATE, KeyPattern::SCATTERED, KeyPattern::ODD_ROWS,
                                       KeyPattern::BY_BLOCK};

} // namespace

// Every width from 1 to 80 (past two vector widths and a tile), source and target column offsets
// within a cache line's worth of pixels and the picture's last pixels, several heights, each key
// layout, keyed and plain, with the row copies of every kind this processor has: every pixel of the
// target as the plain rule has it.
TEST(Blit, EveryWidthAndAlignmentDrawsExactlyTheNonKeyPixels) {
    const EachRowCopies each;
    ASSERT_FALSE(each.kinds.empty()); // the portable copies are always there
    Surface picture(128, 40);
    Surface target(104, 44);
    for (SysKeyedRowsKind kind : each.kinds) {
        ASSERT_TRUE(SysUseRowCopies(kind));
        for (KeyPattern pattern : ALL_PATTERNS) {
            Paint(picture, pattern, 7);
            for (bool keyed : {true, false}) {
                for (int width = 1; width <= 80; ++width) {
                    for (int offset = 0; offset <= 32; offset += width % 3 == 0 ? 1 : 4) {
                        const int height = 1 + (width + offset) % 37;
                        // The last offset puts the rectangle in the picture's bottom-right corner,
                        // where reading a pixel past it would leave the picture's memory.
                        const bool corner = offset == 32;
                        const int left = corner ? 128 - width : offset,
                                  top = corner ? 40 - height : width % 3;
                        const SysRect r{left, top, left + width, top + height};
                        const int x = (offset * 5 + width) % 24, y = (width + offset) % 8;
                        PaintTarget(target);
                        const std::vector<uint16_t> expected = Expected(target, picture, r, x, y, keyed);
                        ASSERT_TRUE(SysBlit(target.s, x, y, picture.s, r, keyed));
                        ASSERT_EQ(Pixels(target), expected)
                            << "kind " << kind << ", pattern " << int(pattern) << ", keyed " << keyed
                            << ", width " << width << ", offset " << offset;
                    }
                }
            }
        }
    }
}

// The tile-sized blit the drawing does most, at every target column of a cache line, with the row
// copies of every kind.
TEST(Blit, TileSizedKeyedBlitsAtEveryTargetColumn) {
    const EachRowCopies each;
    Surface picture(512, 64);
    Surface target(640, 80);
    for (SysKeyedRowsKind kind : each.kinds) {
        ASSERT_TRUE(SysUseRowCopies(kind));
        for (KeyPattern pattern : ALL_PATTERNS) {
            Paint(picture, pattern, 99);
            for (int x = 0; x < 40; ++x) {
                const SysRect r{32 * (x % 16), 32 * (x % 2), 32 * (x % 16) + 32, 32 * (x % 2) + 32};
                PaintTarget(target);
                const std::vector<uint16_t> expected = Expected(target, picture, r, x, 3 + x % 5, true);
                ASSERT_TRUE(SysBlit(target.s, x, 3 + x % 5, picture.s, r, true));
                ASSERT_EQ(Pixels(target), expected)
                    << "kind " << kind << ", pattern " << int(pattern) << " x " << x;
            }
        }
    }
}

// A fill, of whole rows or of part of them, clipped to the surface, sets exactly its pixels.
TEST(Fill, SetsExactlyTheRectangleClippedToTheSurface) {
    Surface target(40, 12);
    const struct {
        SysRect r;
        uint16_t value;
    } cases[] = {
        {{0, 0, 40, 12}, 0},   {{0, 3, 40, 7}, 0},      {{-5, 2, 45, 5}, 0}, {{0, 0, 39, 12}, 0},
        {{1, 0, 40, 12}, 0},   {{0, 4, 40, 9}, 0x1234}, {{7, 2, 19, 11}, 0}, {{-3, -3, 50, 50}, 0xFFFF},
        {{10, 10, 10, 12}, 0}, {{50, 0, 60, 12}, 0},
    };
    for (const auto& c : cases) {
        PaintTarget(target);
        std::vector<uint16_t> expected = Pixels(target);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 40; ++x)
                if (x >= c.r.left && x < c.r.right && y >= c.r.top && y < c.r.bottom)
                    expected[size_t(y * 40 + x)] = c.value;
        SysFillRect(target.s, c.r, c.value);
        EXPECT_EQ(Pixels(target), expected)
            << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
    }
}

// A keyed blit learns which blocks of a picture hold the key; whatever changes the picture after
// a draw, its rows written, a fill, a blit into it or another key value, the next draw shows the
// picture as it is now.
TEST(Blit, APictureChangedAfterADrawIsDrawnAsItIsNow) {
    const SysRect tile{32, 0, 64, 32};
    struct Change {
        const char* what;
        void (*change)(Surface& picture);
    } changes[] = {
        {"rows written", [](Surface& p) { Paint(p, KeyPattern::SCATTERED, 11); }},
        {"a fill of the key",
         [](Surface& p) {
             SysFillRect(p.s, SysRect{40, 3, 50, 20}, KEY);
         }},
        {"a fill of a colour",
         [](Surface& p) {
             SysFillRect(p.s, SysRect{0, 0, 128, 40}, 0x1234);
         }},
        {"a blit into it",
         [](Surface& p) {
             Surface other(128, 40);
             Paint(other, KeyPattern::RUNS, 5);
             other.s->hasColorKey = false;
             SysBlit(p.s, 0, 0, other.s, SysRect{0, 0, 128, 40}, false);
         }},
        {"another key value", [](Surface& p) { p.s->colorKey = p.Value(40, 7); }},
    };
    for (KeyPattern first : {KeyPattern::NONE, KeyPattern::ALL}) {
        for (const Change& c : changes) {
            SCOPED_TRACE(c.what);
            Surface picture(128, 40);
            Surface target(64, 48);
            Paint(picture, first, 3);
            PaintTarget(target);
            ASSERT_TRUE(SysBlit(target.s, 8, 4, picture.s, tile, true));
            c.change(picture);
            PaintTarget(target);
            const std::vector<uint16_t> expected = Expected(target, picture, tile, 8, 4, true);
            ASSERT_TRUE(SysBlit(target.s, 8, 4, picture.s, tile, true));
            EXPECT_EQ(Pixels(target), expected);
        }
    }
}

// A source without a colour key copies every pixel even when asked for the key.
TEST(Blit, APictureWithoutAKeyCopiesItsKeyValuedPixels) {
    Surface picture(40, 8);
    Surface target(64, 16);
    Paint(picture, KeyPattern::RUNS, 3);
    picture.s->hasColorKey = false;
    PaintTarget(target);
    const SysRect r{0, 0, 40, 8};
    const std::vector<uint16_t> expected = Expected(target, picture, r, 5, 2, false);
    ASSERT_TRUE(SysBlit(target.s, 5, 2, picture.s, r, true));
    EXPECT_EQ(Pixels(target), expected);
}

// An empty rectangle, one not wholly inside the source, or one that would land outside the target
// draws nothing at all.
TEST(Blit, RefusedRectanglesDrawNothing) {
    Surface picture(64, 32);
    Surface target(96, 48);
    Paint(picture, KeyPattern::NONE, 5);
    const struct {
        SysRect r;
        int x, y;
    } cases[] = {
        {{5, 5, 5, 20}, 0, 0},    // no width
        {{5, 5, 20, 5}, 0, 0},    // no height
        {{9, 5, 8, 20}, 0, 0},    // inverted
        {{-1, 0, 10, 10}, 0, 0},  // left of the picture
        {{0, -1, 10, 10}, 0, 0},  // above it
        {{60, 0, 65, 10}, 0, 0},  // past its right edge
        {{0, 30, 10, 33}, 0, 0},  // past its bottom
        {{0, 0, 10, 10}, -1, 0},  // left of the target
        {{0, 0, 10, 10}, 0, -1},  // above it
        {{0, 0, 10, 10}, 87, 0},  // past its right edge
        {{0, 0, 10, 10}, 0, 39},  // past its bottom
        {{0, 0, 64, 32}, 40, 20}, // a whole picture hanging over the corner
    };
    for (bool keyed : {true, false}) {
        for (const auto& c : cases) {
            PaintTarget(target);
            const std::vector<uint16_t> before = Pixels(target);
            EXPECT_FALSE(SysBlit(target.s, c.x, c.y, picture.s, c.r, keyed)) << c.r.left << "," << c.r.top;
            EXPECT_EQ(Pixels(target), before) << c.r.left << "," << c.r.top << " at " << c.x << "," << c.y;
        }
    }
    // Right at the edges it draws.
    EXPECT_TRUE(SysBlit(target.s, 86, 38, picture.s, SysRect{54, 22, 64, 32}, true));
}
