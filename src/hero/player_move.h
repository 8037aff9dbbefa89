// Move resolution of the hero through the tiles, and the camera.
#pragma once
#include "platform/types.h"

extern f64 g_cameraX;
extern f64 g_cameraY;
void ResolvePlayerMove();
