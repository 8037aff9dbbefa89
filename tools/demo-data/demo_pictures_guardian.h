// The guardian's frames painted over the placeholder sheets: the armoured spear knight's bodies and
// spears on the twelfth creature sheet, the same frames glowing white on the fourteenth (the charge
// flash), and its upward spears and the bursts at the spear's tip on the thirteenth.
#pragma once
#include <cstdint>

// Paints those regions of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintGuardianPicture(int slot, int width, int height, uint8_t* rgb);
