#include "scenes/story_scenes.h"

u32 g_storyPage = 0;
f64 g_storySlide = 0;
u8 g_fatherTalkSeen = 0;
void UpdateOpeningScene() {}
void DrawOpeningScene() {}
void UpdateFatherTalkScene() {}
void DrawFatherTalkScene() {}
void UpdateFatherWakesScene() {}
void DrawFatherWakesScene() {}
