// The markers of an area and the signboard window's pieces, painted over the placeholder sheets:
// the signboard, the door, the last door, the six-key door locked, the plate that shows the two
// meters and the arrow under a page that waits for a key.
#pragma once
#include <cstdint>

// Paints the markers' regions of picture slot `slot` into its pixels: width x height, top row
// first, three bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintMarkerPicture(int slot, int width, int height, uint8_t* rgb);
