// The row copies behind SysBlit: the portable ones, compiled for the build's own target, and on x86
// the same compiled for AVX2 and a keyed one with the masked stores of AVX-512. A keyed copy copies `rows`
// rows of `width` pixels and leaves every target pixel whose source pixel has the key value as it
// was; a plain copy copies them all. SysBlit picks the widest the processor has, once; the tests draw
// with every kind this processor has.
#pragma once
#include <cstdint>

using SysKeyedRowsFunction = void (*)(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width,
                                      int rows, uint16_t key);
using SysPlainRowsFunction = void (*)(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width,
                                      int rows);

enum SysKeyedRowsKind {
    SYS_KEYED_ROWS_PORTABLE,
    SYS_KEYED_ROWS_AVX2,
    SYS_KEYED_ROWS_AVX512,
    SYS_KEYED_ROWS_KINDS
};

// A kind's keyed copy and its plain copy, for the blocks of a picture that hold no key pixel; a kind
// whose keyed copy costs no more than a plain one has none, and SysBlit keys every block then.
struct SysRowCopies {
    SysKeyedRowsFunction keyed = nullptr;
    SysPlainRowsFunction plain = nullptr;
};

// The copies of that kind, or none where this build or processor lacks them.
SysRowCopies SysRowCopiesOf(SysKeyedRowsKind kind);
// SysBlit draws with the copies of that kind from now on (false, and no change, where there are
// none), or again with the widest: for the tests, which draw with each.
bool SysUseRowCopies(SysKeyedRowsKind kind);
void SysUseWidestRowCopies();
