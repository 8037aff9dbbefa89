#include "view/backdrop.h"

u32 g_backdropKind = 0;
void DrawBackdrop() {}
