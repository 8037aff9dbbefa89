// Keys, joystick and the ten logical buttons.
#pragma once
#include "platform/types.h"
#include "sys/joystick.h"

enum KeyState : u32 { KEY_UP = 0, KEY_PRESSED = 1, KEY_RELEASED = 2, KEY_HELD = 3 };

// The values index the rows of BUTTON_INPUTS, so a new button goes before BUTTON_COUNT, with its
// row at the same position.
enum Button : int {
    BUTTON_UP,
    BUTTON_DOWN,
    BUTTON_LEFT,
    BUTTON_RIGHT,
    BUTTON_ATTACK,
    BUTTON_JUMP,
    BUTTON_RELEASE,
    BUTTON_PAUSE,
    BUTTON_CONFIRM,
    BUTTON_CANCEL,
    BUTTON_COUNT
};

extern KeyState g_keyStates[9];
extern KeyState g_joyStates[14];
extern u8 g_buttonPressed[BUTTON_COUNT];
// Still 0 in the update where a press begins, unless another input of that button is already held.
extern u8 g_buttonHeld[BUTTON_COUNT];
extern u8 g_joystickPresent;
extern SysJoystickState g_joystickState; // the last joystick reading

void UpdateKeyState(i32 virtualKey, KeyState* tracker);
void UpdateJoystickState(i32 inputCode, KeyState* tracker);
void UpdateButtons();
bool InitJoystick();
void ReleaseJoystick();
