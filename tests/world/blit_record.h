// The record of blits read back as picture slots, source rectangles and screen positions.
#pragma once
#include <initializer_list>
#include <ostream>
#include <vector>

#include "platform/display.h"
#include "sys/record.h"

struct Blit {
    int picture; // PictureId, -1 for any other surface
    int left, top, width, height;
    int x, y;
    bool operator==(const Blit&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Blit& b) {
    return os << "{pic " << b.picture << ", (" << b.left << ", " << b.top << ") " << b.width << "x"
              << b.height << " at (" << b.x << ", " << b.y << ")}";
}

// The blits recorded so far that drew something, naming the surfaces of the given picture slots.
inline std::vector<Blit> DrawnBlits(std::initializer_list<int> pictures) {
    std::vector<Blit> out;
    for (const SysBlitRecord& r : g_sysRecord.blits) {
        if (!r.drawn) continue;
        int picture = -1;
        for (int id : pictures) {
            if (r.src == g_pictures[id].surface) picture = id;
        }
        out.push_back({picture, r.rect.left, r.rect.top, r.rect.right - r.rect.left,
                       r.rect.bottom - r.rect.top, r.x, r.y});
    }
    return out;
}
