// The story scenes: the opening and the talks around the father boss.
#pragma once
#include "platform/types.h"

extern u32 g_storyPage;
extern f64 g_storySlide;
extern u8 g_fatherTalkSeen;
void UpdateOpeningScene();
void DrawOpeningScene();
void UpdateFatherTalkScene();
void DrawFatherTalkScene();
void UpdateFatherWakesScene();
void DrawFatherWakesScene();
