// Claiming floor columns for the objects the placers add: `busy` marks the columns already taken.
#pragma once
#include <cstddef>
#include <vector>

namespace demo {

// The first column c from `from` whose columns c - room to c + room lie inside the area's inner
// columns (1 to width - 2), are none of them busy and pass clear(c - room, c + room); those columns
// are then marked busy. -1 when there is none.
template <typename Clear>
int ClaimColumns(std::vector<bool>& busy, int width, int from, int room, Clear clear) {
    for (int c = from; c + room < width - 1; ++c) {
        if (c - room < 1) continue;
        bool free = true;
        for (int d = -room; d <= room && free; ++d) free = !busy[std::size_t(c + d)];
        if (!free || !clear(c - room, c + room)) continue;
        for (int d = -room; d <= room; ++d) busy[std::size_t(c + d)] = true;
        return c;
    }
    return -1;
}

} // namespace demo
