// Bitmap files: every common BMP depth, converted once to RGB565.
#pragma once
#include <string>
#include "sys/surface.h"

// Loads the BMP file at the path (game path rules of SysResolvePath apply). Returns a new surface
// of the picture's full size, or nullptr when the file is missing or not a readable bitmap; then the
// problem, when asked for, says what is wrong ("can't be opened", "can't be read: truncated pixel data").
SysSurface* SysLoadBitmap(const std::string& path, std::string* problem = nullptr);
// The same from bytes in memory.
SysSurface* SysDecodeBitmap(const uint8_t* data, size_t size);
