// The markers of an area, painted over the placeholder sheet: the signboard, the door, the last
// door and the six-key door, locked.
#pragma once
#include <cstdint>

// Paints the markers' regions of picture slot `slot` into its pixels: width x height, top row
// first, three bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintMarkerPicture(int slot, int width, int height, uint8_t* rgb);
