/*
 * Keeps one down flag for each virtual key 0 to 255; other codes read as up and are ignored when
 * set.
 */
#include "sys/keyboard.h"

#include <cstring>

static bool s_keyDown[256];

bool SysIsKeyDown(int virtualKey) { return virtualKey >= 0 && virtualKey < 256 && s_keyDown[virtualKey]; }

void SysSetKeyDown(int virtualKey, bool down) {
    if (virtualKey >= 0 && virtualKey < 256) s_keyDown[virtualKey] = down;
}

void SysClearKeyboard() { std::memset(s_keyDown, 0, sizeof s_keyDown); }
