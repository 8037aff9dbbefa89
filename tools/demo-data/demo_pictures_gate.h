// The stage's goal gate painted over the first character sheet: the gate itself, the chasing lights
// along its lintel and the lamps running up its posts; and the two animated front-layer tiles beside
// them, rippling water and swaying grass.
#pragma once
#include <cstdint>

// Paints those regions of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintGatePicture(int slot, int width, int height, uint8_t* rgb);
