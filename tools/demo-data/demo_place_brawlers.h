// The demo stages' muscle builders, yankee monkeys, guardians, torch flowers, octo jellies and
// Pikos, with the summoned copies of the jelly and the guardian.
#pragma once
#include <vector>

// Places them along the floor of an area of width x height cells (layers column by column: cell
// (c, r) at c * height + r); busy marks the floor columns already taken and is updated. A ceiling
// Piko gets a short solid ceiling to walk under.
void PlaceDemoBrawlers(int stage, int area, int width, int height, std::vector<int>& tiles,
                       std::vector<int>& objects, std::vector<bool>& busy);
