// What was drawn and played, kept only while a test asks for it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "sys/surface.h"

struct SysBlitRecord { const SysSurface* src; SysRect rect; int x, y; bool drawn; };
struct SysTextRecord { std::string text; int height, x, y, r, g, b; };
struct SysLineRecord { int x0, y0, x1, y1, width; uint16_t value; };

struct SysRecord {
    bool enabled = false;
    std::vector<SysBlitRecord> blits;   // blits into the back buffer
    std::vector<SysTextRecord> texts;
    std::vector<SysLineRecord> lines;
    std::vector<const void*> sounds;    // sound buffers started
    std::vector<std::string> music;     // music commands sent
    void Clear() { blits.clear(); texts.clear(); lines.clear(); sounds.clear(); music.clear(); }
};
extern SysRecord g_sysRecord;
