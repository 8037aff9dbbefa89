// The spring hopper, the lizard man, the vampire kid, the air force kid, the occult antenna and
// the bubble, torch fire and strange signal painted over the placeholder sheets.
#pragma once
#include <cstdint>

// Paints their frames of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots and cells are left as they are.
void PaintFlierPicture(int slot, int width, int height, uint8_t* rgb);
