// The placeholder pictures of the occult tower: its third eye, orbs, flying quarters, windows
// shutting and flashing, falling water, energy column, and the lit tower of its defeat.
#pragma once
#include <cstdint>

// Paints those regions of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are. Runs after the encyclopedia's
// painter: the tower's other windows are made from the open window it paints.
void PaintTowerPicture(int slot, int width, int height, uint8_t* rgb);
