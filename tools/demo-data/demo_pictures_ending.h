// The last boss's face and eye and the final battle's depth view painted over the placeholder
// sheets: the face frames, socket, pupils, lids and end frames; the depth bands; the big body at
// every distance and the flame-ring sprites.
#pragma once
#include <cstdint>

// Paints those regions of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintEndingPicture(int slot, int width, int height, uint8_t* rgb);
