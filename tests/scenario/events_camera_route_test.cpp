// Stage 37 on the placeholder data from its start to the end of its camera route: the camera is
// steered from waypoint to waypoint, the hero keeps up with it on the floors along the way, as a
// player holding the keys would, and the ambushes of the route come on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/stage_events.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "support/scenario_steps.h"
#include "view/sign_window.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

// Where the floor under the hero's box begins, in px below his feet: the first one-way or solid
// cell under any of his columns within `rows` rows, or a large number when there is none.
f64 DropBelowFeet(int rows) {
    const f64 feet = g_playerY + g_playerHeight;
    const i32 firstRow = i32(feet) / 32;
    for (i32 row = firstRow; row < firstRow + rows; ++row) {
        if (row * 32 < feet - 1) continue;
        for (f64 x = g_playerX; x < g_playerX + g_playerWidth + 31; x += 32) {
            const i32 code = GetTileAtPixel(i32(std::min(x, g_playerX + g_playerWidth - 1)), row * 32);
            if (!IsPassableTile(code) || IsOneWayTile(code)) return row * 32 - feet;
        }
    }
    return 1e9;
}

// The width of the floor the hero stands on, seen from his centre: how far it goes on to the left
// and to the right.
void FloorReach(f64& left, f64& right) {
    const i32 row = i32(g_playerY + g_playerHeight + 1) / 32;
    const i32 column = i32(g_playerCenterX) / 32;
    auto solid = [row](i32 c) {
        const i32 code = GetTileAtPixel(c * 32, row * 32);
        return !IsPassableTile(code) || IsOneWayTile(code);
    };
    i32 l = column, r = column;
    while (l > 0 && solid(l - 1)) --l;
    while (r < i32(g_mapWidth) - 1 && solid(r + 1)) ++r;
    left = g_playerCenterX - l * 32;
    right = (r + 1) * 32 - g_playerCenterX;
}

// The keys a player holds to keep a plasma bit up with the scrolling view: he runs after the view's
// centre; a floor far below that centre is climbed by jumps through the one-way floors above him,
// hovering at the top of each jump until he is over the next; when the centre sinks below him he
// walks off the nearer end of his floor, hovers over the drop and steers back over the floor below.
class Pilot {
  public:
    void Steer() {
        const f64 feet = g_playerY + g_playerHeight;
        bool left = false, right = false, jump = false;
        f64 targetX = g_cameraX;
        if (g_playerOnGround) {
            if (feet > g_cameraY + 100) {
                jump = !jump_; // a fresh press
            } else if (feet < g_cameraY - 20) {
                f64 toLeft, toRight;
                FloorReach(toLeft, toRight);
                targetX = toRight <= toLeft ? g_playerCenterX + 64 : g_playerCenterX - 64;
            }
        } else {
            const f64 drop = DropBelowFeet(5);
            const bool rising = g_playerVY < 0;
            // Up a climb the jump is held while the view's centre stays above; over a long drop it
            // keeps the hover.
            jump = drop > 4 * 32 || (rising && feet > g_cameraY + 60);
        }
        if (targetX > g_playerCenterX + 20) right = true;
        if (targetX < g_playerCenterX - 20) left = true;
        Hold(VK_LEFT_KEY, left, left_);
        Hold(VK_RIGHT_KEY, right, right_);
        Hold(KEY_JUMP, jump, jump_);
    }

  private:
    static constexpr int KEY_JUMP = 'X';
    bool left_ = false, right_ = false, jump_ = false;

    static void Hold(int key, bool down, bool& held) {
        if (down && !held) harness::PressKey(key);
        if (!down && held) harness::ReleaseKey(key);
        held = down;
    }
};

struct Turn {
    f64 cx, cy, vx, vy;
};

TEST(EventsCameraRoute, StageThirtySevenFromItsStartToTheEndOfItsRoute) {
    ASSERT_TRUE(harness::Boot(harness::DemoFolderWithOwnSave("events-camera-route")));
    ASSERT_EQ(harness::StepPasses(2), 2);

    // A plasma bit, whose hover keeps him over the drops of the way.
    g_playerForm = FORM_PLASMA_BIT;
    g_stage = 37;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_EQ(g_area, 1u);
    ASSERT_EQ(g_autoScroll, 1);
    const f64 w = f64(g_mapWidth) * 32, h = f64(g_mapHeight) * 32;
    ASSERT_GE(g_mapWidth, 200u) << "the demo area must hold the whole route";
    ASSERT_GE(g_mapHeight, 67u);

    // Play until the route's last run has ended at the left end of the map. Where the way sinks
    // through the long floor of the first run, a one-way floor holds the hero: he stays on it above
    // the view until the view's upper reach brings him down after it, as it would a player.
    std::vector<Turn> turns;
    std::set<int> codes;
    f64 vx = g_autoScrollVX, vy = g_autoScrollVY;
    int restingPasses = 0;
    Pilot pilot;
    for (int pass = 0; pass < 64 * 400 && restingPasses < 200; ++pass) {
        g_invulnerable = 1, g_invulnerableTicks = 0; // the creatures on the way cannot stop the ride
        pilot.Steer();
        ASSERT_EQ(harness::StepPasses(1), 1);
        ASSERT_EQ(g_sceneId, u32(SCENE_STAGE));
        ASSERT_FALSE(g_playerKilled || g_playerFell)
            << "the hero was lost at (" << g_playerX << ", " << g_playerY << ") with the view at ("
            << g_cameraX << ", " << g_cameraY << ") after " << turns.size() << " waypoints";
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
    // The hero came along to the end, alive and inside the view, and the ambushes of the way asked
    // for their creatures.
    EXPECT_EQ(g_playerForm, u32(FORM_PLASMA_BIT));
    EXPECT_GE(g_playerX, g_cameraX - 319);
    EXPECT_LE(g_playerX + g_playerWidth, g_cameraX + 321);
    EXPECT_GE(g_playerY + g_playerHeight, g_cameraY - 240);
    EXPECT_LE(g_playerY, g_cameraY + 240);
    for (int code : {29, 39, 54, 45, 46, 47, 70, 26}) EXPECT_EQ(codes.count(code), 1u) << "code " << code;
    // The route's flags are all set; the checkpoint of the stage was passed at its fourth waypoint.
    for (int f = 0; f <= 18; ++f) EXPECT_EQ(g_eventFlags[f], 1) << f;
}

} // namespace
