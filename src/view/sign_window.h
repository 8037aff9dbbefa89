// The signboard window: slides in over the stage with a sign's text and out again on a key press.
#pragma once
#include "platform/types.h"

extern u8 g_signWindowOpen;
extern i32 g_signIndex; // the sign being read, 0..14 (13 also the welcome); -1 none
extern f64 g_signWindowTicks;
extern u32 g_signWindowState; // 0 opening, 1 open, 2 closing

// Opens the window on a sign: from its first opening step, with the page sound.
void OpenSignWindow(i32 sign);
// Advances the window's own key trackers and its states; called every frame while it is open.
void UpdateSignWindow();
// Draws the window while it is open.
void DrawSignWindow();

// One line of a sign: the text at (x, y), x relative to the window's slide.
struct SignLine {
    const char* text;
    i32 x, y;
    i32 size;
};
// The text of a sign: tutorial signs draw the title plate above their lines.
struct SignText {
    u32 stage, area;
    i32 sign;
    u8 plate;
    i32 lineCount;
    SignLine lines[5];
};
constexpr int SIGN_TEXT_COUNT = 37;
extern const SignText g_signTexts[SIGN_TEXT_COUNT];
// The text of sign `sign` in the area, or none (an empty window).
const SignText* FindSignText(u32 stage, u32 area, i32 sign);

// The window's offset to the right for a state and its timer, in pixels.
f64 SignWindowSlide(u32 state, f64 ticks);
