// The window frame of the signboard window and the information page.
#pragma once
#include "platform/types.h"

// Draws the frame grid of columns c0..c1 and rows r0..r1 of 32 x 32 cells, cell (c, r) at
// (32c + slide, 32r): corners, edges and inside from the first 96 x 96 pixels of the system picture.
void DrawWindowFrame(i32 slide, i32 c0, i32 c1, i32 r0, i32 r1);
