#include "scenes/credits_scene.h"

void UpdateCreditsScene() {}
void DrawCreditsScene() {}
