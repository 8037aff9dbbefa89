// The camera routes of the auto-scrolling areas, the flags a checkpoint start presets, and the pass
// that clears a stage.
#include <cmath>

#include "flow/checkpoints.h"
#include "flow/frame_dispatch.h"
#include "flow/wipes.h"
#include "stage_events_fixture.h"
#include "view/sign_window.h"

using events_fixture::Spawned;
using events_fixture::StageEvents;

namespace {

constexpr int T = 32;

// One waypoint of a route: the camera coordinate that reaches it, whether the camera is set onto
// it, and the speeds from then on.
struct Turn {
    char axis; // 'x' or 'y'
    f64 at;
    bool set;
    f64 vx, vy;
};

// What a drive saw: the camera and the new speeds at each turn, and every spawn with the number of
// turns before it.
struct Seen {
    f64 cx, cy, vx, vy;
};
struct SeenSpawn {
    size_t turn;
    Spawned spawn;
    f64 ticks;
};

class CameraRoute : public StageEvents {
  protected:
    std::vector<Seen> turns;
    std::vector<SeenSpawn> spawns;

    // Starts the camera at (cx, cy) with the area's speeds.
    void Start(u32 stage, u32 area, u32 w, u32 h, f64 cx, f64 cy, f64 vx, f64 vy) {
        Place(stage, area, cx, cy, w, h);
        g_autoScroll = 1;
        g_autoScrollVX = vx;
        g_autoScrollVY = vy;
    }

    // Runs passes: the camera moves by the autoscroll speeds and is held in the map, as the hero's
    // move resolution does in an auto-scrolling area, then the events run.
    void Drive(int passes) {
        const f64 dt = g_frameSeconds;
        for (int i = 0; i < passes; ++i) {
            const f64 vx = g_autoScrollVX, vy = g_autoScrollVY;
            g_cameraX += vx * dt;
            g_cameraY += vy * dt;
            const f64 w = f64(g_mapWidth) * T, h = f64(g_mapHeight) * T;
            if (g_cameraX < 319) g_cameraX = 319;
            if (g_cameraX > w - 320) g_cameraX = w - 321;
            if (g_cameraY < 239) g_cameraY = 239;
            if (g_cameraY > h - 240) g_cameraY = h - 241;
            RunStageEvents();
            for (const Spawned& s : TakeSpawns()) spawns.push_back({turns.size(), s, g_eventTicks});
            if (g_autoScrollVX != vx || g_autoScrollVY != vy)
                turns.push_back({g_cameraX, g_cameraY, g_autoScrollVX, g_autoScrollVY});
        }
    }

    void ExpectTurns(const std::vector<Turn>& expected) {
        ASSERT_EQ(turns.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "waypoint " << i + 1);
            const Turn& e = expected[i];
            const f64 v = e.axis == 'x' ? turns[i].cx : turns[i].cy;
            if (e.set)
                EXPECT_EQ(v, e.at);
            else // reached in the pass that crossed it: less than one pass's way beyond
                EXPECT_LE(std::abs(v - e.at), 3);
            EXPECT_EQ(turns[i].vx, e.vx);
            EXPECT_EQ(turns[i].vy, e.vy);
        }
    }

    // The camera clamp keeps a camera pushed right between W x 32 - 321 and W x 32 - 320.
    static void ExpectAtRightEnd(u32 w) {
        EXPECT_GE(g_cameraX, f64(w) * T - 321);
        EXPECT_LE(g_cameraX, f64(w) * T - 320);
    }

    size_t CountSpawns(int code, size_t afterTurn, size_t beforeTurn) const {
        size_t n = 0;
        for (const SeenSpawn& s : spawns)
            n += s.spawn.code == code && s.turn >= afterTurn && s.turn < beforeTurn;
        return n;
    }
};

} // namespace

TEST_F(CameraRoute, StageFortyEightClimbsRunsDescendsAndSpeedsUp) {
    Start(48, 1, 450, 80, 600, 2000, 65, -65);
    Drive(64 * 200);
    ExpectTurns({
        {'y', 9 * T + 15, true, 90, 0},
        {'x', 168 * T - 1, true, 65, 65},
        {'y', 49 * T + 15, true, 50, 0},
        {'x', 225 * T - 1, false, 80, 0},
        {'x', 227 * T - 1, false, 110, 0},
        {'x', 229 * T - 1, false, 140, 0},
        {'x', 231 * T - 1, false, 170, 0},
    });
    // The last speed stays; the camera comes to rest at the right end of the map.
    ExpectAtRightEnd(450);
    EXPECT_EQ(g_autoScrollVX, 170);
    // Twelve fliers come in from the left on the last run.
    EXPECT_EQ(CountSpawns(48, 7, 8), 12u);
}

TEST_F(CameraRoute, StageThirteenStopsForTheChargersThenClimbsAndDescends) {
    Start(13, 1, 185, 67, 1000, 57 * T + 15, 50, 0);
    Drive(64 * 200);
    ExpectTurns({
        {'x', 72 * T - 1, true, 0, 0},
        {'x', 72 * T - 1, false, 50, 0}, // after 910 ticks of waiting
        {'x', 100 * T - 1, true, 0, -50},
        {'y', 16 * T + 15, true, 50, 0},
        {'x', 148 * T - 1, true, 0, 50},
        {'y', 57 * T + 15, true, 50, 0},
    });
    ExpectAtRightEnd(185);
    // Ten chargers during the stop, one in the first pass past each threshold, from above the view.
    const f64 thresholds[] = {35, 130, 210, 290, 375, 445, 485, 560, 650, 760};
    std::vector<SeenSpawn> drops;
    for (const SeenSpawn& s : spawns)
        if (s.turn == 1) drops.push_back(s);
    ASSERT_EQ(drops.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(drops[i].spawn.code, 54);
        EXPECT_GT(drops[i].ticks, thresholds[i]);
        EXPECT_LE(drops[i].ticks, thresholds[i] + 0.9375);
        EXPECT_GE(drops[i].spawn.x, 72 * T - 1 - 200);
        EXPECT_LE(drops[i].spawn.x, 72 * T - 1 + 200);
        EXPECT_EQ(drops[i].spawn.y, 57 * T + 15 - 288);
    }
    // The three chargers of the climb.
    EXPECT_EQ(CountSpawns(54, 3, 4), 3u);
}

TEST_F(CameraRoute, StageTwentyTwoTurnsBackAndTheAmbushesFollowTheTurns) {
    Start(22, 2, 195, 50, 700, 1200, 60, 0);
    Drive(64 * 200);
    ExpectTurns({
        {'x', 48 * T - 1, true, 42, -42},
        {'x', 78 * T - 1, true, 60, 0},
        {'x', 84 * T - 1, false, 40, 0},
        {'x', 134 * T - 1, false, 60, 0},
        {'x', 183 * T - 1, false, -45, 0},
        {'x', 161 * T - 1, false, 50, 0},
    });
    EXPECT_EQ(g_cameraY, 7 * T + 15);
    ExpectAtRightEnd(195);
    EXPECT_EQ(CountSpawns(45, 0, 5), 6u); // two threes of dolls on the way out
    EXPECT_EQ(CountSpawns(45, 5, 6), 9u); // three from the left on the way back
    EXPECT_EQ(CountSpawns(21, 0, 6), 0u);
    EXPECT_EQ(CountSpawns(21, 6, 7), 4u); // then the devil kids and the tank
    EXPECT_EQ(CountSpawns(59, 6, 7), 1u);
}

TEST_F(CameraRoute, StageTwentySixAreaTwoHoldsTheTopOfTheClimb) {
    Start(26, 2, 60, 210, 319, 200 * T, 0, -50); // a rising lift sets the climb
    Drive(64 * 150);
    ExpectTurns({{'y', 16 * T + 15, true, 60, 0}});
    ExpectAtRightEnd(60);
    // Held in every pass: a lift that pushes again is stopped at once.
    g_autoScrollVY = -30;
    Drive(1);
    EXPECT_EQ(g_cameraY, 16 * T + 15);
    EXPECT_EQ(g_autoScrollVY, 0);
    EXPECT_EQ(CountSpawns(54, 0, 1), 3u);
    EXPECT_EQ(CountSpawns(57, 0, 1), 4u);
    EXPECT_EQ(CountSpawns(57, 1, 2), 6u);
}

TEST_F(CameraRoute, StageThirtyThreeLoopsAndItsAmbushesComeEveryLap) {
    Start(33, 1, 60, 50, 500, 239, 60, 0);
    const std::vector<Turn> lap = {
        {'x', 48 * T - 1, true, 0, 50},
        {'y', 40 * T + 15, true, -60, 0},
        {'x', 12 * T - 1, true, 0, -50},
        {'y', 9 * T + 15, true, 60, 0},
    };
    // One lap: 1035 px right, 1056 down, 1152 left and 992 up, about 81 s.
    Drive(64 * 170);
    std::vector<Turn> twoLaps = lap;
    twoLaps.insert(twoLaps.end(), lap.begin(), lap.end());
    ExpectTurns(twoLaps);
    for (size_t turn : {size_t(0), size_t(4)}) {
        SCOPED_TRACE(testing::Message() << "lap from turn " << turn);
        EXPECT_EQ(CountSpawns(48, turn, turn + 1), 14u); // 3 + 3 + 8 fliers
        EXPECT_EQ(CountSpawns(57, turn, turn + 1), 2u);
    }
    EXPECT_EQ(CountSpawns(48, 1, 4), 0u); // not again on the rest of the lap
}

TEST_F(CameraRoute, StageThirtySevenRunsItsNineteenWaypoints) {
    Start(37, 1, 200, 80, 600, 975, 80, 0);
    Drive(64 * 300);
    ExpectTurns({
        {'x', 82 * T - 1, true, -75, 0},
        {'x', 57 * T - 1, true, 0, -60},
        {'y', 239, true, 0, 60},
        {'y', 43 * T + 15, true, 50, 50},
        {'y', 80 * T - 241, true, 40, 0},
        {'x', 130 * T - 1, false, 53, 0},
        {'x', 132 * T - 1, false, 66, 0},
        {'x', 135 * T - 1, false, 80, 0},
        {'x', 175 * T - 1, true, -50, 0},
        {'x', 168 * T - 1, true, 22, 0},
        {'x', 173 * T - 1, true, 35, 0},
        {'x', 180 * T - 1, true, 45, 0},
        {'x', 200 * T - 321, true, 0, -45},
        {'y', 59 * T + 15, true, -45, -45},
        {'y', 26 * T + 15, true, -60, 0},
        {'x', 156 * T - 1, false, -110, 0},
        {'x', 152 * T - 1, false, -160, 0},
        {'x', 95 * T - 1, false, -125, 0},
        {'x', 91 * T - 1, false, -90, 0},
    });
    EXPECT_EQ(g_cameraX, 319);            // the last run ends at the left end of the map
    EXPECT_EQ(CountSpawns(70, 0, 9), 0u); // the armours from the left wait for the run back
    EXPECT_EQ(CountSpawns(70, 9, 10), 3u);
    EXPECT_EQ(CountSpawns(29, 19, 20), 3u); // jellies and the muscle builder on the last run
    EXPECT_EQ(CountSpawns(26, 19, 20), 1u);
}

// A checkpoint start of stages 13, 37 and 48 presets the flags of the way already done.
TEST_F(StageEvents, CheckpointStartsResumeTheRoutes) {
    struct Case {
        u32 stage;
        int presetTo;      // flags 0 .. this
        f64 nextX;         // where the next waypoint lies
        f64 vx, vy;        // the speeds it sets
        f64 skippedAmbush; // a camera place whose ambush the preset flags leave out; 0 none
    };
    const Case cases[] = {
        {13, 13, 148 * T - 1, 0, 50, 0},
        {37, 4, 130 * T - 1, 53, 0, 23 * T},
        {48, 2, 225 * T - 1, 80, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        ResetStageVisit();
        TakeSpawns();
        g_stage = c.stage;
        g_checkpointStage = c.stage;
        StartStage();
        for (int f = 0; f <= c.presetTo; ++f) EXPECT_EQ(g_eventFlags[f], 1) << f;
        EXPECT_EQ(g_eventFlags[c.presetTo + 1], 0);
        if (c.skippedAmbush > 0) {
            g_cameraX = c.skippedAmbush;
            EXPECT_TRUE(Run().empty());
        }
        // Nothing of the stop of stage 13 runs again; the route goes on at its next waypoint.
        g_cameraX = c.nextX - 0.5;
        g_autoScrollVX = g_autoScrollVY = 7;
        Run();
        EXPECT_EQ(g_autoScrollVX, 7);
        g_cameraX = c.nextX;
        Run();
        EXPECT_EQ(g_autoScrollVX, c.vx);
        EXPECT_EQ(g_autoScrollVY, c.vy);
    }
}

TEST_F(StageEvents, ThePassThatClearsAStageRunsNoneOfTheNextStagesEvents) {
    for (bool cleared : {true, false}) {
        SCOPED_TRACE(cleared ? "cleared" : "playing");
        g_checkpointStage = 0;
        g_stage = 5;
        StartStage();
        ChangeScene(SCENE_STAGE);
        for (int i = 0; i < 200 && (g_stageFrozen || g_wipeInActive); ++i) harness::StepPasses(1);
        ASSERT_FALSE(g_stageFrozen);
        TakeSpawns();
        // The goal gate clears stage 5 and the map moves on to stage 6, whose first ambush waits
        // where the camera stands.
        g_stageLogicSteps[15].run = cleared ? [] {
            g_stageCleared = 1;
            g_stage = 6;
        } : [] { g_stage = 6; };
        // The hero's move places the camera on his centre: stand him where it comes to 705.
        g_cameraOffsetX = g_cameraTargetOffsetX;
        g_playerX = g_playerPrevX = 705 - g_playerWidth / 2 - g_cameraOffsetX;
        harness::StepPasses(1);
        EXPECT_EQ(g_cameraX, 705);
        EXPECT_EQ(TakeSpawns().size(), cleared ? 0u : 1u);
        EXPECT_EQ(g_eventFlags[1], cleared ? 0 : 1);
        ResetStageVisit();
        g_stageCleared = 0;
    }
}
