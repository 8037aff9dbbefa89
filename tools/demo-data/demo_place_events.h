// What the scripted stage events need of the placeholder stages.
#pragma once
#include <vector>

// Lays one-way riding floors along the camera route of the area, when it has one, so that a hero on
// foot can stay inside the scrolling view: ledges on the level stretches, ladders on the climbs and
// stairs on the slants. tiles holds the area column by column: cell (c, r) at c * height + r.
void PlaceEventFloors(int stage, int area, int width, int height, std::vector<int>& tiles);
