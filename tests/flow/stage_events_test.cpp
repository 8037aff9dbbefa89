// The scripted stage events: their tables, the rains, the wind zones, the collapsing floor and the
// ambushes.
#include "flow/camera_routes.h"
#include "flow/event_tables.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "stage_events_fixture.h"
#include "sys/record.h"
#include "view/atmosphere_overlay.h"
#include "bosses/boss_state.h"
#include "world/effects.h"

using events_fixture::Spawned;
using events_fixture::StageEvents;

namespace {

constexpr int T = 32;

int CountSounds(int slot) {
    int n = 0;
    for (const void* s : g_sysRecord.sounds) n += s == g_sounds[slot];
    return n;
}

} // namespace

TEST(EventTables, HoldEveryRowInOrder) {
    // Ambush lists: stage 6, 13, 22/2, 26/1, 26/2, 33/1, 37, 48, each following the one before.
    const int rows[AMBUSH_LIST_COUNT] = {19, 16, 10, 17, 13, 8, 28, 12};
    const u32 stages[AMBUSH_LIST_COUNT] = {6, 13, 22, 26, 26, 33, 37, 48};
    const u32 areas[AMBUSH_LIST_COUNT] = {0, 0, 2, 1, 2, 1, 0, 0};
    int next = 0;
    for (int i = 0; i < AMBUSH_LIST_COUNT; ++i) {
        EXPECT_EQ(g_ambushLists[i].stage, stages[i]);
        EXPECT_EQ(g_ambushLists[i].area, areas[i]);
        EXPECT_EQ(g_ambushLists[i].first, next);
        EXPECT_EQ(g_ambushLists[i].count, rows[i]) << "stage " << stages[i];
        next += rows[i];
    }
    EXPECT_EQ(next, AMBUSH_ROW_COUNT);
    for (const AmbushRow& row : g_ambushRows) {
        EXPECT_GE(row.spawnCount, 1);
        EXPECT_LE(row.spawnCount, AMBUSH_SPAWN_MAX);
        EXPECT_GE(row.flag, 1);
        EXPECT_LT(row.flag, 50);
    }
    // A few rows against the lists: stage 26 area 1's third row starts half a tile in.
    EXPECT_EQ(g_ambushRows[45 + 2].place.a, 944);
    EXPECT_EQ(g_ambushRows[45 + 2].spawns[0].code, 129);
    EXPECT_EQ(g_ambushRows[75 + 7].spawnCount, 8); // stage 33's last row: eight fliers
    EXPECT_EQ(g_ambushRows[83 + 27].flag, 49);     // stage 37's muscle builder
    EXPECT_EQ(g_ambushRows[83 + 27].spawns[0].code, 26);
    EXPECT_EQ(g_ambushRows[83 + 27].needSet, 18);
    EXPECT_EQ(g_ambushRows[122].spawns[0].y, 48 * T); // stage 48's last row

    // Routes: stage 13, 22/2, 26/2, 33/1, 37, 48.
    const int steps[CAMERA_ROUTE_COUNT] = {6, 6, 1, 4, 19, 7};
    next = 0;
    for (int i = 0; i < CAMERA_ROUTE_COUNT; ++i) {
        EXPECT_EQ(g_cameraRoutes[i].first, next);
        EXPECT_EQ(g_cameraRoutes[i].count, steps[i]);
        next += steps[i];
    }
    EXPECT_EQ(next, ROUTE_STEP_COUNT);
    EXPECT_EQ(g_routeSteps[17 + 18].flag, 18); // stage 37's last step
    EXPECT_EQ(g_routeSteps[17 + 18].speedX, -90);
    EXPECT_EQ(g_routeSteps[42].waypoint, 231 * T - 1);

    EXPECT_EQ(RAIN_PLACE_COUNT, 11);
    EXPECT_EQ(WIND_ZONE_COUNT, 8);
    EXPECT_EQ(g_windZones[6].wind, 60);
    EXPECT_EQ(TIMED_DROP_COUNT, 10);
    EXPECT_EQ(g_timedDrops[9].after, 35);
}

// ---- Rains ----

TEST_F(StageEvents, BoulderRainSpawnsOncePerCycle) {
    Place(6, 1, 4300);
    g_playerX = 1000;
    g_playerY = 400;
    g_sysRecord.enabled = true;
    int spawns = 0;
    std::vector<int> at;
    // Two whole cycles of 90 ticks, one tick a pass.
    for (int tick = 0; tick < 180; ++tick) {
        g_clockTicks = tick + 0.5;
        const size_t n = Run().size();
        if (n) at.push_back(tick);
        spawns += int(n);
    }
    EXPECT_EQ(at, (std::vector<int>{0, 90}));
    EXPECT_EQ(CountSounds(SND_ACT_WAV14), 2);

    // Leaving the stretch in the cycle's window keeps flag 0 as it was: back in the window of the
    // same cycle, no second boulder.
    g_clockTicks = 180 + 5;
    Place(6, 1, 134 * 32); // the bound itself lies outside
    EXPECT_TRUE(Run().empty());
    Place(6, 1, 134 * 32 + 0.5);
    EXPECT_EQ(Run().size(), 1u);
    g_clockTicks = 180 + 6;
    EXPECT_TRUE(Run().empty());
}

TEST_F(StageEvents, BoulderRainStaysInsideTheMap) {
    // Seed 1: the first random numbers are 41 and 18467, so RandomRange(0, 550) gives 0, then 310.
    Place(6, 2, 4300, 239, 200, 20);
    g_playerX = 100;
    g_playerY = 100; // 300 above him is above -40
    EXPECT_EQ(Run(), (std::vector<Spawned>{{101, 0, -40, 1}}));
    g_clockTicks = 60; // the re-arm late in the cycle
    EXPECT_TRUE(Run().empty());
    g_clockTicks = 90;
    g_playerX = 200 * 32 - 20; // 310 - 250 to his right is past the right edge
    g_playerY = 1000;          // lower than 16 rows above the bottom
    EXPECT_EQ(Run(), (std::vector<Spawned>{{101, 200 * 32, (20 - 16) * 32, 1}}));
}

TEST_F(StageEvents, PrincessesAndFliersComeFromTheSides) {
    // Running left: the princess comes from the left, 320 + 40 out; then 48 + 27 below the top.
    Place(30, 2, 210 * T + 0.75, 500.5);
    g_playerVX = -51;
    EXPECT_EQ(Run(), (std::vector<Spawned>{{64, 210 * T - 360, 500 - 240 + 75, 0}}));
    g_clockTicks = 120;
    EXPECT_TRUE(Run().empty());
    g_clockTicks = 200;
    g_playerVX = -50; // not faster than 50 to the left: from the right, 320 + 16 + 4
    SysSeedRandom(1);
    EXPECT_EQ(Run(), (std::vector<Spawned>{{64, 210 * T + 336, 500 - 240 + 75, 1}}));
    // Fliers: 41 -> 0 of 0..99 is below 50, from the right; 18467 -> 40 + 203.
    SysSeedRandom(1);
    g_eventFlags[0] = 0;
    g_clockTicks = 255 * 3 + 29.9; // the last pass of a cycle's window
    Place(28, 2, 1000.5, 700.25);
    EXPECT_EQ(Run(), (std::vector<Spawned>{{48, 1384, 700 - 240 + 243, 1}}));
    // 18467 -> 56 of 0..99 is not below 50: from the left; then 6334 -> 40 + 69.
    SysSeedRandom(1);
    SysRandom();
    g_eventFlags[0] = 0;
    EXPECT_EQ(Run(), (std::vector<Spawned>{{48, 1000 - 384, 700 - 240 + 109, 0}}));
}

TEST_F(StageEvents, RainsRunOnlyInTheirPlaces) {
    struct Case {
        u32 stage, area;
        f64 cx, cy;
        int code; // 0: none
    };
    const Case cases[] = {
        {6, 3, 150 * T, 239, 101},    {6, 1, 169 * T, 239, 0},     {11, 2, 65 * T + 1, 239, 101},
        {11, 1, 80 * T, 239, 0},      {35, 1, 309 * T, 239, 101},  {49, 2, 273 * T, 239, 101},
        {49, 1, 200 * T, 239, 0},     {30, 5, 349 * T, 239, 64},   {39, 1, 104 * T - 1, 239, 64},
        {39, 1, 104 * T, 239, 0},     {39, 1, 140 * T, 239, 48},   {44, 3, 400, 15 * T + 1, 64},
        {44, 3, 400, 15 * T, 0},      {5, 1, 241 * T, 239, 48},    {5, 2, 241 * T, 239, 0},
        {20, 1, 56 * T, 129 * T, 48}, {20, 1, 56 * T, 130 * T, 0}, {20, 1, 55 * T, 239, 0},
        {28, 2, 319, 239, 48},        {28, 1, 319, 239, 0},        {7, 1, 150 * T, 239, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.stage << " area " << c.area << " at " << c.cx << ", " << c.cy);
        g_eventFlags[0] = 0;
        g_clockTicks = 0;
        Place(c.stage, c.area, c.cx, c.cy);
        const std::vector<Spawned> s = Run();
        if (c.code == 0) {
            EXPECT_TRUE(s.empty());
        } else {
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0].code, c.code);
        }
    }
}

TEST_F(StageEvents, StageThirtyNinesTwoRainsShareTheirFlag) {
    Place(39, 1, 100 * T); // the princesses' stretch
    EXPECT_EQ(Run().size(), 1u);
    g_clockTicks = 5;
    Place(39, 1, 150 * T); // the fliers' stretch, still in the first 10 ticks: flag 0 is taken
    EXPECT_TRUE(Run().empty());
    g_clockTicks = 220; // the fliers' re-arm
    EXPECT_TRUE(Run().empty());
    g_clockTicks = 255;
    EXPECT_EQ(Run().size(), 1u);
}

// ---- Wind ----

TEST_F(StageEvents, WindZonesBlowAndSoundEveryTwentyFourTicks) {
    g_sysRecord.enabled = true;
    Place(30, 1, 13 * T);
    g_eventTicks = 0;
    RunStageEvents();
    EXPECT_EQ(g_overlayKind, 3u);
    EXPECT_EQ(g_windSpeed, 80);
    EXPECT_EQ(CountSounds(SND_WIND2), 1); // at once on entering
    // 1/64 s is 0.9375 ticks: the timer climbs from -24 back to 0 in the 26th pass after.
    for (int pass = 1; pass <= 25; ++pass) RunStageEvents();
    EXPECT_EQ(CountSounds(SND_WIND2), 1);
    RunStageEvents();
    EXPECT_EQ(CountSounds(SND_WIND2), 2);
    // The second zone blows the other way; outside both it is calm at once.
    g_cameraX = 150 * T;
    RunStageEvents();
    EXPECT_EQ(g_overlayKind, 1u);
    EXPECT_EQ(g_windSpeed, -80);
    g_cameraX = 100 * T;
    RunStageEvents();
    EXPECT_EQ(g_overlayKind, 0u);
    EXPECT_EQ(g_windSpeed, 0);
    EXPECT_EQ(g_eventTicks, 0);
}

TEST_F(StageEvents, WindZonesOfEachStage) {
    struct Case {
        u32 stage, area;
        f64 cx;
        u32 sisters;
        u8 bossDefeated;
        u32 overlay;
        f64 wind;
    };
    // Before each case the overlay is 7 and the wind 135, as an area might set them.
    const Case cases[] = {
        {19, 2, 210 * T, 0, 0, 3, 80},  {19, 1, 302 * T, 0, 0, 0, 0},   {35, 1, 105 * T, 0, 0, 4, 80},
        {35, 2, 105 * T, 0, 0, 7, 135}, {35, 2, 50 * T, 0, 0, 7, 135},  {35, 1, 50 * T, 0, 0, 0, 0},
        {39, 1, 200 * T, 0, 0, 4, 60},  {39, 2, 200 * T, 0, 0, 7, 135}, {34, 4, 0, 1, 0, 3, 80},
        {34, 4, 0, 2, 0, 1, -80},       {34, 4, 0, 0, 0, 0, 0},         {34, 4, 0, 1, 1, 0, 0},
        {34, 4, 0, 3, 0, 7, 135},       {34, 3, 0, 1, 0, 7, 135},       {43, 2, 0, 0, 0, 7, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " area " << c.area << " at " << c.cx);
        Place(c.stage, c.area, c.cx);
        g_sisterWind = c.sisters;
        g_bossDefeated = c.bossDefeated;
        g_overlayKind = 7;
        g_windSpeed = 135;
        RunStageEvents();
        EXPECT_EQ(g_overlayKind, c.overlay);
        EXPECT_EQ(g_windSpeed, c.wind);
    }
}

TEST_F(StageEvents, StageFortyThreeAreaTwoOnlyRunsTheWindSound) {
    g_sysRecord.enabled = true;
    Place(43, 2, 1000);
    g_eventTicks = 0;
    RunStageEvents();
    EXPECT_EQ(CountSounds(SND_WIND2), 1);
    EXPECT_EQ(g_eventTicks, -24);
    Place(43, 1, 1000);
    g_eventTicks = 0;
    RunStageEvents();
    EXPECT_EQ(CountSounds(SND_WIND2), 1);
}

// ---- Collapsing floor ----

class CollapsingFloor : public StageEvents {
  protected:
    void SetUp() override {
        StageEvents::SetUp();
        Place(31, 1, 1000, 239, 230, 15);
        for (int c = 0; c < 230; ++c) Cell(c) = 96;
    }
    static u8& Cell(int c) { return g_tileLayer[c * LAYER_ROWS + 13]; }
    // The first column of row 13 still standing from column 20.
    static int FirstStanding() {
        int c = 20;
        while (c < 230 && (c < 23 || Cell(c) == 0)) ++c;
        return c;
    }
};

TEST_F(CollapsingFloor, FallsColumnByColumnBehindTheHero) {
    g_playerCenterX = 27 * T; // not yet past column 27
    RunStageEvents();
    EXPECT_EQ(g_eventFlags[0], 0);
    g_playerCenterX = 27 * T + 1;
    RunStageEvents(); // starts the fall; nothing falls in this pass
    EXPECT_EQ(g_eventFlags[0], 1);
    EXPECT_EQ(FirstStanding(), 23);
    const u32 effects = g_effectCursor;
    RunStageEvents();
    EXPECT_EQ(Cell(23), 0);
    EXPECT_EQ(FirstStanding(), 24);
    ASSERT_EQ(g_effectCursor, effects + 1);
    EXPECT_EQ(g_effects[effects].type, EFFECT_COLLAPSING_TILE);
    EXPECT_EQ(g_effects[effects].x, 23 * T + 16);
    EXPECT_EQ(g_effects[effects].y, 13 * T + 16);
    // One column every 14 ticks: column 24 goes in the pass whose timer reaches 14 (15 x 0.9375).
    for (int pass = 1; pass < 15; ++pass) RunStageEvents();
    EXPECT_EQ(FirstStanding(), 24);
    EXPECT_EQ(g_effectCursor, effects + 1);
    RunStageEvents();
    EXPECT_EQ(FirstStanding(), 25);
    EXPECT_EQ(g_effectCursor, effects + 2);
    EXPECT_EQ(g_effects[effects + 1].x, 24 * T + 16);
    // An empty cell falls without an effect.
    Cell(25) = 0;
    g_eventTicks = 2 * 14;
    RunStageEvents();
    EXPECT_EQ(g_effectCursor, effects + 2);
    g_eventTicks = 3 * 14;
    RunStageEvents();
    EXPECT_EQ(Cell(26), 0);
    EXPECT_EQ(g_effectCursor, effects + 3);
    // Column 214 is the last; the walls of the area around it stay.
    g_eventTicks = (214 - 23) * 14;
    RunStageEvents();
    EXPECT_EQ(Cell(214), 0);
    g_eventTicks = (215 - 23) * 14;
    RunStageEvents();
    EXPECT_EQ(Cell(215), 96);
    EXPECT_EQ(Cell(22), 96);
}

TEST_F(CollapsingFloor, NeverWritesOutsideTheArea) {
    // A narrow area: the fall stops at its right edge, the cells beyond it are left alone.
    g_mapWidth = 100;
    g_playerCenterX = 30 * T;
    RunStageEvents();
    for (int column = 23; column <= 214; ++column) {
        g_eventTicks = (column - 23) * 14;
        RunStageEvents();
    }
    EXPECT_EQ(Cell(99), 0);
    EXPECT_EQ(Cell(100), 96);
    EXPECT_EQ(Cell(214), 96);
    // A low area has no row 13 to lose.
    Cell(50) = 96;
    g_mapHeight = 13;
    g_eventTicks = (50 - 23) * 14;
    RunStageEvents();
    EXPECT_EQ(Cell(50), 96);
}

// ---- Ambushes ----

TEST_F(StageEvents, AmbushFiresOncePerVisit) {
    Place(6, 1, 705);
    EXPECT_EQ(Run(), (std::vector<Spawned>{{48, 1089, 96, 1}}));
    g_cameraX = 900;
    EXPECT_TRUE(Run().empty());
    g_cameraX = 705; // back at the place in the same visit
    EXPECT_TRUE(Run().empty());
    // A new visit (the stage reset) arms it again.
    ResetStageState();
    TakeSpawns();
    Place(6, 3, 705);
    EXPECT_EQ(Run(), (std::vector<Spawned>{{48, 1089, 96, 1}}));
}

TEST_F(StageEvents, AmbushesSharingAPlaceFireInOrder) {
    Place(6, 1, 2380);
    EXPECT_EQ(Run(), (std::vector<Spawned>{{48, 2764, 8 * T, 1}, {128, 2764, 10 * T, 1}}));
    EXPECT_EQ(g_eventFlags[5], 1);
    EXPECT_EQ(g_eventFlags[24], 1);
}

TEST_F(StageEvents, AmbushRowsSpawnWhereTheirListsSay) {
    struct Case {
        u32 stage, area;
        f64 cx, cy;
        int routeFlags; // flags 0 .. this - 1 set: the route has come that far
        std::vector<Spawned> expected;
    };
    const Case cases[] = {
        // A charger above the climbing view of stage 26 area 2, at a fixed column.
        {26, 2, 319, 104 * T + 0.5, 0, {{54, 16 * T, 104 * T - 288, 1}}},
        // The princesses of the climb come in left of the map.
        {26, 2, 319, 65 * T, 0, {{57, -64, 65 * T - 208, 0}}},
        // Platforms rising from below the view.
        {26, 1, 85 * T + 0.9, 300.9, 0, {{132, 85 * T + 288, 300 + 272, 1}}},
        // Stage 37's chargers left and right of the view.
        {37, 1, 130 * T, 800, 8, {{54, 130 * T + 10 * T, 800 - 272, 1}, {54, 130 * T - 4 * T, 800 - 272, 1}}},
        // Stage 48 from the left.
        {48, 2, 262 * T, 239, 7, {{48, 262 * T - 384, 45 * T, 0}}},
        // Stages and areas without a list.
        {26, 3, 85 * T, 300, 0, {}},
        {22, 1, 160 * T, 239, 0, {}},
        {7, 1, 705, 239, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.stage << " area " << c.area << " at " << c.cx << ", " << c.cy);
        ResetStageState();
        TakeSpawns();
        Place(c.stage, c.area, c.cx, c.cy);
        for (int f = 0; f < c.routeFlags; ++f) g_eventFlags[f] = 1;
        EXPECT_EQ(Run(), c.expected);
    }
}

TEST_F(StageEvents, AmbushFlagConditions) {
    // Stage 22 area 2: the dolls from the left wait for the route's turn at column 183 (flag 4).
    Place(22, 2, 175 * T);
    g_eventFlags[0] = g_eventFlags[1] = g_eventFlags[2] = g_eventFlags[3] = 1; // the route so far
    g_eventFlags[14] = g_eventFlags[15] = 1;                                   // the outward dolls
    EXPECT_TRUE(Run().empty());
    g_eventFlags[4] = 1;
    g_autoScrollVX = -45;
    const std::vector<Spawned> dolls = Run(); // flags 6 and 7 at once
    ASSERT_EQ(dolls.size(), 6u);
    EXPECT_EQ(dolls[0], (Spawned{45, 175 * T - 384, 4 * T, 0}));
    EXPECT_EQ(dolls[5], (Spawned{45, 175 * T - 384, 12 * T, 0}));
    // The creatures of flags 8 .. 12 wait for the turn back right at column 161 (flag 5).
    g_cameraX = 183 * T;
    EXPECT_TRUE(Run().empty()); // the route's flag 5 step needs cx <= 161t - 1
    g_eventFlags[5] = 1;
    g_autoScrollVX = 50;
    EXPECT_EQ(Run().size(), 5u); // devil kids at 163, 166, 170, 174 and the tank at 182

    // Stage 13: the chargers of the climb need flag 12 set and flag 13 clear. The route runs
    // before the ambushes, so its step that sets flag 12 lets the first charger come in that pass.
    ResetStageState();
    TakeSpawns();
    Place(13, 1, 100 * T - 1, 33 * T);
    g_eventFlags[0] = g_eventFlags[11] = 1;
    EXPECT_EQ(Run(), (std::vector<Spawned>{{54, 92 * T, 33 * T - 288, 1}}));
    g_cameraY = 25 * T;
    g_eventFlags[13] = 1;
    EXPECT_TRUE(Run().empty());
    g_eventFlags[13] = 0;
    EXPECT_EQ(Run(), (std::vector<Spawned>{{54, 93 * T, 25 * T - 288, 1}}));
}
