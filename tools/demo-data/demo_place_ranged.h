// The demo stages' creatures that fight at range: salamanders, the snow flower, the plasma bit,
// army maniacs, rune princesses and little dolls, with their summoned copies.
#pragma once
#include <vector>

// Places them along the floor of an area of width x height cells (layers column by column: cell
// (c, r) at c * height + r); busy marks the floor columns already taken and is updated.
void PlaceDemoRanged(int stage, int area, int width, int height, const std::vector<int>& tiles,
                     std::vector<int>& objects, std::vector<bool>& busy);
