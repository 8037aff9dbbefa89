#include "view/atmosphere_overlay.h"

u32 g_overlayKind = 0;
void DrawAtmosphereOverlay() {}
