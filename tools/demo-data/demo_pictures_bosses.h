// Three bosses' frames painted over the placeholder sheets: the devil papa in purple, red and blue
// on the first three boss sheets (with the strip of light his defeat pillar is made of), the giant
// jelly facing left and right on the next two, and the three brain girl sisters on foot, hurt,
// fallen and flying on their own sheet.
#pragma once
#include <cstdint>

// Paints those frames of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintBossesPicture(int slot, int width, int height, uint8_t* rgb);
