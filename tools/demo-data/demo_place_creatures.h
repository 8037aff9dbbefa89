// The demo stages' devil kids, shuttles and items of every kind.
#pragma once
#include <vector>

// Places them along the floor of an area of width x height cells (layers column by column: cell
// (c, r) at c * height + r); busy marks the floor columns already taken and is updated.
void PlaceDemoCreatures(int stage, int area, int width, int height, const std::vector<int>& tiles,
                        std::vector<int>& objects, std::vector<bool>& busy);
