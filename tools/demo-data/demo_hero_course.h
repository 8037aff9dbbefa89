// A short course for the hero in the first area of stage 1: a gap to jump, spikes that hurt and a
// pit to fall into.
#pragma once
#include <vector>

// Cuts the course into the area's layers (column by column, cell (c, r) at c * height + r) when the
// area is stage 1's first; other areas are left as they are.
void AddHeroCourse(int stage, int area, int width, int height, std::vector<int>& tiles,
                   std::vector<int>& objects);
