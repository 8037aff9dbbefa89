// The ranged creatures and their shots painted over the placeholder sheets.
#pragma once
#include <cstdint>

// Paints their frames of picture slot `slot` into its pixels: width x height, top row first,
// three bytes (red, green, blue) a pixel. Other slots and cells are left as they are.
void PaintRangedPicture(int slot, int width, int height, uint8_t* rgb);
