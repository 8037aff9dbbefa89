// The effects' frames painted over the placeholder sheets: explosions, defeat smoke, hits, sparks,
// pops, flashes, puffs, bubbles, dust and the laser's sparks on the first effect sheet; the life
// labels, the release and healing bursts, jets, block fragments, blasts, plasma, dash lines, ice
// sparkles and the G chip on the second; and the last boss's lower flame rings and its rising
// fireball on the first sprite sheet.
#pragma once
#include <cstdint>

// Paints those regions of picture slot `slot` into its pixels: width x height, top row first, three
// bytes (red, green, blue) a pixel. Other slots are left as they are.
void PaintEffectPicture(int slot, int width, int height, uint8_t* rgb);
