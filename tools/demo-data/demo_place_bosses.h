// The demo stages' boss arenas.
#pragma once
#include <vector>

// Places the boss of the stage in its last area (width x height cells, layers column by column:
// cell (c, r) at c * height + r) and keeps the rest of the floor free of creatures and items but
// for the G chip at the far end. False when the stage has no boss of its own here: its last area
// then keeps its goal gate.
bool PlaceDemoBoss(int stage, int width, int height, std::vector<int>& objects, std::vector<bool>& busy);
