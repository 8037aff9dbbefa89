// The program's shell: the window, the message loop and its passes, and a few small helpers.
#pragma once
#include <string>
#include "platform/types.h"
#include "sys/window.h"

extern bool g_mainWindow;  // the one window exists
extern u32 g_lastTick;     // tick reading that closed the previous frame-time measurement
extern f32 g_frameSeconds; // frame time of the current pass
extern std::string g_programFolder;
extern u8 g_quitRequested; // QuitGame asked for the end; the pass in progress finishes first

// The program: start-up, then the message loop. 0 when the loop ended, non-zero when start-up failed.
int GameMain();

// Start-up before the loop: window, display, sound, first tick. False (with its message shown)
// when the program cannot start.
bool StartShell();
// One iteration of the message loop.
enum LoopStep { LOOP_MESSAGE, LOOP_PASS, LOOP_QUIT };
LoopStep RunLoopIteration();
// One pass: frame time, clear, the game's frame, present.
void RunPass();
// The window procedure.
void MainWndProc(const SysMessage& message);

bool ShowErrorBox(const char* text);
i32 RandomRange(i32 lo, i32 hi);
const char* GetProgramFolder();
// The program folder followed by a relative game path.
std::string DataPath(const char* relativePath);
// One line on stderr for a data file the game goes on without: the file as found on this system and
// what is wrong with it ("can't be opened").
void ReportFileNotLoaded(const char* kind, const char* path, const char* problem);
