#include "platform/buttons.h"

KeyState g_keyStates[9];
KeyState g_joyStates[14];
u8 g_buttonPressed[BUTTON_COUNT];
u8 g_buttonHeld[BUTTON_COUNT];
u8 g_joystickPresent = 0;

void UpdateKeyState(i32, KeyState*) {}
void UpdateJoystickState(i32, KeyState*) {}
void UpdateButtons() {}
bool InitJoystick() { return true; }
void ReleaseJoystick() {}
