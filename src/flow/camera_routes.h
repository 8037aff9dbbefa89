// The camera routes of the auto-scrolling areas: waypoint by waypoint, the camera is set onto the
// waypoint and the autoscroll speeds change. A header table, so that the placeholder data tool can
// lay its riding floors along the routes.
#pragma once
#include "flow/event_table_helpers.h"
#include "flow/event_tables.h"

namespace route_rows {
using namespace event_rows;

constexpr i32 NONE = -1;
constexpr i32 END = ROUTE_MAP_END;

// A step that sets the camera coordinate of its axis onto the waypoint.
constexpr RouteStep Stop(i32 flag, CameraAxis axis, RouteTrigger trigger, i32 at, f64 vx, f64 vy,
                         i32 clearTo = NONE) {
    return {flag,
            axis,
            trigger,
            at,
            axis == AXIS_X,
            axis == AXIS_Y,
            axis == AXIS_X ? at : 0,
            axis == AXIS_Y ? at : 0,
            vx,
            vy,
            clearTo};
}
// A step that only changes the speeds.
constexpr RouteStep Pass(i32 flag, CameraAxis axis, RouteTrigger trigger, i32 at, f64 vx, f64 vy) {
    return {flag, axis, trigger, at, 0, 0, 0, 0, vx, vy, NONE};
}

constexpr RouteTrigger GE = TRIGGER_AT_LEAST;
constexpr RouteTrigger LE = TRIGGER_AT_MOST;
constexpr CameraAxis X = AXIS_X;
constexpr CameraAxis Y = AXIS_Y;

// clang-format off
constexpr int ROUTE_STEP_COUNT = 43;
constexpr int CAMERA_ROUTE_COUNT = 6;
inline constexpr RouteStep g_routeSteps[ROUTE_STEP_COUNT] = {
    // Stage 13 (steps 0 .. 5): a stop for the charger drop, a climb, a run, a descent.
    Stop(0,  X, GE, 72 * T - 1,   0, 0),
    Pass(TIMED_DROP_END_FLAG, X, TRIGGER_TIMED, 0, 50, 0),
    Stop(12, X, GE, 100 * T - 1,  0, -50),
    Stop(13, Y, LE, 16 * T + 15,  50, 0),
    Stop(14, X, GE, 148 * T - 1,  0, 50),
    Stop(15, Y, GE, 57 * T + 15,  50, 0),

    // Stage 22, area 2 (steps 6 .. 11): out to column 183, back to 161, then right again.
    Stop(0, X, GE, 48 * T - 1, 42, -42),
    {1, X, GE, 78 * T - 1, 1, 1, 78 * T - 1, 7 * T + 15, 60, 0, NONE},
    Pass(2, X, GE, 84 * T - 1,  40, 0),
    Pass(3, X, GE, 134 * T - 1, 60, 0),
    Pass(4, X, GE, 183 * T - 1, -45, 0),
    Pass(5, X, LE, 161 * T - 1, 50, 0),

    // Stage 26, area 2 (step 12): the top of the climb, held in every pass.
    Stop(ROUTE_NO_FLAG, Y, LE, 16 * T + 15, 60, 0),

    // Stage 33, area 1 (steps 13 .. 16): a loop; its last step clears flags 0 .. 10.
    Stop(0, X, GE, 48 * T - 1, 0, 50),
    Stop(1, Y, GE, 40 * T + 15, -60, 0),
    Stop(2, X, LE, 12 * T - 1, 0, -50),
    Stop(ROUTE_NO_FLAG, Y, LE, 9 * T + 15, 60, 0, 10),

    // Stage 37 (steps 17 .. 35).
    Stop(0,  X, GE, 82 * T - 1,   -75, 0),
    Stop(1,  X, LE, 57 * T - 1,   0, -60),
    Stop(2,  Y, LE, 239,          0, 60),
    Stop(3,  Y, GE, 43 * T + 15,  50, 50),
    Stop(4,  Y, GE, END,          40, 0),
    Pass(5,  X, GE, 130 * T - 1,  53, 0),
    Pass(6,  X, GE, 132 * T - 1,  66, 0),
    Pass(7,  X, GE, 135 * T - 1,  80, 0),
    Stop(8,  X, GE, 175 * T - 1,  -50, 0),
    Stop(9,  X, LE, 168 * T - 1,  22, 0),
    Stop(10, X, GE, 173 * T - 1,  35, 0),
    Stop(11, X, GE, 180 * T - 1,  45, 0),
    Stop(12, X, GE, END,          0, -45),
    Stop(13, Y, LE, 59 * T + 15,  -45, -45),
    Stop(14, Y, LE, 26 * T + 15,  -60, 0),
    Pass(15, X, LE, 156 * T - 1,  -110, 0),
    Pass(16, X, LE, 152 * T - 1,  -160, 0),
    Pass(17, X, LE, 95 * T - 1,   -125, 0),
    Pass(18, X, LE, 91 * T - 1,   -90, 0),

    // Stage 48 (steps 36 .. 42).
    Stop(0, Y, LE, 9 * T + 15,   90, 0),
    Stop(1, X, GE, 168 * T - 1,  65, 65),
    Stop(2, Y, GE, 49 * T + 15,  50, 0),
    Pass(3, X, GE, 225 * T - 1,  80, 0),
    Pass(4, X, GE, 227 * T - 1,  110, 0),
    Pass(5, X, GE, 229 * T - 1,  140, 0),
    Pass(6, X, GE, 231 * T - 1,  170, 0),
};

inline constexpr CameraRoute g_cameraRoutes[CAMERA_ROUTE_COUNT] = {
    {13, 0, 0, 6},
    {22, 2, 6, 6},
    {26, 2, 12, 1},
    {33, 1, 13, 4},
    {37, 0, 17, 19},
    {48, 0, 36, 7},
};

// Stage 13's chargers drop in from above the stopped view, one per threshold passed.
constexpr int TIMED_DROP_COUNT = 10;
inline constexpr TimedDrop g_timedDrops[TIMED_DROP_COUNT] = {
    {760, 10}, {650, 9}, {560, 8}, {485, 7}, {445, 6}, {375, 5}, {290, 4}, {210, 3}, {130, 2}, {35, 1},
};
// x gets a random 0 .. 400 added on top.
inline constexpr EventSpawn g_timedDropSpawn = {OBJ_AIR_FORCE_KID_CHARGER_V2, CAMX, -200, CAMY, -288, 1};
// clang-format on

} // namespace route_rows

inline constexpr const auto& g_routeSteps = route_rows::g_routeSteps;
inline constexpr const auto& g_cameraRoutes = route_rows::g_cameraRoutes;
inline constexpr const auto& g_timedDrops = route_rows::g_timedDrops;
inline constexpr const auto& g_timedDropSpawn = route_rows::g_timedDropSpawn;
using route_rows::CAMERA_ROUTE_COUNT;
using route_rows::ROUTE_STEP_COUNT;
using route_rows::TIMED_DROP_COUNT;
