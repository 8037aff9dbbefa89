// Small helpers shared by the hero's update, contact, damage and attack code.
#pragma once
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/sound.h"
#include "platform/types.h"
#include "world/effects.h"

namespace hero {

inline f64 Dt() {
    return g_frameSeconds;
}
inline bool Held(Button b) {
    return g_buttonHeld[b] != 0;
}
inline bool Pressed(Button b) {
    return g_buttonPressed[b] != 0;
}
inline void Sound(SoundId id) {
    PlaySoundBuffer(g_sounds[id]);
}
inline f64 Abs(f64 v) {
    return v < 0 ? -v : v;
}
// v moved toward 0 by step, stopping at 0.
inline f64 TowardZero(f64 v, f64 step) {
    if (v > 0) return v - step < 0 ? 0 : v - step;
    if (v < 0) return v + step > 0 ? 0 : v + step;
    return v;
}
inline f64 Clamp(f64 v, f64 lo, f64 hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace hero
