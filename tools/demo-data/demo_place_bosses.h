// The demo stages' boss arenas.
#pragma once
#include <vector>

// Makes the last area of the stage (width x height cells, layers column by column: cell (c, r) at
// c * height + r) its boss's arena when the stage has a boss here: the first screen is walled off
// on the right, the boss stands on its floor, and the arena's floor is kept free of creatures,
// machinery and items but for the G chip by the wall. False when the stage has no boss of its own here: its
// last area then keeps its goal gate.
// Whether the last area of the stage is a boss's arena.
bool HasDemoBoss(int stage);
bool PlaceDemoBoss(int stage, int width, int height, std::vector<int>& tiles, std::vector<int>& objects,
                   std::vector<bool>& busy);
