// Small shorthands of the motion code: the truncated box corner, the facing, the hero's shots.
#pragma once
#include "hero/player_common.h"
#include "hero/player_state.h"
#include "world/shot_ring.h"

namespace attack {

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
// Every shot of the hero is on the hero's side.
inline void HeroShot(ShotType type, i32 x, i32 y, f64 vx, f64 vy, i32 extra) {
    SpawnShot(type, x, y, vx, vy, 1, extra);
}

} // namespace attack
