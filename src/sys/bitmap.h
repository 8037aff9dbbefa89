// Bitmap files: every common BMP depth, converted once to RGB565.
#pragma once
#include <string>
#include "sys/surface.h"

// Loads the BMP file at the path (game path rules of SysResolvePath apply). Returns a new surface
// of the picture's full size, or nullptr when the file is missing or not a readable bitmap.
SysSurface* SysLoadBitmap(const std::string& path);
// The same from bytes in memory.
SysSurface* SysDecodeBitmap(const uint8_t* data, size_t size);
