// The hologram sphere, the Persian knight, the star kid, the kid tank and the golden armour
// painted over the placeholder sheets.
#pragma once
#include <cstdint>

// Paints their frames of picture slot `slot` into its pixels: width x height, top row first,
// three bytes (red, green, blue) a pixel. Other slots and cells are left as they are.
void PaintStrongestPicture(int slot, int width, int height, uint8_t* rgb);
