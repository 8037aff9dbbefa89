// Move resolution of the hero through the tiles, and the camera.
#pragma once
#include "platform/types.h"

extern f64 g_cameraX;
extern f64 g_cameraY;
void ResolvePlayerMove();

extern f64 g_cameraOffsetX; // look-ahead added to the hero's centre
extern f64 g_cameraOffsetY;
extern f64 g_cameraTargetOffsetX; // the offset the look-ahead eases toward
extern f64 g_cameraTargetOffsetY;
extern u8 g_autoScroll; // the camera moves by itself at the autoscroll speed
extern f64 g_autoScrollVX;
extern f64 g_autoScrollVY;
extern f64 g_prevCameraX; // the camera of the previous pass
extern f64 g_prevCameraY;
