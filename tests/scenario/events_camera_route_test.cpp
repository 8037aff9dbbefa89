// Stage 37 on the placeholder data from its start to the end of its camera route: the camera is
// steered from waypoint to waypoint, the hero rides along at the centre of the view, and the
// ambushes of the route come on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "flow/frame_dispatch.h"
#include "flow/stage_events.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "support/harness.h"
#include "view/sign_window.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

std::string RouteFolder() {
    namespace fs = std::filesystem;
    const std::string demo = harness::DemoDataFolder();
    const std::string folder = harness::TempFolder("events-camera-route");
    for (const fs::directory_entry& entry : fs::directory_iterator(demo))
        if (entry.path().filename() != "SaveData")
            fs::create_directory_symlink(entry.path(), fs::path(folder) / entry.path().filename());
    return folder;
}

// The move-resolution step as it treats an auto-scrolling area: the camera moves by the autoscroll
// speeds and stays in the map. The hero rides along at the centre of the view, as on a lift.
void ScrollCameraCarryingTheHero() {
    const f64 dt = g_frameSeconds;
    g_cameraX += g_autoScrollVX * dt;
    g_cameraY += g_autoScrollVY * dt;
    const f64 w = f64(g_mapWidth) * 32, h = f64(g_mapHeight) * 32;
    if (g_cameraX < 319) g_cameraX = 319;
    if (g_cameraX > w - 320) g_cameraX = w - 321;
    if (g_cameraY < 239) g_cameraY = 239;
    if (g_cameraY > h - 240) g_cameraY = h - 241;
    g_playerX = std::trunc(g_cameraX) - g_playerWidth / 2;
    g_playerY = std::trunc(g_cameraY) - g_playerHeight / 2;
    g_playerPrevX = g_playerX;
    g_playerPrevY = g_playerY;
    g_playerCenterX = g_playerX + g_playerWidth / 2;
    g_playerCenterY = g_playerY + g_playerHeight / 2;
    g_invulnerable = 1, g_invulnerableTicks = 0; // the creatures on the way cannot stop the ride
}

struct Turn {
    f64 cx, cy, vx, vy;
};

TEST(EventsCameraRoute, StageThirtySevenFromItsStartToTheEndOfItsRoute) {
    ASSERT_TRUE(harness::Boot(RouteFolder()));
    ASSERT_EQ(harness::StepPasses(2), 2);
    for (StageStep& step : g_stageLogicSteps)
        if (std::strcmp(step.name, "ResolvePlayerMove") == 0) step.run = ScrollCameraCarryingTheHero;

    g_stage = 37;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_EQ(g_area, 1u);
    ASSERT_EQ(g_autoScroll, 1);
    const f64 w = f64(g_mapWidth) * 32, h = f64(g_mapHeight) * 32;
    ASSERT_GE(g_mapWidth, 200u) << "the demo area must hold the whole route";
    ASSERT_GE(g_mapHeight, 67u);

    // Play until the route's last run has ended at the left end of the map.
    std::vector<Turn> turns;
    std::set<int> codes;
    f64 vx = g_autoScrollVX, vy = g_autoScrollVY;
    int restingPasses = 0;
    for (int pass = 0; pass < 64 * 400 && restingPasses < 200; ++pass) {
        ASSERT_EQ(harness::StepPasses(1), 1);
        ASSERT_EQ(g_sceneId, u32(SCENE_STAGE));
        if (g_autoScrollVX != vx || g_autoScrollVY != vy) {
            vx = g_autoScrollVX;
            vy = g_autoScrollVY;
            turns.push_back({g_cameraX, g_cameraY, vx, vy});
        }
        for (int i = 100; i < SPAWN_TABLE_SIZE; ++i) {
            if (g_spawnTable[i].code != 0) codes.insert(g_spawnTable[i].code);
        }
        restingPasses = turns.size() == 19 && g_cameraX == 319 ? restingPasses + 1 : 0;
    }
    EXPECT_EQ(restingPasses, 200) << "the camera did not come to rest";

    // The nineteen waypoints in order; the camera is set onto those it stops at.
    struct Expected {
        char axis;
        f64 at;
        bool set;
        f64 vx, vy;
    };
    const Expected route[] = {
        {'x', 82 * 32 - 1, true, -75, 0},
        {'x', 57 * 32 - 1, true, 0, -60},
        {'y', 239, true, 0, 60},
        {'y', 43 * 32 + 15, true, 50, 50},
        {'y', h - 241, true, 40, 0},
        {'x', 130 * 32 - 1, false, 53, 0},
        {'x', 132 * 32 - 1, false, 66, 0},
        {'x', 135 * 32 - 1, false, 80, 0},
        {'x', 175 * 32 - 1, true, -50, 0},
        {'x', 168 * 32 - 1, true, 22, 0},
        {'x', 173 * 32 - 1, true, 35, 0},
        {'x', 180 * 32 - 1, true, 45, 0},
        {'x', w - 321, true, 0, -45},
        {'y', 59 * 32 + 15, true, -45, -45},
        {'y', 26 * 32 + 15, true, -60, 0},
        {'x', 156 * 32 - 1, false, -110, 0},
        {'x', 152 * 32 - 1, false, -160, 0},
        {'x', 95 * 32 - 1, false, -125, 0},
        {'x', 91 * 32 - 1, false, -90, 0},
    };
    ASSERT_EQ(turns.size(), std::size(route));
    for (size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "waypoint " << i + 1);
        const f64 v = route[i].axis == 'x' ? turns[i].cx : turns[i].cy;
        if (route[i].set)
            EXPECT_EQ(v, route[i].at);
        else
            EXPECT_LE(std::abs(v - route[i].at), 3);
        EXPECT_EQ(turns[i].vx, route[i].vx);
        EXPECT_EQ(turns[i].vy, route[i].vy);
    }
    // The hero came along, and the ambushes of the way asked for their creatures.
    EXPECT_NEAR(g_playerCenterX, g_cameraX, 1);
    EXPECT_NEAR(g_playerCenterY, g_cameraY, 1);
    for (int code : {29, 39, 54, 45, 46, 47, 70, 26}) EXPECT_EQ(codes.count(code), 1u) << "code " << code;
    // The route's flags are all set; the checkpoint of the stage was passed at its fourth waypoint.
    for (int f = 0; f <= 18; ++f) EXPECT_EQ(g_eventFlags[f], 1) << f;
}

} // namespace
