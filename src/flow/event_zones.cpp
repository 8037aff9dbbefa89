// The stretches of the stages where creatures rain in, and the wind zones.
#include "flow/event_table_helpers.h"
#include "flow/event_tables.h"

using namespace event_rows;

// clang-format off
const Rain g_rains[RAIN_COUNT] = {
    // kind, code, period, window, re-arm (ticks)
    {RAIN_BOULDERS,   OBJ_RANDOM_BOUNCE_BOULDER, 90,  10, 60},
    {RAIN_PRINCESSES, OBJ_RUNE_PRINCESS_V1,      200, 20, 120},
    {RAIN_FLIERS,     OBJ_AIR_FORCE_KID_V1,      255, 30, 220},
};

const RainPlace g_rainPlaces[RAIN_PLACE_COUNT] = {
    {RAIN_BOULDERS,   6,  0, Cx(134, 169),     Anywhere()},
    {RAIN_BOULDERS,   11, 2, CxAbove(65 * T),  Anywhere()},
    {RAIN_BOULDERS,   35, 1, Cx(308, 350),     Anywhere()},
    {RAIN_BOULDERS,   49, 2, Cx(188, 274),     Anywhere()},
    {RAIN_PRINCESSES, 30, 0, Cx(203, 350),     Anywhere()},
    {RAIN_PRINCESSES, 39, 1, CxBelow(104 * T), Anywhere()},
    {RAIN_PRINCESSES, 44, 3, CyAbove(15 * T),  Anywhere()},
    {RAIN_FLIERS,     5,  1, Cx(240, 352),     Anywhere()},
    {RAIN_FLIERS,     20, 1, CxAbove(55 * T),  CyBelow(130 * T)},
    {RAIN_FLIERS,     28, 2, Anywhere(),       Anywhere()},
    {RAIN_FLIERS,     39, 1, Cx(139, 277),     Anywhere()},
};

const WindZone g_windZones[WIND_ZONE_COUNT] = {
    // stage, area, test, place, overlay, wind (px/s, positive to the right)
    {19, 0, WIND_CAMERA,       Cx(209, 302), 3, 80},
    {30, 0, WIND_CAMERA,       Cx(12, 90),   3, 80},
    {30, 0, WIND_CAMERA,       Cx(134, 167), 1, -80},
    {34, 4, WIND_SISTER_RIGHT, Anywhere(),   3, 80},
    {34, 4, WIND_SISTER_LEFT,  Anywhere(),   1, -80},
    {35, 1, WIND_CAMERA,       Cx(104, 197), 4, 80},
    {39, 1, WIND_CAMERA,       Cx(177, 277), 4, 60},
    {43, 2, WIND_ALWAYS,       Anywhere(),   OVERLAY_UNCHANGED, 0},
};
// clang-format on
