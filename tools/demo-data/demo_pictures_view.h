// What the stage view draws, painted over the placeholder sheets: backdrop pieces, weather
// particles, the heads-up display, the window frame and the information page.
#pragma once
#include <cstdint>

// Paints the view's regions of picture slot `slot` into its pixels: width x height, top row first,
// three bytes (red, green, blue) a pixel. Slots the view does not draw from are left as they are.
void PaintViewPicture(int slot, int width, int height, uint8_t* rgb);
