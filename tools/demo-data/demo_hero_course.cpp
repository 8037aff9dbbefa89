#include "demo_hero_course.h"

#include <cstddef>

namespace {

// Columns of the course, right of stage 1's signboards.
constexpr int COURSE_FIRST = 44;
constexpr int COURSE_LAST = 72;
constexpr int GAP_FIRST = 48, GAP_LAST = 49;       // two cells: one jump clears it
constexpr int SPIKES_FIRST = 60, SPIKES_LAST = 61; // past where the jump lands
constexpr int PIT_FIRST = 66, PIT_LAST = 68;       // open down through the bottom of the area
constexpr int TILE_SPIKES = 240;

} // namespace

void AddHeroCourse(int stage, int area, int width, int height, std::vector<int>& tiles,
                   std::vector<int>& objects) {
    if (stage != 1 || area != 1 || width <= COURSE_LAST + 1 || height < 4) return;
    const auto cell = [height](int c, int r) { return size_t(c) * size_t(height) + size_t(r); };
    const int floorRow = height - 2;
    // Nothing stands in the course but its own pieces.
    for (int c = COURSE_FIRST; c <= COURSE_LAST; ++c)
        for (int r = 0; r < height; ++r) {
            objects[cell(c, r)] = 0;
            if (r < floorRow) tiles[cell(c, r)] = 0;
        }
    for (int c = GAP_FIRST; c <= GAP_LAST; ++c) tiles[cell(c, floorRow)] = tiles[cell(c, floorRow + 1)] = 0;
    for (int c = SPIKES_FIRST; c <= SPIKES_LAST; ++c) tiles[cell(c, floorRow)] = TILE_SPIKES;
    for (int c = PIT_FIRST; c <= PIT_LAST; ++c) tiles[cell(c, floorRow)] = tiles[cell(c, floorRow + 1)] = 0;
}
