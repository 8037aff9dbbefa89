// The demo stages' spring hoppers, lizard men, vampire kids, air force kids and occult antennas.
#pragma once
#include <vector>

// Places one group of them in an area of width x height cells (layers column by column: cell
// (c, r) at c * height + r): the walkers on the floor, the fliers in the clear air above it. busy
// marks the floor columns already taken and is updated.
void PlaceDemoFliers(int stage, int area, int width, int height, const std::vector<int>& tiles,
                     std::vector<int>& objects, std::vector<bool>& busy);
