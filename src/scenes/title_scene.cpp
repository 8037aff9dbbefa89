#include "scenes/title_scene.h"

u32 g_titleState = 0;
u32 g_titleCursor = 0;
f64 g_titleDropY = -80.0;
f64 g_titleDropVY = 0;
u32 g_titleSavedForm = 0;
void UpdateTitleScene() {}
void DrawTitleScene() {}
