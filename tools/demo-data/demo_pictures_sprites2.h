// The second sprite sheet's frames painted over the placeholder sheet: the tank's aim cursor, the
// little tornado and the big one, the gun's smoke puffs, the smallest charge ball, the three warps'
// sparkles and beams, the standing light pillar and its glowing foot, and the tower's signal rings.
#pragma once
#include <cstdint>

// Paints those regions of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintSprites2Picture(int slot, int width, int height, uint8_t* rgb);
