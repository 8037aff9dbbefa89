#include "sys/surface.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "sys/keyed_rows.h"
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
    delete[] surface->blockKinds;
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
    if (value == 0 && left == 0 && right == dst->width && dst->pitch == dst->width * 2) {
        // Whole rows that lie end to end, as the clear of every pass: one fill, which the library
        // does faster than a fill per row.
        std::memset(SysSurfaceRow(dst, top), 0, size_t(bottom - top) * size_t(dst->pitch));
        return;
    }
    for (int y = top; y < bottom; ++y) {
        uint16_t* row = SysSurfaceRow(dst, y);
        if (value == 0) {
            std::memset(row + left, 0, size_t(right - left) * 2);
        } else {
            for (int x = left; x < right; ++x) row[x] = value;
        }
    }
}

// Row copies, keyed and plain. The portable keyed copy is a select, source or target pixel, that the
// compiler vectorises: rows of a tile's width whole (a whole tile unrolled), other rows in steps of
// 16 pixels with a last step that overlaps the one before it (selecting a pixel twice leaves it the
// same), narrow rows in steps of 8 or pixel by pixel; the plain copy moves rows whole. Both are
// compiled again for AVX2. Where the processor has 16-bit masked stores (AVX-512), each keyed step
// of 32 pixels writes just its pixels that are not the key and the end of a row is one more step
// under a mask, so the target is never read.
template <int N>
static inline __attribute__((always_inline)) void SelectRun(uint16_t* __restrict d,
                                                            const uint16_t* __restrict s, uint16_t key) {
    for (int i = 0; i < N; ++i) d[i] = s[i] == key ? d[i] : s[i];
}

static inline __attribute__((always_inline)) void
SelectRows(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width, int rows, uint16_t key) {
    auto d = [&](int row) { return reinterpret_cast<uint16_t*>(dst + ptrdiff_t(row) * dstPitch); };
    auto s = [&](int row) { return reinterpret_cast<const uint16_t*>(src + ptrdiff_t(row) * srcPitch); };
    if (width == 32 && rows == 32) {
        // A whole tile, unrolled whole.
        _Pragma("GCC unroll 32") for (int row = 0; row < 32; ++row) SelectRun<32>(d(row), s(row), key);
        return;
    }
    if (width == 32) {
        _Pragma("GCC unroll 4") for (int row = 0; row < rows; ++row) SelectRun<32>(d(row), s(row), key);
        return;
    }
    for (int row = 0; row < rows; ++row) {
        uint16_t* to = d(row);
        const uint16_t* from = s(row);
        if (width >= 16) {
            int i = 0;
            for (; i + 16 <= width; i += 16) SelectRun<16>(to + i, from + i, key);
            if (i < width) SelectRun<16>(to + width - 16, from + width - 16, key);
        } else if (width >= 8) {
            SelectRun<8>(to, from, key);
            SelectRun<8>(to + width - 8, from + width - 8, key);
        } else {
            for (int i = 0; i < width; ++i) to[i] = from[i] == key ? to[i] : from[i];
        }
    }
}

// Rows copied whole; those of other widths than a tile's without a call of the library, unless they
// are wide.
static inline __attribute__((always_inline)) void CopyRows(uint8_t* dst, int dstPitch, const uint8_t* src,
                                                           int srcPitch, int width, int rows) {
    auto d = [&](int row) { return reinterpret_cast<uint16_t*>(dst + ptrdiff_t(row) * dstPitch); };
    auto s = [&](int row) { return reinterpret_cast<const uint16_t*>(src + ptrdiff_t(row) * srcPitch); };
    if (width == 32) {
        for (int row = 0; row < rows; ++row) std::memcpy(d(row), s(row), 64);
        return;
    }
    if (width >= 128) {
        for (int row = 0; row < rows; ++row) std::memcpy(d(row), s(row), size_t(width) * 2);
        return;
    }
    for (int row = 0; row < rows; ++row) {
        uint16_t* __restrict to = d(row);
        const uint16_t* __restrict from = s(row);
        for (int i = 0; i < width; ++i) to[i] = from[i];
    }
}

static void KeyedRowsPortable(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width,
                              int rows, uint16_t key) {
    SelectRows(dst, dstPitch, src, srcPitch, width, rows, key);
}

static void PlainRowsPortable(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width,
                              int rows) {
    CopyRows(dst, dstPitch, src, srcPitch, width, rows);
}

#if defined(__x86_64__) || defined(__i386__)
#define GAME_X86_KEYED_ROWS 1

__attribute__((target("avx2"))) static void KeyedRowsAvx2(uint8_t* dst, int dstPitch, const uint8_t* src,
                                                          int srcPitch, int width, int rows, uint16_t key) {
    SelectRows(dst, dstPitch, src, srcPitch, width, rows, key);
}

__attribute__((target("avx2"))) static void PlainRowsAvx2(uint8_t* dst, int dstPitch, const uint8_t* src,
                                                          int srcPitch, int width, int rows) {
    CopyRows(dst, dstPitch, src, srcPitch, width, rows);
}

__attribute__((target("avx512bw,avx512vl"))) static void KeyedRowsAvx512(uint8_t* dst, int dstPitch,
                                                                         const uint8_t* src, int srcPitch,
                                                                         int width, int rows, uint16_t key) {
    const __m512i k = _mm512_set1_epi16(short(key));
    const int whole = width & ~31;
    const __mmask32 end = __mmask32((1u << (width & 31)) - 1);
    for (int row = 0; row < rows; ++row) {
        uint16_t* d = reinterpret_cast<uint16_t*>(dst + ptrdiff_t(row) * dstPitch);
        const uint16_t* s = reinterpret_cast<const uint16_t*>(src + ptrdiff_t(row) * srcPitch);
        for (int i = 0; i < whole; i += 32) {
            const __m512i v = _mm512_loadu_si512(s + i);
            _mm512_mask_storeu_epi16(d + i, _mm512_cmpneq_epi16_mask(v, k), v);
        }
        if (end) {
            // Lanes past the row's end are neither read nor written.
            const __m512i v = _mm512_maskz_loadu_epi16(end, s + whole);
            _mm512_mask_storeu_epi16(d + whole, _mm512_mask_cmpneq_epi16_mask(end, v, k), v);
        }
    }
}
#endif

SysRowCopies SysRowCopiesOf(SysKeyedRowsKind kind) {
#ifdef GAME_X86_KEYED_ROWS
    __builtin_cpu_init(); // this may run before main, perhaps before the library's own start-up
    if (kind == SYS_KEYED_ROWS_AVX512) {
        if (!__builtin_cpu_supports("avx512bw") || !__builtin_cpu_supports("avx512vl")) return {};
        // A masked store costs what a plain one does: the blocks of a picture need not be told apart.
        return {KeyedRowsAvx512, nullptr};
    }
    if (kind == SYS_KEYED_ROWS_AVX2) {
        if (!__builtin_cpu_supports("avx2")) return {};
        return {KeyedRowsAvx2, PlainRowsAvx2};
    }
#endif
    if (kind == SYS_KEYED_ROWS_PORTABLE) return {KeyedRowsPortable, PlainRowsPortable};
    return {};
}

// The widest copies this processor has.
static SysRowCopies WidestRowCopies() {
    for (int kind = SYS_KEYED_ROWS_KINDS - 1;; --kind)
        if (const SysRowCopies copies = SysRowCopiesOf(SysKeyedRowsKind(kind)); copies.keyed) return copies;
}

static SysRowCopies s_rows = WidestRowCopies();

bool SysUseRowCopies(SysKeyedRowsKind kind) {
    const SysRowCopies copies = SysRowCopiesOf(kind);
    if (!copies.keyed) return false;
    s_rows = copies;
    return true;
}

void SysUseWidestRowCopies() {
    s_rows = WidestRowCopies();
}

// The blocks of a picture: 32 x 32 pixels from the top-left, those at the right and bottom edges
// cut by the picture's size. A tile of the chip sets is one block.
enum BlockKind : uint8_t { BLOCK_MIXED, BLOCK_OPAQUE, BLOCK_CLEAR };
constexpr int BLOCK = 32;

static int BlockColumns(const SysSurface* s) {
    return (s->width + BLOCK - 1) / BLOCK;
}

// Looks at every pixel once; false when there was no room to keep the answer.
static bool LearnBlockKinds(SysSurface* s) {
    const int columns = BlockColumns(s), rows = (s->height + BLOCK - 1) / BLOCK;
    if (!s->blockKinds) s->blockKinds = new (std::nothrow) uint8_t[size_t(columns) * size_t(rows)];
    if (!s->blockKinds) return false;
    const SysSurface* picture = s;
    for (int by = 0; by < rows; ++by) {
        for (int bx = 0; bx < columns; ++bx) {
            const int left = bx * BLOCK, right = std::min(left + BLOCK, s->width);
            const int top = by * BLOCK, bottom = std::min(top + BLOCK, s->height);
            int keyed = 0;
            for (int y = top; y < bottom; ++y) {
                const uint16_t* row = SysSurfaceRow(picture, y);
                for (int x = left; x < right; ++x) keyed += row[x] == s->colorKey;
            }
            const int all = (right - left) * (bottom - top);
            s->blockKinds[by * columns + bx] = keyed == 0     ? BLOCK_OPAQUE
                                               : keyed == all ? BLOCK_CLEAR
                                                              : BLOCK_MIXED;
        }
    }
    s->blockKindsKnown = true;
    s->blockKindsKey = s->colorKey;
    return true;
}

// The keyed blit, band of blocks by band: a run of blocks without the key is a plain copy, a run of
// blocks of nothing but the key is passed over, the rest is keyed row by row. Every pixel ends as
// the keyed rows would leave it.
static void BlitKeyed(uint8_t* to, int dstPitch, const SysSurface* src, const SysRect& r) {
    const int columns = BlockColumns(src);
    for (int top = r.top; top < r.bottom;) {
        const int band = top / BLOCK;
        const int bottom = std::min(r.bottom, (band + 1) * BLOCK);
        const uint8_t* kinds = src->blockKinds + band * columns;
        for (int left = r.left; left < r.right;) {
            const uint8_t kind = kinds[left / BLOCK];
            int right = std::min(r.right, (left / BLOCK + 1) * BLOCK);
            while (right < r.right && kinds[right / BLOCK] == kind) right = std::min(r.right, right + BLOCK);
            uint8_t* d = to + ptrdiff_t(top - r.top) * dstPitch + ptrdiff_t(left - r.left) * 2;
            const uint8_t* s = reinterpret_cast<const uint8_t*>(SysSurfaceRow(src, top) + left);
            if (kind == BLOCK_OPAQUE) {
                s_rows.plain(d, dstPitch, s, src->pitch, right - left, bottom - top);
            } else if (kind == BLOCK_MIXED) {
                s_rows.keyed(d, dstPitch, s, src->pitch, right - left, bottom - top, src->colorKey);
            }
            left = right;
        }
        top = bottom;
    }
}

bool SysBlit(SysSurface* dst, int x, int y, SysSurface* src, const SysRect& r, bool useColorKey) {
    const bool ok = dst && src && r.left >= 0 && r.top >= 0 && r.right <= src->width &&
                    r.bottom <= src->height && r.right > r.left && r.bottom > r.top && x >= 0 && y >= 0 &&
                    x + (r.right - r.left) <= dst->width && y + (r.bottom - r.top) <= dst->height;
    if (g_sysRecord.enabled && dst == SysBackBuffer()) g_sysRecord.blits.push_back({src, r, x, y, ok});
    if (!ok) return false;
    const int width = r.right - r.left;
    const int rows = r.bottom - r.top;
    if (useColorKey && src->hasColorKey) {
        uint8_t* to = reinterpret_cast<uint8_t*>(SysSurfaceRow(dst, y) + x);
        const SysSurface* picture = src;
        const uint8_t* from = reinterpret_cast<const uint8_t*>(SysSurfaceRow(picture, r.top) + r.left);
        if (!s_rows.plain ||
            !((src->blockKindsKnown && src->blockKindsKey == src->colorKey) || LearnBlockKinds(src))) {
            s_rows.keyed(to, dst->pitch, from, src->pitch, width, rows, src->colorKey);
            return true;
        }
        // Within one block, as a tile or most sprites, the block's kind says it all.
        const unsigned column = unsigned(r.left) / BLOCK, band = unsigned(r.top) / BLOCK;
        if (unsigned(r.right - 1) / BLOCK != column || unsigned(r.bottom - 1) / BLOCK != band) {
            BlitKeyed(to, dst->pitch, picture, r);
            return true;
        }
        const uint8_t kind = src->blockKinds[band * unsigned(BlockColumns(src)) + column];
        if (kind == BLOCK_OPAQUE) {
            s_rows.plain(to, dst->pitch, from, src->pitch, width, rows);
        } else if (kind == BLOCK_MIXED) {
            s_rows.keyed(to, dst->pitch, from, src->pitch, width, rows, src->colorKey);
        }
        return true;
    }
    const SysSurface* from = src;
    for (int row = 0; row < rows; ++row)
        std::memcpy(SysSurfaceRow(dst, y + row) + x, SysSurfaceRow(from, r.top + row) + r.left,
                    size_t(width) * 2);
    return true;
}
