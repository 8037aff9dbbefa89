#include "platform/buttons.h"

#include "sys/joystick.h"
#include "sys/keyboard.h"
#include "sys/window.h"

KeyState g_keyStates[9];
KeyState g_joyStates[14];
u8 g_buttonPressed[BUTTON_COUNT];
u8 g_buttonHeld[BUTTON_COUNT];
u8 g_joystickPresent = 0;
SysJoystickState g_joystickState;

// The keys behind g_keyStates, in its order: the arrows, Space, Enter, Z, X, C.
static const i32 KEY_CODES[9] = {38, 40, 37, 39, 32, 13, 90, 88, 67};
// The joystick inputs behind g_joyStates: the four directions, then buttons 0 to 9.
static const i32 JOY_CODES[14] = {10, 20, 30, 40, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The inputs of each button, as indices into g_keyStates and g_joyStates; -1 ends a list.
struct ButtonInputs {
    int keys[4];
    int joy[2];
};
static const ButtonInputs BUTTON_INPUTS[BUTTON_COUNT] = {
    {{0, -1}, {0, -1}},       // up: Up, joystick up
    {{1, -1}, {1, -1}},       // down
    {{2, -1}, {2, -1}},       // left
    {{3, -1}, {3, -1}},       // right
    {{6, -1}, {4, -1}},       // attack: Z, button 0
    {{7, -1}, {5, -1}},       // jump: X, button 1
    {{8, -1}, {6, -1}},       // release: C, button 2
    {{4, -1}, {13, -1}},      // pause: Space, button 9
    {{6, 4, 5, -1}, {4, -1}}, // confirm: Z, Space, Enter, button 0
    {{7, -1}, {5, -1}},       // cancel: X, button 1
};

static void AdvanceTracker(bool down, KeyState* tracker) {
    if (down)
        *tracker = *tracker == KEY_UP ? KEY_PRESSED : KEY_HELD;
    else
        *tracker = (*tracker == KEY_PRESSED || *tracker == KEY_HELD) ? KEY_RELEASED : KEY_UP;
}

void UpdateKeyState(i32 virtualKey, KeyState* tracker) {
    AdvanceTracker(SysIsKeyDown(virtualKey), tracker);
}

void UpdateJoystickState(i32 inputCode, KeyState* tracker) {
    if (!g_joystickPresent) return;
    // A failed read (the device unplugged) leaves the tracker as it was.
    if (!SysReadJoystick(&g_joystickState)) return;
    bool down;
    switch (inputCode) {
    case 10: down = g_joystickState.y < -500; break;
    case 20: down = g_joystickState.y > 500; break;
    case 30: down = g_joystickState.x < -500; break;
    case 40: down = g_joystickState.x > 500; break;
    default: down = inputCode >= 0 && inputCode < 32 && g_joystickState.buttons[inputCode] != 0; break;
    }
    AdvanceTracker(down, tracker);
}

void UpdateButtons() {
    for (int i = 0; i < 9; ++i) UpdateKeyState(KEY_CODES[i], &g_keyStates[i]);
    for (int i = 0; i < 14; ++i) UpdateJoystickState(JOY_CODES[i], &g_joyStates[i]);
    for (int b = 0; b < BUTTON_COUNT; ++b) {
        g_buttonPressed[b] = 0;
        g_buttonHeld[b] = 0;
    }
    for (int b = 0; b < BUTTON_COUNT; ++b) {
        const ButtonInputs& in = BUTTON_INPUTS[b];
        for (int k = 0; k < 4 && in.keys[k] >= 0; ++k) {
            if (g_keyStates[in.keys[k]] == KEY_PRESSED) g_buttonPressed[b] = 1;
            if (g_keyStates[in.keys[k]] == KEY_HELD) g_buttonHeld[b] = 1;
        }
        for (int j = 0; j < 2 && in.joy[j] >= 0; ++j) {
            if (g_joyStates[in.joy[j]] == KEY_PRESSED) g_buttonPressed[b] = 1;
            if (g_joyStates[in.joy[j]] == KEY_HELD) g_buttonHeld[b] = 1;
        }
    }
}

bool InitJoystick() {
    // The first attached device that opens; one that won't is reported and the next one tried.
    const int count = SysJoystickCount();
    for (int i = 0; i < count; ++i) {
        if (SysOpenJoystick(i)) {
            g_joystickPresent = 1;
            return true;
        }
        SysShowMessageBox("ジョイスティックを取得できません", "Error");
    }
    return true;
}

void ReleaseJoystick() {
    SysCloseJoystick();
    g_joystickPresent = 0;
}
