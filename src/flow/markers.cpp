#include "flow/markers.h"

u32 g_doorNumber = 0;
void CheckMarkers() {}
void DrawMarkers() {}
