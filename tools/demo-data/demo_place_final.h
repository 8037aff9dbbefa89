// The demo stages' final battle arena.
#pragma once
#include <vector>

// Makes area 2 of stage 42 the last boss's arena, whatever was laid out there before: one screen
// of 20 x 15 cells (so that the camera stands still on it), walled at both ends with a floor, a few
// one-way ledges to reach the eyes from, the boss's controller and the stage's G chip. Other areas
// are left as they are. The layers hold cell (c, r) at c * height + r.
void PlaceDemoFinalArena(int stage, int area, int& width, int& height, std::vector<int>& tiles,
                         std::vector<int>& front, std::vector<int>& objects);
