// The tables of the scripted stage events: the rains and their places, the wind zones, the camera
// routes of the auto-scrolling areas and the ambushes.
#pragma once
#include "platform/types.h"

// A test of one camera coordinate against a place, in whole pixels.
enum PlaceTest : u8 {
    PLACE_ANYWHERE, // always holds
    PLACE_BETWEEN,  // a < v < b
    PLACE_ABOVE,    // v > a
    PLACE_BELOW,    // v < a
    PLACE_AT_MOST,  // v <= a
};
enum CameraAxis : u8 { AXIS_X, AXIS_Y };

struct CameraPlace {
    CameraAxis axis = AXIS_X;
    PlaceTest test = PLACE_ANYWHERE;
    i32 a = 0, b = 0;
};

// Where a coordinate handed to SpawnActor comes from: a fixed pixel value, or the camera's
// coordinate truncated toward zero, plus the offset.
enum SpawnBase : u8 { BASE_FIXED, BASE_CAMERA_X, BASE_CAMERA_Y };

struct EventSpawn {
    i32 code = 0;
    SpawnBase xBase = BASE_FIXED;
    i32 x = 0;
    SpawnBase yBase = BASE_FIXED;
    i32 y = 0;
    u8 side = 1;
};

// The rains: one creature every `period` ticks while the camera is in one of the rain's places.
enum RainKind : u8 { RAIN_BOULDERS, RAIN_PRINCESSES, RAIN_FLIERS };
struct Rain {
    RainKind kind;
    i32 code;
    i32 period, window, rearm; // ticks: P, W, R
};
struct RainPlace {
    RainKind kind;
    u32 stage, area; // area 0: any
    CameraPlace first, second;
};
constexpr int RAIN_COUNT = 3;
constexpr int RAIN_PLACE_COUNT = 11;
extern const Rain g_rains[RAIN_COUNT];
extern const RainPlace g_rainPlaces[RAIN_PLACE_COUNT];

// The wind zones. A zone holds by the camera, by the sisters' wind or always.
enum WindTest : u8 { WIND_CAMERA, WIND_SISTER_RIGHT, WIND_SISTER_LEFT, WIND_ALWAYS };
constexpr i32 OVERLAY_UNCHANGED = -1;
struct WindZone {
    u32 stage, area; // area 0: any
    WindTest test;
    CameraPlace place; // for WIND_CAMERA
    i32 overlay;       // OVERLAY_UNCHANGED: the area's own overlay and wind stay
    f64 wind;
};
constexpr int WIND_ZONE_COUNT = 8;
extern const WindZone g_windZones[WIND_ZONE_COUNT];

// The camera routes (their tables: flow/camera_routes.h). A step's trigger compares one camera coordinate
// with its waypoint; when it holds, the camera may be set, both autoscroll speeds are set and the step's flag
// is set.
enum RouteTrigger : u8 {
    TRIGGER_AT_LEAST, // v >= waypoint
    TRIGGER_AT_MOST,  // v <= waypoint
    TRIGGER_TIMED,    // stage 13's charger drop: runs while its flag is clear
};
constexpr i32 ROUTE_NO_FLAG = -1;  // a step tested whenever the steps before it are done
constexpr i32 ROUTE_MAP_END = -99; // the waypoint is the largest camera coordinate of the axis
struct RouteStep {
    i32 flag;
    CameraAxis axis;
    RouteTrigger trigger;
    i32 waypoint;  // pixels, or ROUTE_MAP_END
    u8 setX, setY; // which camera coordinates are set
    i32 cameraX, cameraY;
    f64 speedX, speedY;
    i32 clearFlagsTo; // flags 0 .. this are cleared afterwards; -1 none
};
struct CameraRoute {
    u32 stage, area; // area 0: any
    int first, count;
};

// Stage 13's charger drop while the camera waits: (threshold in ticks, flag), in the order tested.
struct TimedDrop {
    f64 after;
    i32 flag;
};
constexpr f64 TIMED_DROP_END = 910;
constexpr i32 TIMED_DROP_END_FLAG = 11;

// The ambushes: a camera place, its flag, flags that must be set or clear, and the actors.
constexpr int AMBUSH_SPAWN_MAX = 8;
constexpr i32 NO_FLAG = -1;
struct AmbushRow {
    CameraPlace place;
    i32 flag;
    i32 needSet, needClear; // NO_FLAG: no condition
    int spawnCount;
    EventSpawn spawns[AMBUSH_SPAWN_MAX];
};
struct AmbushList {
    u32 stage, area; // area 0: any
    int first, count;
};
constexpr int AMBUSH_ROW_COUNT = 123;
constexpr int AMBUSH_LIST_COUNT = 8;
extern const AmbushRow g_ambushRows[AMBUSH_ROW_COUNT];
extern const AmbushList g_ambushLists[AMBUSH_LIST_COUNT];
