// Small shorthands of the motion code: the truncated box corner, the facing, the buttons.
#pragma once
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/shot_ring.h"

namespace attack {

inline f64 Dt() {
    return g_frameSeconds;
}
inline i32 X() {
    return i32(g_playerX);
}
inline i32 Y() {
    return i32(g_playerY);
}
inline bool FacingRight() {
    return g_playerFacing == 1;
}
// +v facing right, -v facing left.
inline f64 Forward(f64 v) {
    return FacingRight() ? v : -v;
}
inline bool Held(Button b) {
    return g_buttonHeld[b] == 1;
}
inline void Sound(SoundId id) {
    PlaySoundBuffer(g_sounds[id]);
}
// Every shot of the hero is on the hero's side.
inline void HeroShot(ShotType type, i32 x, i32 y, f64 vx, f64 vy, i32 extra) {
    SpawnShot(type, x, y, vx, vy, 1, extra);
}

} // namespace attack
