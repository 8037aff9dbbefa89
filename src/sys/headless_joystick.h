// Controls of the test backend's joystick.
#pragma once

// Attached devices; all start centred with no button down.
void SysHeadlessSetJoystickCount(int count);
// Make opening device index fail (-1: none fails).
void SysHeadlessFailJoystickOpen(int index);
// Make reads of the open device fail (as when it is unplugged).
void SysHeadlessFailJoystickRead(bool fail);
// The state of every attached device.
void SysHeadlessSetJoystickAxes(int x, int y);
void SysHeadlessSetJoystickButton(int button, bool down);
// The device index opened last, -1 when none is open.
int SysHeadlessOpenJoystick();
