#include "world/tile_layer.h"

#include <cmath>

#include "flow/stage_flow.h"
#include "flow/stage_session.h"

u8 g_tileLayer[LAYER_COLUMNS * LAYER_ROWS];
u8 g_frontLayer[LAYER_COLUMNS * LAYER_ROWS];
u32 g_tileWidth = 32;
u32 g_tileHeight = 32;
u32 g_mapWidth = 0;
u32 g_mapHeight = 0;

i32 TruncatedPhase(f64 value, i32 period) {
    // fmod of a whole number is exact and stays in range for any clock value.
    i32 phase = i32(std::fmod(std::trunc(value), f64(period)));
    if (phase < 0) phase += period;
    return phase;
}

u8 IsSwitchOrTimedBlockOpen(i32 code) {
    if (code == TILE_SWITCH_ON) return g_switchState;
    if (code == TILE_SWITCH_OFF) return g_switchState == 0 ? 1 : 0;
    // Each timed block is open for half of a 336-tick cycle, the four codes a quarter apart.
    const i32 t = TruncatedPhase(g_clockTicks, 336);
    switch (code) {
    case 178: return t >= 168 ? 1 : 0;
    case 179: return t < 84 || t >= 252 ? 1 : 0;
    case 180: return t < 168 ? 1 : 0;
    default: return t >= 84 && t < 252 ? 1 : 0;
    }
}

i32 GetConveyorSpeed(i32 code) {
    if (code >= 170 && code <= 172) return -90;
    if (code >= 173 && code <= 175) return 90;
    if (code >= 208 && code <= 210) return -135;
    if (code >= 211 && code <= 213) return 135;
    return 0;
}

static bool IsIceTile(i32 code) {
    return (code >= 192 && code <= 207) || code == 222 || code == 223 || (code >= 83 && code <= 93);
}

f64 GetIceAccelFactor(i32 code) {
    return IsIceTile(code) ? 0.38 : 1.0;
}

f64 GetIceBrakeFactor(i32 code) {
    return IsIceTile(code) ? 0.12 : 1.0;
}

u8 IsSpikeTile(i32 code) {
    return code >= TILE_SPIKE_FIRST && code <= TILE_SPIKE_LAST ? 1 : 0;
}
