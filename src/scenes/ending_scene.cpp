#include "scenes/ending_scene.h"

void UpdateEndingScene() {}
void DrawEndingScene() {}
