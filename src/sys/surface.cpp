#include "sys/surface.h"

#include <cstring>
#include <new>

#include "sys/record.h"
#include "sys/window.h"

SysRecord g_sysRecord;

SysSurface* SysCreateSurface(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
    SysSurface* s = new (std::nothrow) SysSurface;
    if (!s) return nullptr;
    s->width = width;
    s->height = height;
    s->pitch = width * 2;
    s->pixels = new (std::nothrow) uint16_t[size_t(width) * size_t(height)]();
    if (!s->pixels) {
        delete s;
        return nullptr;
    }
    return s;
}

void SysFreeSurface(SysSurface* surface) {
    if (!surface) return;
    delete[] surface->pixels;
    delete surface;
}

void SysFillRect(SysSurface* dst, const SysRect& rect, uint16_t value) {
    if (!dst) return;
    const int left = rect.left < 0 ? 0 : rect.left;
    const int top = rect.top < 0 ? 0 : rect.top;
    const int right = rect.right > dst->width ? dst->width : rect.right;
    const int bottom = rect.bottom > dst->height ? dst->height : rect.bottom;
    if (right <= left || bottom <= top) return;
    for (int y = top; y < bottom; ++y) {
        uint16_t* row = SysSurfaceRow(dst, y);
        if (value == 0) {
            std::memset(row + left, 0, size_t(right - left) * 2);
        } else {
            for (int x = left; x < right; ++x) row[x] = value;
        }
    }
}

// The key test is written as a select so that the compiler can vectorise the row.
static void CopyRowKeyed(uint16_t* __restrict dst, const uint16_t* __restrict src, int count, uint16_t key) {
    for (int i = 0; i < count; ++i) {
        const uint16_t p = src[i];
        dst[i] = p == key ? dst[i] : p;
    }
}

bool SysBlit(SysSurface* dst, int x, int y, SysSurface* src, const SysRect& r, bool useColorKey) {
    const bool ok = dst && src && r.left >= 0 && r.top >= 0 && r.right <= src->width &&
                    r.bottom <= src->height && r.right > r.left && r.bottom > r.top && x >= 0 && y >= 0 &&
                    x + (r.right - r.left) <= dst->width && y + (r.bottom - r.top) <= dst->height;
    if (g_sysRecord.enabled && dst == SysBackBuffer()) g_sysRecord.blits.push_back({src, r, x, y, ok});
    if (!ok) return false;
    const int width = r.right - r.left;
    const bool keyed = useColorKey && src->hasColorKey;
    for (int row = 0; row < r.bottom - r.top; ++row) {
        uint16_t* d = SysSurfaceRow(dst, y + row) + x;
        const uint16_t* s = SysSurfaceRow(src, r.top + row) + r.left;
        if (keyed) {
            CopyRowKeyed(d, s, width, src->colorKey);
        } else {
            std::memcpy(d, s, size_t(width) * 2);
        }
    }
    return true;
}
