// The real backend's joystick: SDL's joystick API, polled on every read.
#include <SDL.h>

#include <cstdio>

#include "sys/joystick.h"

static SDL_Joystick* s_joystick = nullptr;
static bool s_started = false;

// A failed start leaves s_started false, so the next call tries again.
static bool Start() {
    if (s_started) return true;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "game: joystick: %s\n", SDL_GetError());
        return false;
    }
    s_started = true;
    return true;
}

// SDL's -32768..32767 as -1000..1000.
static int ScaleAxis(Sint16 value) {
    // A divisor for each sign lets both ends reach the full range: 32767 gives 1000 and -32768
    // gives -1000.
    return value >= 0 ? int(value) * 1000 / 32767 : int(value) * 1000 / 32768;
}

int SysJoystickCount() {
    if (!Start()) return 0;
    const int count = SDL_NumJoysticks();
    // SDL reports an error as a negative count, which reads here as no joysticks.
    return count > 0 ? count : 0;
}

bool SysOpenJoystick(int index) {
    // The old joystick is closed first, so a failed open leaves none open.
    SysCloseJoystick();
    if (!Start()) return false;
    s_joystick = SDL_JoystickOpen(index);
    if (!s_joystick) std::fprintf(stderr, "game: joystick %d: %s\n", index, SDL_GetError());
    return s_joystick != nullptr;
}

void SysCloseJoystick() {
    if (s_joystick) SDL_JoystickClose(s_joystick);
    s_joystick = nullptr;
}

bool SysReadJoystick(SysJoystickState* out) {
    if (!s_joystick) return false;
    // The getters return the state of the last update, so it is refreshed first; a joystick
    // unplugged since then fails the read and leaves *out untouched.
    SDL_JoystickUpdate();
    if (!SDL_JoystickGetAttached(s_joystick)) return false;
    *out = SysJoystickState{};
    if (SDL_JoystickNumAxes(s_joystick) > 0) out->x = ScaleAxis(SDL_JoystickGetAxis(s_joystick, 0));
    if (SDL_JoystickNumAxes(s_joystick) > 1) out->y = ScaleAxis(SDL_JoystickGetAxis(s_joystick, 1));
    const int buttons = SDL_JoystickNumButtons(s_joystick);
    // Buttons past the 32nd are ignored.
    for (int i = 0; i < 32 && i < buttons; ++i)
        out->buttons[i] = SDL_JoystickGetButton(s_joystick, i) ? 0x80 : 0;
    return true;
}
