// Text and lines drawn into a surface.
#pragma once
#include "sys/surface.h"

// Draws zero-terminated UTF-8 text in the bold Japanese gothic face with its top-left at (x, y);
// cellHeight is the font's ascent plus descent in pixels. Transparent background; colour
// components are 0..255. Clipped to the surface.
void SysDrawText(SysSurface* dst, const char* utf8, int cellHeight, int x, int y, int r, int g, int b);

// A solid line of the given pen width from (x0, y0) to (x1, y1), the end point not drawn.
void SysDrawLine(SysSurface* dst, int x0, int y0, int x1, int y1, int width, uint16_t value);
