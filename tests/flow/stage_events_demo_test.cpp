// The placeholder stages against the event tables: every camera route, ambush, rain and wind zone
// can be reached in its area, and the collapsing floor has a floor to lose.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "flow/area_params.h"
#include "flow/camera_routes.h"
#include "flow/checkpoints.h"
#include "flow/stage_events.h"
#include "flow/event_tables.h"
#include "flow/markers.h"
#include "flow/stage_file.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "sys/files.h"
#include "support/harness.h"
#include "world/tile_layer.h"

namespace {

// Reads an area of the demo data (creating none of its objects); false when it has no file.
bool ReadArea(u32 stage, u32 area) {
    if (area == 0) area = g_stageStarts[stage - 1].area; // "any area": the one the stage starts in
    char name[64];
    std::snprintf(name, sizeof name, "StageData/MAP%02u_%02u.vrk", stage, area);
    const std::string path = harness::DemoDataFolder() + name;
    if (std::FILE* f = std::fopen(path.c_str(), "rb"))
        std::fclose(f);
    else
        return false;
    g_playerX = g_playerY = -100000;
    return ReadStageFile(path.c_str());
}

f64 MaxCamera(CameraAxis axis) {
    return axis == AXIS_X ? f64(g_mapWidth) * 32 - 321 : f64(g_mapHeight) * 32 - 241;
}
f64 MinCamera(CameraAxis axis) {
    return axis == AXIS_X ? 319 : 239;
}

// Some camera position of the area lies in the place.
bool Reachable(const CameraPlace& p) {
    const f64 lo = MinCamera(p.axis), hi = MaxCamera(p.axis);
    switch (p.test) {
    case PLACE_ANYWHERE: return true;
    case PLACE_BETWEEN: return p.a < hi && p.b > lo;
    case PLACE_ABOVE: return p.a < hi;
    case PLACE_BELOW: return p.a > lo;
    case PLACE_AT_MOST: return p.a >= lo;
    }
    return false;
}

// Enters an area and drives its scrolling view as stage play does, pass by pass, from the area's
// camera start until the view has rested for 20 s, calling pass() after each pass; pass() returns
// false to stop. A view that stands still at the start is set climbing as stage 26's rising lift
// sets it.
template <typename Pass> void DriveView(u32 stage, u32 area, Pass pass) {
    ResetStageState();
    g_checkpointStage = 0;
    g_stage = stage;
    g_area = area;
    EnterArea(3, 3);
    ASSERT_EQ(g_autoScroll, 1);
    if (g_autoScrollVX == 0 && g_autoScrollVY == 0) g_autoScrollVY = -50; // the rising lift's climb
    int still = 0;
    for (int n = 0; n < 64 * 400 && still < 64 * 20; ++n) {
        const f64 x = g_cameraX, y = g_cameraY;
        g_cameraX += g_autoScrollVX * g_frameSeconds;
        g_cameraY += g_autoScrollVY * g_frameSeconds;
        const f64 w = f64(g_mapWidth) * 32, h = f64(g_mapHeight) * 32;
        if (g_cameraX < 319) g_cameraX = 319;
        if (g_cameraX > w - 320) g_cameraX = w - 321;
        if (g_cameraY < 239) g_cameraY = 239;
        if (g_cameraY > h - 240) g_cameraY = h - 241;
        RunStageEvents();
        still = g_cameraX == x && g_cameraY == y ? still + 1 : 0;
        if (!pass()) return;
    }
}

} // namespace

TEST(DemoEventAreas, HoldEveryWaypointOfTheCameraRoutes) {
    for (const CameraRoute& route : g_cameraRoutes) {
        SCOPED_TRACE(testing::Message() << "stage " << route.stage << " area " << route.area);
        ASSERT_TRUE(ReadArea(route.stage, route.area));
        for (int i = route.first; i < route.first + route.count; ++i) {
            const RouteStep& s = g_routeSteps[i];
            if (s.trigger == TRIGGER_TIMED || s.waypoint == ROUTE_MAP_END) continue;
            EXPECT_LE(s.waypoint, MaxCamera(s.axis)) << "step " << i;
            EXPECT_GE(s.waypoint, MinCamera(s.axis)) << "step " << i;
        }
    }
}

TEST(DemoEventAreas, ReachEveryAmbushRainAndWindPlace) {
    for (const AmbushList& list : g_ambushLists) {
        ASSERT_TRUE(ReadArea(list.stage, list.area)) << list.stage << "/" << list.area;
        for (int i = list.first; i < list.first + list.count; ++i)
            EXPECT_TRUE(Reachable(g_ambushRows[i].place)) << "stage " << list.stage << " ambush row " << i;
    }
    for (const RainPlace& p : g_rainPlaces) {
        ASSERT_TRUE(ReadArea(p.stage, p.area)) << p.stage << "/" << p.area;
        EXPECT_TRUE(Reachable(p.first) && Reachable(p.second)) << "rain of stage " << p.stage;
    }
    for (const WindZone& z : g_windZones) {
        ASSERT_TRUE(ReadArea(z.stage, z.area)) << z.stage << "/" << z.area;
        EXPECT_TRUE(Reachable(z.place)) << "wind of stage " << z.stage;
    }
}

TEST(DemoEventAreas, TheCollapsingFloorStandsOverNothing) {
    ASSERT_TRUE(ReadArea(31, 1));
    ASSERT_GT(g_mapWidth, 215u);
    ASSERT_GT(g_mapHeight, 14u);
    for (int c = 23; c <= 214; ++c) {
        EXPECT_NE(g_tileLayer[c * LAYER_ROWS + 13], 0) << "column " << c;
        for (u32 r = 14; r < g_mapHeight; ++r)
            EXPECT_EQ(g_tileLayer[c * LAYER_ROWS + r], 0) << c << ", " << r;
    }
}

// A hero on foot finds a floor inside the view all along every camera route, as the events steer
// the camera from the area's camera start.
TEST(DemoEventAreas, RidingFloorsFollowEveryCameraRoute) {
    SysSetProgramFolder(harness::DemoDataFolder());
    g_frameSeconds = 1.0f / 64;
    for (const CameraRoute& route : g_cameraRoutes) {
        SCOPED_TRACE(testing::Message() << "stage " << route.stage << " area " << route.area);
        int lacking = 0;
        DriveView(route.stage, route.area == 0 ? g_stageStarts[route.stage - 1].area : route.area, [&] {
            if (route.stage == 33 && g_eventFlags[2] && !g_eventFlags[0] && g_cameraY < 400)
                return false; // a lap
            // Near the view's centre column, between its centre row and its bottom.
            const int c0 = int(g_cameraX) / 32, r0 = int(g_cameraY) / 32;
            bool floor = false;
            for (int c = c0 - 3; c <= c0 + 3 && !floor; ++c)
                for (int r = r0; r <= r0 + 7 && !floor; ++r) {
                    const u8 code = g_tileLayer[c * LAYER_ROWS + r];
                    floor = code >= TILE_ONE_WAY_FIRST && code <= TILE_ONE_WAY_LAST;
                }
            if (!floor && lacking++ < 3) ADD_FAILURE() << "no floor near " << g_cameraX << ", " << g_cameraY;
            return true;
        });
        EXPECT_EQ(lacking, 0);
    }
}

// Where the view scrolls by itself, the hero can only take a door or the goal gate once the view has
// brought it in: every one of them comes into view, and while the view still scrolls at least as
// fast as any area starts scrolling, so that the player is never kept waiting on a crawling view
// just short of the way out.
TEST(DemoEventAreas, EveryWayOutOfAScrollingAreaComesIntoViewAtFullSpeed) {
    SysSetProgramFolder(harness::DemoDataFolder());
    g_frameSeconds = 1.0f / 64;
    constexpr f64 FULL_SPEED = 50; // the slowest start of a scrolling area (stages 6, 13, 41)
    int areas = 0;
    for (u32 stage = 1; stage <= 50; ++stage)
        for (u32 area = 1; area <= 22; ++area) {
            if (!ReadArea(stage, area)) continue;
            ResetStageState();
            g_stage = stage;
            g_area = area;
            g_checkpointStage = 0;
            EnterArea(3, 3);
            if (!g_autoScroll) continue;
            SCOPED_TRACE(testing::Message() << "stage " << stage << " area " << area);
            ++areas;
            bool seen[MARKER_COUNT] = {};
            f64 speed[MARKER_COUNT] = {};
            DriveView(stage, area, [&] {
                for (int m = MARKER_GOAL; m <= MARKER_KEY_DOOR; ++m) {
                    const Marker& k = g_markers[m];
                    if (!k.present || seen[m]) continue;
                    // Its cell and picture, whole, in view.
                    if (k.x < g_cameraX - 319 || k.x + 64 > g_cameraX + 321 || k.y < g_cameraY - 239 ||
                        k.y + 32 > g_cameraY + 241)
                        continue;
                    seen[m] = true;
                    speed[m] = std::hypot(g_autoScrollVX, g_autoScrollVY);
                }
                return true;
            });
            for (int m = MARKER_GOAL; m <= MARKER_KEY_DOOR; ++m) {
                if (!g_markers[m].present) continue;
                EXPECT_TRUE(seen[m]) << "marker " << m << " never comes into view";
                if (seen[m]) {
                    EXPECT_GE(speed[m], FULL_SPEED) << "marker " << m << " comes into view at a crawl";
                }
            }
        }
    EXPECT_EQ(areas, 9); // the camera routes' six, and those of stages 6, 26 and 41 that scroll alone
}
