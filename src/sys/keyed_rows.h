// The colour-keyed row copies behind SysBlit: the portable one, compiled for the build's own target,
// and on x86 the same compiled for AVX2 and one with the 16-bit masked stores of AVX-512. Each copies
// `rows` rows of `width` pixels and leaves every target pixel whose source pixel has the key value as
// it was. SysBlit picks the widest the processor has, once; the tests run every one this processor
// has against the plain rule.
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
