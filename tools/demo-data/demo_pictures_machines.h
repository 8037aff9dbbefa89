// The stage machinery's frames painted over the first character sheet: the riders' platforms and
// the crusher's chain, the bumpers, the switch block, the darts, wall turrets and the aimed cannon,
// the rotating laser's emitter, the devil kids' gate and its arrows, the two wide lifts and the
// spear traps' spears; and the switch and timed tiles, solid and open.
#pragma once
#include <cstdint>

// Paints those regions of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintMachinesPicture(int slot, int width, int height, uint8_t* rgb);
