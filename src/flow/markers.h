// Markers of an area: signboards, the goal gate and doors, used by pressing up in front of them.
#pragma once
#include "platform/types.h"

extern u32 g_doorNumber; // door being taken, 1..16; 0 none
void CheckMarkers();
void DrawMarkers();

// One fixed place of an area: the top-left of its stage-file cell, in world pixels.
struct Marker {
    u8 present = 0;
    i32 x = 0;
    i32 y = 0;
};
constexpr int MARKER_COUNT = 32;
extern Marker g_markers[MARKER_COUNT]; // indexed by MarkerRole

// The marker slots; the stage file's object code of a marker is 224 + its index.
enum MarkerRole : i32 {
    MARKER_SIGN_FIRST = 0, // signboards 0 .. 14; the number selects the text
    MARKER_SIGN_LAST = 14,
    MARKER_GOAL = 15,
    MARKER_DOOR_FIRST = 16, // door number index - 15, 1 .. 15
    MARKER_DOOR_LAST = 30,
    MARKER_KEY_DOOR = 31, // takes the six keys; door number 16
};
constexpr i32 MARKER_OBJECT_CODE = 224;
