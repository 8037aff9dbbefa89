#include "view/hud.h"

void DrawHud() {}
