// The ending story.
#pragma once
#include "platform/types.h"
#include "scenes/story_scenes.h"

constexpr i32 ENDING_STEP_COUNT = 24;
extern const StoryScript g_endingScript;
// The first slide's page sound has played since the wait before it ended.
extern u8 g_endingPageSounded;

void UpdateEndingScene();
void DrawEndingScene();
