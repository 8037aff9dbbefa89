// The demo stages' father room.
#pragma once
#include <vector>

// Makes area 21 of stage 41 (width x height cells, layers column by column: cell (c, r) at
// c * height + r) the father's arena: the first screen walled off on the right, the possessed
// emperor on its floor facing the door the hero comes in by, the floor kept free of everything but
// the G chip by the wall. False for every other area.
bool PlaceDemoFather(int stage, int area, int width, int height, std::vector<int>& tiles,
                     std::vector<int>& objects, std::vector<bool>& busy);
