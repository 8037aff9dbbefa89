// The parameters of each area: backdrop, overlay, music, autoscroll, camera offset and wind, and the
// entry into an area.
#pragma once
#include "platform/types.h"

// An area's start values. Speeds in px/s, offsets in px.
struct AreaParameters {
    u32 backdrop = 0;
    u32 overlay = 0;
    u32 music = 0;
    u8 autoScroll = 0;
    f64 autoScrollVX = 0;
    f64 autoScrollVY = 0;
    f64 cameraOffsetX = 0;
    f64 cameraOffsetY = 0;
    f64 wind = 0;
};

// The values an area row replaces in its stage's row.
enum AreaField : u32 {
    AREA_BACKDROP = 1,
    AREA_OVERLAY = 2,
    AREA_MUSIC = 4,
    AREA_AUTOSCROLL = 8, // the flag and both speeds
    AREA_OFFSET = 16,
    AREA_WIND = 32,
};

struct AreaOverride {
    u32 stage;
    u32 area;
    u32 fields; // AreaField bits
    AreaParameters values;
};

// The camera's fixed start in the autoscrolling areas.
enum CameraStartWhen : u32 { CAMERA_START_ALWAYS, CAMERA_START_FROM_CHECKPOINT, CAMERA_START_OTHERWISE };
struct CameraStart {
    u32 stage;
    u32 area; // 0 any
    CameraStartWhen when;
    u32 tileX; // camera x = tileX x tile width
    u32 tileY; // camera y = tileY x tile height + 15
};

constexpr int AREA_STAGE_ROW_COUNT = 50;
constexpr int AREA_OVERRIDE_COUNT = 85;
constexpr int CAMERA_START_COUNT = 13;
// Row s - 1: the values of every area of stage s.
extern const AreaParameters g_stageAreaParameters[AREA_STAGE_ROW_COUNT];
// The areas whose values differ from their stage's row, in stage order.
extern const AreaOverride g_areaOverrides[AREA_OVERRIDE_COUNT];
extern const CameraStart g_cameraStarts[CAMERA_START_COUNT];

// The start values of area g_area of stage g_stage, rules that depend on more than the area
// included.
AreaParameters LookUpAreaParameters();

// Enters area g_area of stage g_stage with the hero's feet on the bottom of tile (tileX, tileY):
// sets the area's parameters and music, places the hero and the camera and reads the stage file.
void EnterArea(f64 tileX, f64 tileY);
