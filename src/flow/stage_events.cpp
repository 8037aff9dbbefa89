#include "flow/stage_events.h"

#include "bosses/boss_state.h"
#include "flow/camera_routes.h"
#include "flow/event_tables.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "view/atmosphere_overlay.h"
#include "world/effects.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

u8 g_eventFlags[EVENT_FLAG_COUNT];
f64 g_eventTicks = 0;

namespace {

constexpr i32 COLLAPSE_ROW = 13;
constexpr i32 COLLAPSE_FIRST_COLUMN = 23;
constexpr i32 COLLAPSE_LAST_COLUMN = 214;
constexpr f64 COLLAPSE_TICKS_PER_COLUMN = 14;
constexpr f64 COLLAPSE_START_COLUMN = 27; // the hero's centre passing it starts the fall
constexpr f64 WIND_SOUND_TICKS = 24;

f64 FrameTicks() {
    return 60.0 * g_frameSeconds;
}

bool InStage(u32 stage, u32 area) {
    return g_stage == stage && (area == 0 || g_area == area);
}

f64 CameraOn(CameraAxis axis) {
    return axis == AXIS_X ? g_cameraX : g_cameraY;
}

bool PlaceHolds(const CameraPlace& place) {
    const f64 v = CameraOn(place.axis);
    switch (place.test) {
    case PLACE_ANYWHERE: return true;
    case PLACE_BETWEEN: return f64(place.a) < v && v < f64(place.b);
    case PLACE_ABOVE: return v > f64(place.a);
    case PLACE_BELOW: return v < f64(place.a);
    case PLACE_AT_MOST: return v <= f64(place.a);
    }
    return false;
}

bool FlagSet(i32 flag) {
    return g_eventFlags[flag] != 0;
}

i32 SpawnCoordinate(SpawnBase base, i32 offset) {
    switch (base) {
    case BASE_CAMERA_X: return i32(g_cameraX) + offset;
    case BASE_CAMERA_Y: return i32(g_cameraY) + offset;
    case BASE_FIXED: break;
    }
    return offset;
}

void Spawn(const EventSpawn& s, i32 extraX = 0) {
    SpawnActor(SpawnCoordinate(s.xBase, s.x) + extraX, SpawnCoordinate(s.yBase, s.y), s.code, s.side);
}

// --- Rains ---

void SpawnRainCreature(const Rain& rain) {
    switch (rain.kind) {
    case RAIN_BOULDERS: {
        // Above the hero, somewhere across a screen's width, but never outside the map sideways.
        f64 x = RandomRange(0, 550) + g_playerX - 250;
        if (x < 0) x = 0;
        if (x > f64(g_mapWidth) * g_tileWidth) x = f64(g_mapWidth) * g_tileWidth;
        f64 y = g_playerY - 300;
        if (y < -40) y = -40;
        const f64 lowest = (f64(g_mapHeight) - 16) * g_tileHeight;
        if (y > lowest) y = lowest;
        SpawnActor(i32(x), i32(y), rain.code, 1);
        PlaySoundBuffer(g_sounds[SND_ACT_WAV14]);
        break;
    }
    case RAIN_PRINCESSES: {
        // From the side the hero runs away from, just outside the view.
        f64 x = 0;
        u8 side = 1;
        if (g_playerVX < -50) {
            x = g_cameraX - 320 - RandomRange(40, 48);
            side = 0;
        } else {
            x = g_cameraX + 320 + RandomRange(16, 24);
        }
        const f64 y = g_cameraY - 240 + RandomRange(48, 96);
        SpawnActor(i32(x), i32(y), rain.code, side);
        break;
    }
    case RAIN_FLIERS: {
        f64 x = 0;
        u8 side = 1;
        if (RandomRange(0, 99) < 50) {
            x = g_cameraX + 384;
        } else {
            x = g_cameraX - 384;
            side = 0;
        }
        const f64 y = g_cameraY - 240 + RandomRange(40, 400);
        SpawnActor(i32(x), i32(y), rain.code, side);
        break;
    }
    }
}

bool InRainPlace(RainKind kind) {
    for (const RainPlace& p : g_rainPlaces)
        if (p.kind == kind && InStage(p.stage, p.area) && PlaceHolds(p.first) && PlaceHolds(p.second))
            return true;
    return false;
}

// Each rain spawns once in the first pass of the first `window` ticks of its cycle and re-arms
// late in the cycle. All rains share flag 0.
void RunRains() {
    for (const Rain& rain : g_rains) {
        if (!InRainPlace(rain.kind)) continue;
        const i32 c = TruncatedPhase(g_clockTicks, rain.period);
        if (c < rain.window && !FlagSet(0)) {
            g_eventFlags[0] = 1;
            SpawnRainCreature(rain);
        } else if (c >= rain.rearm) {
            g_eventFlags[0] = 0;
        }
    }
}

// --- Wind zones ---

bool ZoneHolds(const WindZone& z) {
    switch (z.test) {
    case WIND_CAMERA: return PlaceHolds(z.place);
    case WIND_SISTER_RIGHT: return g_sisterWind == 1;
    case WIND_SISTER_LEFT: return g_sisterWind == 2;
    case WIND_ALWAYS: return true;
    }
    return false;
}

void Blow(const WindZone& z) {
    if (z.overlay != OVERLAY_UNCHANGED) {
        g_overlayKind = u32(z.overlay);
        g_windSpeed = z.wind;
    }
    g_eventTicks += FrameTicks();
    if (g_eventTicks >= 0) {
        PlaySoundBuffer(g_sounds[SND_WIND2]);
        g_eventTicks = -WIND_SOUND_TICKS;
    }
}

void Calm() {
    g_overlayKind = 0;
    g_windSpeed = 0;
    g_eventTicks = 0;
}

// Only the first wind stage that matches is handled: the first of its zones that holds blows;
// camera zones calm outside them, the sisters' wind calms when it is off or a boss is beaten.
void RunWindZones() {
    int first = 0;
    while (first < WIND_ZONE_COUNT && !InStage(g_windZones[first].stage, g_windZones[first].area)) ++first;
    if (first == WIND_ZONE_COUNT) return;
    const WindZone& head = g_windZones[first];
    const bool sisters = head.test == WIND_SISTER_RIGHT || head.test == WIND_SISTER_LEFT;
    if (sisters && (g_sisterWind == 0 || g_bossDefeated == 1)) {
        Calm();
        return;
    }
    for (int i = first; i < WIND_ZONE_COUNT; ++i) {
        const WindZone& z = g_windZones[i];
        if (z.stage != head.stage || z.area != head.area) break;
        if (ZoneHolds(z)) {
            Blow(z);
            return;
        }
    }
    if (head.test == WIND_CAMERA) Calm();
}

// --- Collapsing floor ---

// Behind the hero, row 13 falls away column by column, one column every 14 ticks.
void RunCollapsingFloor() {
    if (g_stage != 31 || g_area != 1) return;
    if (!FlagSet(0)) {
        if (g_playerCenterX > COLLAPSE_START_COLUMN * g_tileWidth) {
            g_eventFlags[0] = 1;
            g_eventTicks = 0;
        }
        return;
    }
    const i32 c = i32(g_eventTicks / COLLAPSE_TICKS_PER_COLUMN) + COLLAPSE_FIRST_COLUMN;
    // Only cells of the area: a narrow or low area loses only what it has.
    if (c >= 0 && c <= COLLAPSE_LAST_COLUMN && c < i32(g_mapWidth) && COLLAPSE_ROW < i32(g_mapHeight)) {
        u8& cell = g_tileLayer[c * LAYER_ROWS + COLLAPSE_ROW];
        if (cell != 0) {
            cell = 0;
            SpawnEffect(EFFECT_COLLAPSING_TILE, c * i32(g_tileWidth) + 16,
                        COLLAPSE_ROW * i32(g_tileHeight) + 16);
        }
    }
    g_eventTicks += FrameTicks();
}

// --- Camera routes ---

f64 Waypoint(i32 value, CameraAxis axis) {
    if (value != ROUTE_MAP_END) return value;
    // The largest camera coordinate the camera clamp allows.
    return axis == AXIS_X ? f64(g_mapWidth) * g_tileWidth - 321 : f64(g_mapHeight) * g_tileHeight - 241;
}

// Stage 13's stop: chargers drop in one after another, then the camera moves on.
void RunTimedDrop(const RouteStep& step) {
    g_eventTicks += FrameTicks();
    if (g_eventTicks > TIMED_DROP_END) {
        g_eventFlags[step.flag] = 1;
        g_autoScrollVX = step.speedX;
        g_autoScrollVY = step.speedY;
        return;
    }
    for (const TimedDrop& drop : g_timedDrops) {
        if (g_eventTicks > drop.after && !FlagSet(drop.flag)) {
            g_eventFlags[drop.flag] = 1;
            Spawn(g_timedDropSpawn, RandomRange(0, 400));
            return;
        }
    }
}

void RunRouteStep(const RouteStep& step) {
    if (step.trigger == TRIGGER_TIMED) {
        RunTimedDrop(step);
        return;
    }
    const f64 v = CameraOn(step.axis);
    const f64 at = Waypoint(step.waypoint, step.axis);
    if (step.trigger == TRIGGER_AT_LEAST ? v < at : v > at) return;
    if (step.setX) g_cameraX = Waypoint(step.cameraX, AXIS_X);
    if (step.setY) g_cameraY = Waypoint(step.cameraY, AXIS_Y);
    g_autoScrollVX = step.speedX;
    g_autoScrollVY = step.speedY;
    if (step.flag != ROUTE_NO_FLAG) g_eventFlags[step.flag] = 1;
    for (i32 f = 0; f <= step.clearFlagsTo; ++f) g_eventFlags[f] = 0;
}

// Only the first step whose flag is clear is tested; a step without a flag is tested once the
// steps before it are done.
void RunCameraRoute() {
    for (const CameraRoute& route : g_cameraRoutes) {
        if (!InStage(route.stage, route.area)) continue;
        for (int i = route.first; i < route.first + route.count; ++i) {
            const RouteStep& step = g_routeSteps[i];
            if (step.flag != ROUTE_NO_FLAG && FlagSet(step.flag)) continue;
            RunRouteStep(step);
            break;
        }
        return;
    }
}

// --- Ambushes ---

void RunAmbushes() {
    for (const AmbushList& list : g_ambushLists) {
        if (!InStage(list.stage, list.area)) continue;
        for (int i = list.first; i < list.first + list.count; ++i) {
            const AmbushRow& row = g_ambushRows[i];
            if (FlagSet(row.flag) || !PlaceHolds(row.place)) continue;
            if (row.needSet != NO_FLAG && !FlagSet(row.needSet)) continue;
            if (row.needClear != NO_FLAG && FlagSet(row.needClear)) continue;
            g_eventFlags[row.flag] = 1;
            for (int k = 0; k < row.spawnCount; ++k) Spawn(row.spawns[k]);
        }
        return;
    }
}

} // namespace

void RunStageEvents() {
    RunRains();
    RunWindZones();
    RunCollapsingFloor();
    RunCameraRoute();
    RunAmbushes();
}
