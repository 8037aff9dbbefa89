// The placeholder pictures of the title, the world map and the story scenes.
#pragma once
#include <cstdint>

// Paints the picture of a scene slot (title, logo, map and story sheets) into a width x height
// sheet of RGB pixels, three bytes a pixel, rows top-down. False, and nothing painted, for every
// other slot.
bool PaintScenePicture(int slot, int width, int height, uint8_t* rgb);
