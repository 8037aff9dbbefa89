// The joystick: the first attached device that can be opened; X and Y in -1000..1000, buttons 0..31.
#pragma once
#include <cstdint>

struct SysJoystickState {
    int x = 0;
    int y = 0;
    uint8_t buttons[32] = {}; // 0x80 when down, 0 when up
};

// Attached devices, counted anew on each call.
int SysJoystickCount();
// Opens device index as the joystick in use (closing any other); false when it can't be opened.
bool SysOpenJoystick(int index);
void SysCloseJoystick();
// Polls the open device. False when none is open or it can't be read (unplugged).
bool SysReadJoystick(SysJoystickState* out);
