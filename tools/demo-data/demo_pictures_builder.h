// The muscle builder's frames painted over its two placeholder sheets: a tanned strongman in red
// shorts standing, walking, jumping, flexing, charging shoulder first, thrown back and pounding the
// ground, for both facings; and the circling shooter's hooded flame spirit on the first sheet.
#pragma once
#include <cstdint>

// Paints those regions of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintBuilderPicture(int slot, int width, int height, uint8_t* rgb);
