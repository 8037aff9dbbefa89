// The story scenes: the opening and the talks around the father boss, and the story strip they
// share with the ending: framed pictures on a strip that slides left a screen at a time, with text
// screens that wait for confirm.
#pragma once
#include "platform/types.h"
#include "scenes/scene_pictures.h"

extern u32 g_storyPage;     // the running step of the scene's script
extern f64 g_storySlide;    // the strip's offset in pixels: 0, then -640 after each slide
extern u8 g_fatherTalkSeen; // the talk before the father ran to its end since the last title

// One line of a text screen, drawn at x 160.
struct StoryLine {
    const char* text;
    i32 y;
};
// A text screen under a frame; up to five lines.
struct StoryScreen {
    i32 lineCount;
    StoryLine lines[5];
};
// One step of a script: a slide of the strip to `target` (a negative multiple of 640), or a wait
// for confirm with a text screen (none: a pause without text).
enum StoryStepKind : u8 { STORY_SLIDE, STORY_WAIT };
struct StoryStep {
    StoryStepKind kind;
    i32 target;
    const StoryScreen* screen;
};
// Writing scripts: a slide of the strip to its target, a wait for confirm over a text screen, and
// the five text rows of a screen.
constexpr StoryStep StorySlide(i32 target) {
    return StoryStep{STORY_SLIDE, target, nullptr};
}
constexpr StoryStep StoryWait(const StoryScreen* screen) {
    return StoryStep{STORY_WAIT, 0, screen};
}
constexpr i32 STORY_Y1 = 340, STORY_Y2 = 360, STORY_Y3 = 380, STORY_Y4 = 400, STORY_Y5 = 420;
// A scene's whole script and strip.
struct StoryScript {
    const StoryStep* steps;
    i32 stepCount;
    i32 frameCount;
    const StoryPicture* pictures;
    i32 pictureCount;
};

// The strip speed, in pixels per second.
constexpr f64 STORY_SLIDE_SPEED = 1200.0;

// Runs the scene timers and the running step of a script; true in the frame in which the last
// slide reaches its target, when the scene must be left.
bool RunStoryScript(const StoryScript& script);
// Draws the story background, the frames, the pictures, the running text screen and the prompt.
void DrawStoryScript(const StoryScript& script);

// The three scripts, and the one the talk before the father uses now (chosen anew every frame).
extern const StoryScript g_openingScript;
extern const StoryScript g_fatherWakesScript;
const StoryScript& FatherTalkScript();

void UpdateOpeningScene();
void DrawOpeningScene();
void UpdateFatherTalkScene();
void DrawFatherTalkScene();
void UpdateFatherWakesScene();
void DrawFatherWakesScene();
