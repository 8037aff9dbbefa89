// Short forms for writing the event tables row by row as the game's design lists them.
#pragma once
#include "flow/event_tables.h"
#include "world/map_objects.h"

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

} // namespace event_rows
