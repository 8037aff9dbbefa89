// The window, its message queue, the tick counter and the message box.
#pragma once
#include <cstdint>
#include "sys/surface.h"

enum SysMessageType : uint32_t {
    SYS_MSG_KEYDOWN = 1, // param: virtual-key code (auto-repeat included)
    SYS_MSG_KEYUP,       // param: virtual-key code
    SYS_MSG_CLOSE,       // the window is asked to close
    SYS_MSG_DESTROY,     // the window is being destroyed
    SYS_MSG_QUIT,        // ends the message loop
    SYS_MSG_MUSIC_DONE,  // the MIDI piece played to its end
};

struct SysMessage {
    SysMessageType type;
    uint32_t param;
};

// Opens the one window (full screen, 640 x 480 logical, letterboxed). False when none can be had;
// the real backend then writes the reason to stderr. No display to be reached is such a case,
// unless the user chose a driver without one (SDL_VIDEODRIVER=dummy or offscreen).
bool SysCreateWindow(const char* title);
// Destroys the renderer (if still there) and the window.
void SysDestroyWindow();
bool SysWindowExists();
void SysShowCursor(bool show);

// The renderer of the window and the back buffer, 640 x 480, that every drawing goes into.
bool SysCreateRenderer();
void SysDestroyRenderer();
SysSurface* SysBackBuffer(); // nullptr while there is no renderer
// A pass starts drawing its frame into the back buffer.
void SysBeginFrame();
// The pass's frame is whole: shows the back buffer on the screen. The screen shows at most one
// frame per display refresh, so a frame finished sooner after the last one shown waits: a message
// box or the renderer's end shows it, the next pass drawing over it drops it.
void SysPresent();

// Takes the oldest waiting message off the queue (backend events are gathered first).
// Key messages update the keyboard state as they are taken. Returns false when none waits.
bool SysPeekMessage(SysMessage* out);
void SysPostMessage(SysMessageType type, uint32_t param = 0);

// Milliseconds, 32-bit, wrapping.
uint32_t SysGetTicks();
// Seconds of the calendar clock, for seeding.
uint32_t SysCalendarSeconds();

// Text and caption, OK only: always written to stderr; shown as a box where a display exists.
void SysShowMessageBox(const char* text, const char* caption);
