// The placeholder pictures of the father fight and of the event after his first defeat.
#pragma once
#include <cstdint>

// Paints what the event draws into the picture of the slot (width x height RGB pixels, three bytes
// a pixel, rows top-down): the possessed emperor's frames on his four sheets, the 80 x 80
// summoning animation and the last boss's face in its four layers. False, and nothing painted, for every
// other slot.
bool PaintFatherPicture(int slot, int width, int height, uint8_t* rgb);
