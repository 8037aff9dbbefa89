// Feeds arbitrary bytes to the BMP reader: it must refuse or decode them without reading out of bounds.
#include <cstddef>
#include <cstdint>

#include "sys/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SysFreeSurface(SysDecodeBitmap(data, size));
    return 0;
}
