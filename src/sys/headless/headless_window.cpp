// The test backend's window: no display; a settable clock and scripted keys. Presents are paced
// on the settable clock as the real backend paces them on its own, and counted.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sys/headless.h"
#include "sys/keyboard.h"
#include "sys/message_queue.h"
#include "sys/present_pacer.h"
#include "sys/surface.h"
#include "sys/window.h"

static bool s_window = false;
static bool s_failWindow = false;
static uint32_t s_ticks = 0;
static uint32_t s_calendarSeconds = 1;
static std::vector<std::string> s_messageBoxes;
static SysPresentPacer s_pacer;
static int s_presents = 0;
static bool s_watchScreen = false;
static std::vector<uint16_t> s_screen;

bool SysCreateWindow(const char*) {
    if (s_failWindow) return false;
    s_window = true;
    return true;
}

bool SysCreateRenderer() {
    if (!s_window) return false;
    // A back buffer that already exists is kept, but the pacer starts afresh on each call.
    if (!g_sysBackBuffer) g_sysBackBuffer = SysCreateSurface(640, 480);
    s_pacer = SysPresentPacer{};
    s_pacer.SetRate(1000, 60);
    return g_sysBackBuffer != nullptr;
}

static void ShowBackBuffer() {
    ++s_presents;
    if (!s_watchScreen) return;
    s_screen.resize(640 * 480);
    // Rows go one at a time into a packed picture, so row y starts at pixel y * 640 whatever the
    // row spacing of the surface.
    for (int y = 0; y < 480; ++y)
        std::memcpy(&s_screen[size_t(y) * 640], SysSurfaceRow(g_sysBackBuffer, y), 640 * sizeof(uint16_t));
}

static void FlushPresent() {
    // Shows the frame the pacer still holds back, if there is one.
    if (g_sysBackBuffer && s_pacer.Flush(s_ticks)) ShowBackBuffer();
}

void SysDestroyRenderer() {
    // The flush comes before the free because showing a frame reads the back buffer's pixels.
    FlushPresent();
    SysFreeSurface(g_sysBackBuffer);
    g_sysBackBuffer = nullptr;
}

void SysDestroyWindow() {
    SysDestroyRenderer();
    s_window = false;
}

bool SysWindowExists() {
    return s_window;
}
void SysShowCursor(bool) {}
void SysBeginFrame() {
    s_pacer.FrameBegun();
}
void SysPresent() {
    // The pacer decides from the clock whether this frame is shown; a refused one leaves the count
    // and the watched picture as they were.
    if (g_sysBackBuffer && s_pacer.FrameDone(s_ticks)) ShowBackBuffer();
}
void SysPumpEvents() {}

uint32_t SysGetTicks() {
    return s_ticks;
}
uint32_t SysCalendarSeconds() {
    return s_calendarSeconds;
}

void SysShowMessageBox(const char* text, const char* caption) {
    std::fprintf(stderr, "%s%s%s\n", caption, caption[0] ? ": " : "", text);
    // A frame still held back is counted before the box is recorded, so a test that sees the text
    // also sees that frame.
    FlushPresent();
    s_messageBoxes.emplace_back(text);
}

void SysHeadlessSetTicks(uint32_t ticks) {
    s_ticks = ticks;
}
uint32_t SysHeadlessTicks() {
    return s_ticks;
}
void SysHeadlessSetCalendarSeconds(uint32_t seconds) {
    s_calendarSeconds = seconds;
}
void SysHeadlessKeyDown(int virtualKey) {
    SysPostMessage(SYS_MSG_KEYDOWN, uint32_t(virtualKey));
}
void SysHeadlessKeyUp(int virtualKey) {
    SysPostMessage(SYS_MSG_KEYUP, uint32_t(virtualKey));
}
void SysHeadlessFailWindow(bool fail) {
    s_failWindow = fail;
}
int SysHeadlessMessageBoxCount() {
    return int(s_messageBoxes.size());
}
const char* SysHeadlessMessageBoxText(int index) {
    // An index out of range throws std::out_of_range, a negative one too since it becomes a huge
    // size_t. The pointer holds until another box is shown or the list is cleared.
    return s_messageBoxes.at(size_t(index)).c_str();
}
void SysHeadlessClearMessageBoxes() {
    s_messageBoxes.clear();
}
int SysHeadlessPresentCount() {
    return s_presents;
}
void SysHeadlessWatchScreen(bool watch) {
    s_watchScreen = watch;
    // An empty picture is how SysHeadlessScreen knows to give nullptr; the next watched present
    // sizes it again.
    if (!watch) s_screen.clear();
}
const uint16_t* SysHeadlessScreen() {
    return s_screen.empty() ? nullptr : s_screen.data();
}
