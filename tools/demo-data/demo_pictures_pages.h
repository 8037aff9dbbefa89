// The placeholder figures of the encyclopedia and pause information pages.
#pragma once
#include <cstdint>

// Paints a small figure of the creature or boss into each rectangle a page draws from the slot's
// picture (width x height RGB pixels, three bytes a pixel, rows top-down) that is still a plain
// numbered frame: every picture already painted there is kept. False when nothing was painted.
bool PaintPagePicture(int slot, int width, int height, uint8_t* rgb);
