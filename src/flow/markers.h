// Markers of an area: signboards, the goal gate and doors.
#pragma once
#include "platform/types.h"

extern u32 g_doorNumber; // door being taken, 1..16; 0 none
void CheckMarkers();
void DrawMarkers();
