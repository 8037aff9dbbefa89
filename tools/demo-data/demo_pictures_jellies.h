// The tenth creature sheet's own figures: the octo jelly (off the wall and clinging to either wall,
// climbing up and down), the yankee monkey's standing sheet (walk, hop, wind-up and its flash, hurt)
// and the hologram sphere's walking base and hurt shell.
#pragma once
#include <cstdint>

// Paints those regions of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintJelliesPicture(int slot, int width, int height, uint8_t* rgb);
