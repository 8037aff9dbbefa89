// Per-key down state, as of the key messages taken off the queue so far.
#pragma once
#include <cstdint>

enum : int {
    VK_RETURN_KEY = 13, VK_ESCAPE_KEY = 27, VK_SPACE_KEY = 32, VK_LEFT_KEY = 37, VK_UP_KEY = 38,
    VK_RIGHT_KEY = 39, VK_DOWN_KEY = 40, VK_F12_KEY = 123,
};

bool SysIsKeyDown(int virtualKey);
void SysSetKeyDown(int virtualKey, bool down); // kept by the message queue
void SysClearKeyboard();
