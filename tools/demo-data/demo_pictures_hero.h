// The bare hero's poses painted over the placeholder sheet: a small ghost in each of his frames,
// looking the way he faces.
#pragma once
#include <cstdint>

// Paints the hero's frames of picture slot `slot` into its pixels: width x height, top row first,
// three bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintHeroPicture(int slot, int width, int height, uint8_t* rgb);
