// The form information page: the pause page and the encyclopedia page.
#pragma once
#include "platform/types.h"

// The page's offset to the right in its state 1 (opening), 2 (open) or 3 (closing), in pixels.
f64 InfoPanelSlide(u32 state, f64 ticks);
// Draws the page of the entry in g_playerForm while g_infoPanelState is not 0: the frame, the
// headings, the entry's content and, once open, the footer of the scene (g_sceneId 0 or 1).
void DrawInfoPanel();
