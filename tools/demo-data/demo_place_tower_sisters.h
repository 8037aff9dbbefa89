// The demo stages' arenas of the occult tower and the brain-girl sisters.
#pragma once
#include <vector>

// Makes the last area of stage 22 the tower's climb and the last area of stage 34 the sisters'
// castle (width x height cells, layers column by column: cell (c, r) at c * height + r): the
// controller, the parts or ledges, the platforms to climb on, and the floor kept free of other
// objects but for the G chip. False for every other stage: its last area keeps its goal gate.
bool PlaceDemoTowerOrSisters(int stage, int width, int height, std::vector<int>& tiles,
                             std::vector<int>& objects, std::vector<bool>& busy);
