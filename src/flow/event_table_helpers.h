// Short forms for writing the event tables row by row as the game's design lists them.
#pragma once
#include "flow/event_tables.h"

namespace event_rows {

constexpr i32 T = 32; // the tile size

// The camera centre's x (or y) strictly between a and b tiles; fractions of a tile are allowed.
constexpr CameraPlace Cx(f64 a, f64 b) {
    return {AXIS_X, PLACE_BETWEEN, i32(a * T), i32(b * T)};
}
constexpr CameraPlace Cy(f64 a, f64 b) {
    return {AXIS_Y, PLACE_BETWEEN, i32(a * T), i32(b * T)};
}
// One-sided places, in pixels.
constexpr CameraPlace CxAbove(i32 px) {
    return {AXIS_X, PLACE_ABOVE, px, 0};
}
constexpr CameraPlace CxBelow(i32 px) {
    return {AXIS_X, PLACE_BELOW, px, 0};
}
constexpr CameraPlace CxAtMost(i32 px) {
    return {AXIS_X, PLACE_AT_MOST, px, 0};
}
constexpr CameraPlace CyAbove(i32 px) {
    return {AXIS_Y, PLACE_ABOVE, px, 0};
}
constexpr CameraPlace CyBelow(i32 px) {
    return {AXIS_Y, PLACE_BELOW, px, 0};
}
constexpr CameraPlace Anywhere() {
    return {};
}

constexpr SpawnBase FIX = BASE_FIXED;
constexpr SpawnBase CAMX = BASE_CAMERA_X;
constexpr SpawnBase CAMY = BASE_CAMERA_Y;

// The map object codes of the creatures and platforms the events bring in.
constexpr i32 OBJ_DEVIL_KID = 21;
constexpr i32 OBJ_MUSCLE_BUILDER = 26;
constexpr i32 OBJ_OCTO_JELLY = 29;
constexpr i32 OBJ_OCCULT_ANTENNA = 39;
constexpr i32 OBJ_LITTLE_DOLL_V0 = 45;
constexpr i32 OBJ_LITTLE_DOLL_V1 = 46;
constexpr i32 OBJ_LITTLE_DOLL_V2 = 47;
constexpr i32 OBJ_AIR_FORCE_KID_V1 = 48;
constexpr i32 OBJ_AIR_FORCE_KID_CHARGER_V2 = 54;
constexpr i32 OBJ_RUNE_PRINCESS_V0 = 57;
constexpr i32 OBJ_KID_TANK = 59;
constexpr i32 OBJ_RUNE_PRINCESS_V1 = 64;
constexpr i32 OBJ_GOLDEN_ARMOR = 70;
constexpr i32 OBJ_RANDOM_BOUNCE_BOULDER = 101;
constexpr i32 OBJ_CRUISING_PLATFORM_V0 = 128;
constexpr i32 OBJ_CRUISING_PLATFORM_V1 = 129;
constexpr i32 OBJ_CRUISING_PLATFORM_V4 = 132;

} // namespace event_rows
