// The colour-keyed row copies behind SysBlit: a portable one and, on x86, two that use the widest
// vectors the processor has. Each copies `rows` rows of `width` pixels and leaves every target pixel
// whose source pixel has the key value as it was. SysBlit picks the best one once; tests run each
// against the others.
#pragma once
#include <cstdint>

using SysKeyedRowsFunction = void (*)(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width,
                                      int rows, uint16_t key);

enum SysKeyedRowsKind {
    SYS_KEYED_ROWS_PORTABLE,
    SYS_KEYED_ROWS_AVX2,
    SYS_KEYED_ROWS_AVX512,
    SYS_KEYED_ROWS_KINDS
};

// The copy of that kind, or null where this build or processor has none.
SysKeyedRowsFunction SysKeyedRows(SysKeyedRowsKind kind);
