/*
 * Runs the page through closed, opening, open and closing, with the pause button starting each
 * slide and elapsed time ending it. g_paused stays 1 from the opening press until the closing
 * slide has finished.
 */
#include "view/pause_control.h"

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/sound.h"
#include "sys/keyboard.h"

u8 g_paused = 0;
u32 g_infoPanelState = 0;
// Time in the current state, in sixtieths of a second. State 0 doesn't reset it, so closing must
// leave it at 0 for the next opening.
f64 g_infoPanelTicks = 0;

namespace {

// Must equal the slide length in sign_window.cpp, whose curve moves this page.
constexpr f64 SLIDE_TICKS = 20;
// The trackers of Space and pad button 9 among those that UpdateButtons advances.
constexpr int SPACE_TRACKER = 4;
constexpr int PAD_BUTTON_9_TRACKER = 13;

bool PausePressed() {
    return g_keyStates[SPACE_TRACKER] == KEY_PRESSED || g_joyStates[PAD_BUTTON_9_TRACKER] == KEY_PRESSED;
}

} // namespace

void UpdatePauseControl() {
    // UpdateButtons runs after this in the same frame, so a fresh press reaches the logic as held.
    UpdateKeyState(VK_SPACE_KEY, &g_keyStates[SPACE_TRACKER]);
    UpdateJoystickState(9, &g_joyStates[PAD_BUTTON_9_TRACKER]);
    switch (g_infoPanelState) {
    case 0:
        if (PausePressed()) {
            g_paused = 1;
            g_infoPanelState = 1;
            PlaySoundBuffer(g_sounds[SND_PAGE_A]);
        }
        break;
    case 1:
        g_infoPanelTicks += 60.0 * g_frameSeconds;
        // Checked right after the advance, so the slide curve isn't given more than 20 ticks.
        if (g_infoPanelTicks > SLIDE_TICKS) {
            g_infoPanelTicks = 0;
            g_infoPanelState = 2;
        }
        break;
    case 2:
        g_infoPanelTicks += 60.0 * g_frameSeconds;
        if (PausePressed()) {
            g_infoPanelTicks = 0;
            g_infoPanelState = 3;
            PlaySoundBuffer(g_sounds[SND_PAGE_A]);
        }
        break;
    case 3:
        g_infoPanelTicks += 60.0 * g_frameSeconds;
        if (g_infoPanelTicks > SLIDE_TICKS) {
            g_infoPanelTicks = 0;
            g_paused = 0;
            g_infoPanelState = 0;
        }
        break;
    default: break;
    }
}
