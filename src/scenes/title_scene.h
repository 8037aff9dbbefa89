// The title scene with its menu and encyclopedia browser.
#pragma once
#include "platform/types.h"

extern u32 g_titleState;
extern u32 g_titleCursor;
extern f64 g_titleDropY;
extern f64 g_titleDropVY;
extern u32 g_titleSavedForm;
void UpdateTitleScene();
void DrawTitleScene();
