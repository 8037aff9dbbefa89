// Drawing of the tile layer and the front layer.
#pragma once
#include "platform/types.h"

// Draws the 21 x 17 cells of the tile layer around the camera, behind every object; cells outside the
// area show the image of code 255.
void DrawTileLayer();
// Draws the 21 x 17 cells of the front layer around the camera, in front of the hero.
void DrawFrontLayer();
