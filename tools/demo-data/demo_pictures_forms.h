// The frames the hero's plasma bit, Piko, yankee monkey, occult antenna, torch flower and snow flower
// forms draw (and the creatures share) painted over the placeholder sheets.
#pragma once
#include <cstdint>

// Paints those frames of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots and frames are left as they are.
void PaintFormsPicture(int slot, int width, int height, uint8_t* rgb);
