// The demo stages' machinery: platforms, lifts, blocks, bumpers, guns, traps, generators and the
// circling shooter.
#pragma once
#include <vector>

// Places them along the floor of an area of width x height cells (layers column by column: cell
// (c, r) at c * height + r), adding the walls, ceilings and marks they hang from; busy marks the
// floor columns already taken and is updated.
void PlaceDemoMachinery(int stage, int area, int width, int height, std::vector<int>& tiles,
                        std::vector<int>& front, std::vector<int>& objects, std::vector<bool>& busy);
