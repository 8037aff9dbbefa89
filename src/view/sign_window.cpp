#include "view/sign_window.h"

#include "platform/buttons.h"
#include "sys/keyboard.h"

u8 g_signWindowOpen = 0;
i32 g_signIndex = 0;
f64 g_signWindowTicks = 0;
u32 g_signWindowState = 0;

// Until the window's slide is built it closes at once on a confirm press, so stage play never
// stays frozen behind it.
static KeyState s_confirmKeys[3];

void UpdateSignWindow() {
    const int keys[3] = {'Z', VK_SPACE_KEY, VK_RETURN_KEY};
    bool pressed = false;
    for (int i = 0; i < 3; ++i) {
        UpdateKeyState(keys[i], &s_confirmKeys[i]);
        pressed |= s_confirmKeys[i] == KEY_PRESSED;
    }
    if (pressed) g_signWindowOpen = 0;
}

void DrawSignWindow() {}
