#include "scenes/father_defeated_scene.h"

void UpdateFatherDefeatedScene() {}
void DrawFatherDefeatedScene() {}
