// The demo stages' hologram spheres, Persian knights, star kids, kid tanks and golden armours.
#pragma once
#include <vector>

// Places two of them on the floor of an area of width x height cells (layers column by column: cell
// (c, r) at c * height + r); busy marks the floor columns already taken and is updated.
void PlaceDemoStrongest(int stage, int area, int width, int height, const std::vector<int>& tiles,
                        std::vector<int>& objects, std::vector<bool>& busy);
