#include "sys/text.h"
#include "sys/bitmap.h"
// Placeholder until the font renderer and bitmap reader land.
void SysDrawText(SysSurface*, const char*, int, int, int, int, int, int) {}
void SysDrawLine(SysSurface*, int, int, int, int, int, uint16_t) {}
SysSurface* SysLoadBitmap(const std::string&) { return nullptr; }
SysSurface* SysDecodeBitmap(const uint8_t*, size_t) { return nullptr; }
