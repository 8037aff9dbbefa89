// The bands of cells just outside the view that the camera's move in this pass brings near: the
// stage's actors and items are created there.
#pragma once
#include "platform/types.h"

struct CellBand {
    i32 firstColumn, lastColumn, firstRow, lastRow;
    bool vertical; // entered from above or below: the side follows the hero's column
    u8 side;       // entered from the right: 1, from the left: 0
    bool Holds(i32 column, i32 row) const {
        return firstColumn <= column && column <= lastColumn && firstRow <= row && row <= lastRow;
    }
};

// Fills the bands of this pass, in the order right, left, down, up, and returns how many there
// are (0 while the camera stands still). The bands are five cells deep.
int CameraBands(CellBand bands[4]);
