// The test backend's joystick: devices and their state are set by the test.
#include "sys/headless_joystick.h"
#include "sys/joystick.h"

static int s_count = 0;
// Compared with the index in SysOpenJoystick; -1 matches no valid index.
static int s_failOpen = -1;
static bool s_failRead = false;
static int s_open = -1;
static SysJoystickState s_state;

int SysJoystickCount() {
    return s_count;
}

bool SysOpenJoystick(int index) {
    // The old device is let go before the index is checked, so a failed open leaves none open
    // rather than the previous one.
    SysCloseJoystick();
    if (index < 0 || index >= s_count || index == s_failOpen) return false;
    s_open = index;
    return true;
}

void SysCloseJoystick() {
    s_open = -1;
}

bool SysReadJoystick(SysJoystickState* out) {
    // A failed read leaves *out as the caller had it.
    if (s_open < 0 || s_failRead) return false;
    *out = s_state;
    return true;
}

void SysHeadlessSetJoystickCount(int count) {
    s_count = count;
    // Indices run from 0 to count - 1: with device 2 open, a count of 2 closes it, while device 1
    // would stay open.
    if (s_open >= count) s_open = -1;
}
void SysHeadlessFailJoystickOpen(int index) {
    s_failOpen = index;
}
void SysHeadlessFailJoystickRead(bool fail) {
    s_failRead = fail;
}
void SysHeadlessSetJoystickAxes(int x, int y) {
    s_state.x = x;
    s_state.y = y;
}
void SysHeadlessSetJoystickButton(int button, bool down) {
    if (button >= 0 && button < 32) s_state.buttons[button] = down ? 0x80 : 0;
}
int SysHeadlessOpenJoystick() {
    return s_open;
}
