#include "sys/surface.h"

#include <cstring>
#include <new>

#include "sys/record.h"
#include "sys/window.h"

SysRecord g_sysRecord;

// Rows start on cache lines where the width allows, so tile-wide rows are read in whole lines. The
// block is a line longer than the pixels, which start at its first line boundary, with the block's
// address kept just before them. Blocks asked of the allocator with that alignment leave holes that
// a block of the same size can't fill again: reloading every picture doubled the heap.
constexpr size_t kLine = 64;
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= sizeof(void*), "room for the block's address");

static SysSurface* NewSurface(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
    SysSurface* s = new (std::nothrow) SysSurface;
    if (!s) return nullptr;
    s->width = width;
    s->height = height;
    s->pitch = width * 2;
    const size_t bytes = size_t(width) * size_t(height) * sizeof(uint16_t);
    auto* block = static_cast<uint8_t*>(::operator new[](bytes + kLine, std::nothrow));
    if (!block) {
        delete s;
        return nullptr;
    }
    uint8_t* pixels = block + kLine - reinterpret_cast<uintptr_t>(block) % kLine;
    std::memcpy(pixels - sizeof block, &block, sizeof block);
    s->pixels = reinterpret_cast<uint16_t*>(pixels);
    return s;
}

SysSurface* SysCreateSurface(int width, int height) {
    SysSurface* s = NewSurface(width, height);
    if (s) std::memset(s->pixels, 0, size_t(s->pitch) * size_t(s->height));
    return s;
}

SysSurface* SysCreateSurfaceForOverwrite(int width, int height) {
    return NewSurface(width, height);
}

void SysFreeSurface(SysSurface* surface) {
    if (!surface) return;
    uint8_t* block;
    std::memcpy(&block, reinterpret_cast<uint8_t*>(surface->pixels) - sizeof block, sizeof block);
    ::operator delete[](block);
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

// Keyed rows, two ways. Where the processor has 16-bit masked stores the loop writes only the
// pixels that are not the key, so the target is never read; elsewhere the key test is a select
// that the compiler vectorises, with a wider clone picked at load time where the processor has it.
// Rows of a tile's width (32) get their own loop, which the compiler unrolls whole.
#define KEYED_ROWS_OF(WIDTH, BODY)                                                                           \
    for (int row = 0; row < rows; ++row) {                                                                   \
        uint16_t* __restrict d = reinterpret_cast<uint16_t*>(dst + ptrdiff_t(row) * dstPitch);               \
        const uint16_t* __restrict s = reinterpret_cast<const uint16_t*>(src + ptrdiff_t(row) * srcPitch);   \
        _Pragma("GCC ivdep") for (int i = 0; i < (WIDTH); ++i) BODY;                                         \
    }
#define KEYED_ROWS(BODY)                                                                                     \
    if (width == 32 && rows == 32) {                                                                         \
        const int rows32 = 32;                                                                               \
        _Pragma("GCC unroll 32") for (int row = 0; row < rows32; ++row) {                                    \
            uint16_t* __restrict d = reinterpret_cast<uint16_t*>(dst + ptrdiff_t(row) * dstPitch);           \
            const uint16_t* __restrict s =                                                                   \
                reinterpret_cast<const uint16_t*>(src + ptrdiff_t(row) * srcPitch);                          \
            _Pragma("GCC ivdep") for (int i = 0; i < 32; ++i) BODY;                                          \
        }                                                                                                    \
    } else if (width == 32) {                                                                                \
        KEYED_ROWS_OF(32, BODY)                                                                              \
    } else {                                                                                                 \
        KEYED_ROWS_OF(width, BODY)                                                                           \
    }

__attribute__((target("arch=x86-64-v4"))) static void BlitRowsMasked(uint8_t* dst, int dstPitch,
                                                                     const uint8_t* src, int srcPitch,
                                                                     int width, int rows, uint16_t key) {
    KEYED_ROWS(if (s[i] != key) d[i] = s[i])
}

__attribute__((target_clones("avx2", "default"))) static void BlitRowsSelect(uint8_t* dst, int dstPitch,
                                                                             const uint8_t* src, int srcPitch,
                                                                             int width, int rows,
                                                                             uint16_t key) {
    KEYED_ROWS(d[i] = s[i] == key ? d[i] : s[i])
}
#undef KEYED_ROWS
#undef KEYED_ROWS_OF

using KeyedRowsFunction = void (*)(uint8_t*, int, const uint8_t*, int, int, int, uint16_t);

static KeyedRowsFunction PickKeyedRows() {
    __builtin_cpu_init(); // this runs before main, perhaps before the library's own start-up
    const bool masked = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
    return masked ? BlitRowsMasked : BlitRowsSelect;
}

static const KeyedRowsFunction s_blitRowsKeyed = PickKeyedRows();

bool SysBlit(SysSurface* dst, int x, int y, SysSurface* src, const SysRect& r, bool useColorKey) {
    const bool ok = dst && src && r.left >= 0 && r.top >= 0 && r.right <= src->width &&
                    r.bottom <= src->height && r.right > r.left && r.bottom > r.top && x >= 0 && y >= 0 &&
                    x + (r.right - r.left) <= dst->width && y + (r.bottom - r.top) <= dst->height;
    if (g_sysRecord.enabled && dst == SysBackBuffer()) g_sysRecord.blits.push_back({src, r, x, y, ok});
    if (!ok) return false;
    const int width = r.right - r.left;
    const int rows = r.bottom - r.top;
    if (useColorKey && src->hasColorKey) {
        s_blitRowsKeyed(reinterpret_cast<uint8_t*>(SysSurfaceRow(dst, y) + x), dst->pitch,
                        reinterpret_cast<const uint8_t*>(SysSurfaceRow(src, r.top) + r.left), src->pitch,
                        width, rows, src->colorKey);
        return true;
    }
    for (int row = 0; row < rows; ++row)
        std::memcpy(SysSurfaceRow(dst, y + row) + x, SysSurfaceRow(src, r.top + row) + r.left,
                    size_t(width) * 2);
    return true;
}
