// Solid lines of a pen width, the end point left out, clipped to the surface.
#include <algorithm>
#include <cstdlib>

#include "sys/record.h"
#include "sys/text.h"
#include "sys/window.h"

namespace {

// Wider pens are drawn as this width; the game's widest is a few pixels.
constexpr int kMaxPenWidth = 255;

// The pen's round brush: for each row offset lo..hi, the columns lo + spanStart .. lo + spanEnd - 1.
struct Brush {
    int lo = 0, hi = 0;
    int spanStart[kMaxPenWidth] = {}, spanEnd[kMaxPenWidth] = {};
};

void MakeBrush(int width, Brush* brush) {
    brush->lo = -(width / 2);
    brush->hi = brush->lo + width - 1;
    // A pixel belongs to the disc of diameter width when its centre is within width / 2 of the brush's.
    const int c = brush->lo + brush->hi; // twice the centre
    for (int row = 0; row < width; ++row) {
        const int ry = 2 * (brush->lo + row) - c;
        int start = width, end = 0;
        for (int col = 0; col < width; ++col) {
            const int rx = 2 * (brush->lo + col) - c;
            if (rx * rx + ry * ry <= width * width) {
                start = std::min(start, col);
                end = col + 1;
            }
        }
        brush->spanStart[row] = start;
        brush->spanEnd[row] = end;
    }
}

void Stamp(SysSurface* dst, int64_t x, int64_t y, const Brush& brush, uint16_t value) {
    for (int row = 0; row <= brush.hi - brush.lo; ++row) {
        const int64_t py = y + brush.lo + row;
        if (py < 0 || py >= dst->height) continue;
        const int64_t from = std::max<int64_t>(x + brush.lo + brush.spanStart[row], 0);
        const int64_t to = std::min<int64_t>(x + brush.lo + brush.spanEnd[row], dst->width);
        uint16_t* line = SysSurfaceRow(dst, int(py));
        for (int64_t px = from; px < to; ++px) line[px] = value;
    }
}

} // namespace

void SysDrawLine(SysSurface* dst, int x0, int y0, int x1, int y1, int width, uint16_t value) {
    if (!dst) return;
    if (g_sysRecord.enabled && dst == SysBackBuffer())
        g_sysRecord.lines.push_back({x0, y0, x1, y1, width, value});

    // Walk the major axis: points 0..n-1, the end point (step n) left out.
    const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (n == 0) return;
    const int64_t minorSpan = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int64_t majorStart = xMajor ? x0 : y0, minorStart = xMajor ? y0 : x0;
    const int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    const int64_t limit = xMajor ? dst->width : dst->height;

    static Brush brush; // rebuilt only when the width changes
    static int brushWidth = 0;
    const int pen = std::clamp(width, 1, kMaxPenWidth);
    if (pen != brushWidth) {
        MakeBrush(pen, &brush);
        brushWidth = pen;
    }

    // Only the steps whose brush can reach the surface along the major axis are visited.
    int64_t first, last;
    if (majorStep > 0) {
        first = -brush.hi - majorStart;
        last = limit - 1 - brush.lo - majorStart;
    } else {
        first = majorStart - (limit - 1 - brush.lo);
        last = majorStart + brush.hi;
    }
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, n - 1);
    for (int64_t i = first; i <= last; ++i) {
        // The minor coordinate rounded to the nearest pixel, halves toward the start.
        const int64_t minorOffset = int64_t((__int128(2) * i * minorSpan + n - 1) / (2 * __int128(n)));
        const int64_t major = majorStart + majorStep * i, minor = minorStart + minorStep * minorOffset;
        Stamp(dst, xMajor ? major : minor, xMajor ? minor : major, brush, value);
    }
}
