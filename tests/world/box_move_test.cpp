// Moving a box through the tiles, and the crushing hero's block breaking.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "world/box_move.h"
#include "world/spawn_requests.h"
#include "world/tile_area.h"
#include "world/tile_layer.h"

namespace {

using tile_area::Tile;

constexpr u8 SOLID = 100;
constexpr u8 BREAKABLE = 153;

struct MoveCase {
    const char* name;
    std::function<void()> build; // cells of a 20 x 15 area
    f64 fromX, fromY;
    i32 w, h;
    f64 toX, toY;
    f64 resultX, resultY;
    u8 ceiling, floor, left, right;
};

void ExpectMove(const MoveCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(g_moveResultX, c.resultX, 1e-9);
    EXPECT_NEAR(g_moveResultY, c.resultY, 1e-9);
    EXPECT_EQ(g_moveHitCeiling, c.ceiling);
    EXPECT_EQ(g_moveHitFloor, c.floor);
    EXPECT_EQ(g_moveHitLeft, c.left);
    EXPECT_EQ(g_moveHitRight, c.right);
}

void RunMoveCases(const MoveCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const MoveCase& c = cases[i];
        tile_area::Make(20, 15);
        c.build();
        // Results of an earlier call must not leak into this one.
        g_moveHitCeiling = g_moveHitFloor = g_moveHitLeft = g_moveHitRight = 1;
        MoveBoxThroughTiles(c.fromX, c.fromY, c.w, c.h, c.toX, c.toY);
        ExpectMove(c);
    }
}

void Floor() {
    tile_area::FillRow(3, SOLID);
} // top edge at y = 96

// Expected positions are the interpolation points worked out by hand: the last point reached before
// the blocked step.
TEST(MoveBoxThroughTiles, StopsAtTheLastFreePointAndSlidesAlongTheFreeAxis) {
    const MoveCase cases[] = {
        {"no whole pixel moved: no cell looked at, even inside a solid one", [] { Tile(0, 0) = SOLID; }, 10.2,
         20.9, 32, 32, 10.8, 20.1, 10.8, 20.1, 0, 0, 0, 0},
        {"falls 60.5 -> 65.5 onto a floor at 96: stops at 64 2/3, bottom row 95", Floor, 10, 60.5, 32, 32, 10,
         65.5, 10, 64.0 + 2.0 / 3.0, 0, 1, 0, 0},
        {"falls 50 -> 70 onto the floor: P15 = 50 + 15 x 20/21", Floor, 10, 50, 32, 32, 10, 70, 10,
         64.285714285714, 0, 1, 0, 0},
        {"falls diagonally: the horizontal rest of the motion is carried out", Floor, 10, 60.5, 32, 32, 30.5,
         65.5, 30.5, 64.923076923077, 0, 1, 0, 0},
        {"rises into a ceiling whose bottom is at 95: P4 = 100 - 4 x 20/21",
         [] { tile_area::FillRow(2, SOLID); }, 10, 100, 32, 32, 10, 80, 10, 96.190476190476, 1, 0, 0, 0},
        {"meets a wall on the right: slides along it to its wished y",
         [] { tile_area::FillColumn(2, SOLID); }, 10, 100, 32, 32, 50, 110, 32.745098039216, 110, 0, 0, 0, 1},
        {"meets a wall on the left", [] { tile_area::FillColumn(1, SOLID); }, 100, 100, 32, 32, 60, 100,
         64.878048780488, 100, 0, 0, 1, 0},
        {"corner: floor and wall in one step take the horizontal slide, which stops before the wall",
         [] {
             Floor();
             Tile(3, 2) = SOLID;
         },
         64.25, 64.25, 32, 32, 65, 65, 64.875, 64.75, 0, 1, 0, 1},
        {"diagonal step overlaps a block's corner by one pixel", [] { Tile(3, 3) = SOLID; }, 63, 63, 32, 32,
         65, 65, 65, 65, 0, 0, 0, 0},
        {"the next step stops it: P6 = 63 + 6 x 4/9", [] { Tile(3, 3) = SOLID; }, 63, 63, 32, 32, 67, 67,
         65.666666666667, 65.666666666667, 0, 1, 0, 1},
        {"the map edge does not stop a box leaving to the right", [] {}, 600, 100, 32, 32, 700, 100, 700, 100,
         0, 0, 0, 0},
        {"nor one leaving upwards", [] {}, 10, 10, 32, 32, 10, -50, 10, -50, 0, 0, 0, 0},
        {"a closed switch block is a wall: P23 = 10 + 23 x 40/41",
         [] { tile_area::FillColumn(2, TILE_SWITCH_ON); }, 10, 100, 32, 32, 50, 100, 32.439024390244, 100, 0,
         0, 0, 1},
    };
    RunMoveCases(cases, std::size(cases));
}

TEST(MoveBoxThroughTiles, OneWayFloorHoldsOnlyABoxWhoseBottomWasAtItsTop) {
    auto oneWayRow = [] { tile_area::FillRow(3, 64); };
    auto oneWayRow95 = [] { tile_area::FillRow(3, 95); };
    const MoveCase cases[] = {
        {"bottom at 96, the row's top edge: held", oneWayRow, 10, 64, 32, 32, 10, 70, 10, 64.0 + 6.0 / 7.0, 0,
         1, 0, 0},
        {"bottom one pixel inside: held", oneWayRow95, 10, 65, 32, 32, 10, 70, 10, 65.0 + 5.0 / 6.0, 0, 1, 0,
         0},
        {"bottom two pixels inside: falls through", oneWayRow, 10, 66, 32, 32, 10, 80, 10, 80, 0, 0, 0, 0},
        {"falling from above: held flush, P15 = 50 + 15 x 30/31", oneWayRow95, 10, 50, 32, 32, 10, 80, 10,
         64.516129032258, 0, 1, 0, 0},
        {"moving up through it: never held", oneWayRow, 10, 100, 32, 32, 10, 80, 10, 80, 0, 0, 0, 0},
        {"moving sideways through it: never held", oneWayRow, 10, 100, 32, 32, 60, 100, 60, 100, 0, 0, 0, 0},
    };
    RunMoveCases(cases, std::size(cases));
}

// A point that falls exactly on a whole pixel is that pixel: from (0, 0) to (7, 41), n = 49 and
// P7.x = 7 x 7 / 49 = 1 exactly, so the step from P6 (x 6/7) to P7 is the first to move right and
// meets the wall at x = 1 + 31 = 32; the box stops at P6 = (42/49, 246/49) and slides down to y 41.
// (7 x (1/49) is 0.9999999999999999: a step that multiplied by 1/n instead would go on to P7.)
TEST(MoveBoxThroughTiles, APointOnAWholePixelIsTestedAtThatPixel) {
    auto wall = [] { tile_area::FillColumn(1, SOLID); };
    const MoveCase cases[] = {
        {"P7.x = 1 exactly meets the wall at 32", wall, 0, 0, 32, 32, 7, 41, 42.0 / 49, 41, 0, 0, 0, 1},
    };
    RunMoveCases(cases, std::size(cases));
}

// A move is cut into at most 100 small steps and then one step straight to the destination.
TEST(MoveBoxThroughTiles, LongMovesAreSampledOverTheirFirst100Steps) {
    auto wallAt = [](int column) { return [column] { tile_area::FillColumn(column, SOLID); }; };
    const MoveCase cases[] = {
        {"99 units into a wall at 96: no tunnelling, P65 = 65 x 99/100", wallAt(3), 0, 100, 32, 32, 99, 100,
         64.35, 100, 0, 0, 0, 1},
        {"250 units into a wall at 96: no tunnelling, P65 = 65 x 250/251", wallAt(3), 0, 100, 32, 32, 250,
         100, 64.741035856574, 100, 0, 0, 0, 1},
        {"250 units: a wall wholly between P100 and the destination is not met", wallAt(6), 0, 100, 32, 32,
         250, 100, 250, 100, 0, 0, 0, 0},
        {"250 units: a wall under the destination's right edge stops the box at P100", wallAt(8), 0, 100, 32,
         32, 250, 100, 99.601593625498, 100, 0, 0, 0, 1},
    };
    RunMoveCases(cases, std::size(cases));
}

// Thousands of moves of every size and length through an area of every kind of cell (solid,
// one-way, switch and timed blocks, breakable, the outside), also off the area's edges, by the
// plain and by the crushing hero's copy, from points with fractions of every size and from points on
// a quarter-pixel grid (whose interpolation points often fall on whole pixels): a hash of every
// result and flag and of the cells and score the crushing leaves. The sums were taken before the move
// was sped up; any change of a position by one bit shows.
TEST(MoveBoxThroughTiles, RandomMovesKeepEveryResult) {
    static constexpr u8 CODES[] = {0,   0,   0,   0,   0,   0,   64,  80,  93,  96, 100,
                                   153, 156, 159, 170, 176, 177, 178, 180, 181, 240};
    constexpr int KINDS = 5; // box, hero, crushing hero; box and crushing hero on the grid
    uint64_t sums[KINDS] = {};
    for (int kind = 0; kind < KINDS; ++kind) {
        tile_area::Make(24, 18);
        uint32_t r = 12345 + kind;
        auto next = [&r](uint32_t n) {
            r = r * 214013 + 2531011;
            return (r >> 8) % n;
        };
        for (int c = 0; c < 24; ++c)
            for (int row = 0; row < 18; ++row) Tile(c, row) = CODES[next(std::size(CODES))];
        g_crushMode = kind == 2 || kind == 4 ? 1 : 0;
        const bool onGrid = kind >= 3;
        g_score = 0;
        uint64_t hash = 0xcbf29ce484222325ull;
        auto mix = [&hash](uint64_t v) { hash = (hash ^ v) * 0x100000001b3ull; };
        auto mixDouble = [&mix](f64 v) {
            uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            mix(bits);
        };
        for (int k = 0; k < 4000; ++k) {
            g_clockTicks = next(336);
            g_switchState = u8(next(2));
            g_playerForm = next(4) == 0 ? 5 : next(2) == 0 ? 17 : 3;
            g_formSubState = next(3);
            auto fraction = [&] { return onGrid ? f64(next(4)) / 4 : f64(next(1000)) / 1000; };
            const f64 fromX = f64(next(900)) - 90 + fraction();
            const f64 fromY = f64(next(700)) - 90 + fraction();
            const i32 far = next(8) == 0 ? 300 : 24; // now and then a move of more than 100 steps
            const f64 toX = fromX + f64(next(2 * far)) - far + fraction();
            const f64 toY = fromY + f64(next(2 * far)) - far + fraction();
            const i32 w = 1 + i32(next(80)), h = 1 + i32(next(80));
            if (kind == 0 || kind == 3)
                MoveBoxThroughTiles(fromX, fromY, w, h, toX, toY);
            else
                MovePlayerThroughTiles(fromX, fromY, w, h, toX, toY);
            mixDouble(g_moveResultX);
            mixDouble(g_moveResultY);
            mix(g_moveHitCeiling | g_moveHitFloor << 1 | g_moveHitLeft << 2 | g_moveHitRight << 3);
        }
        for (int c = 0; c < 24; ++c)
            for (int row = 0; row < 18; ++row) mix(Tile(c, row));
        mix(g_score);
        sums[kind] = hash;
    }
    g_blockLootRequests.clear(); // what the crushing asked for is no test's business here
    g_effectRequests.clear();
    const uint64_t expected[KINDS] = {0xaf045186989fdcecull, 0xf86bfde336421e25ull, 0xd3c387a907ced8eeull,
                                      0x4cf5f32d03abd3daull, 0x391e3f45862b75f1ull};
    for (int kind = 0; kind < KINDS; ++kind) EXPECT_EQ(sums[kind], expected[kind]) << "kind " << kind;
}

// --- the crushing hero ------------------------------------------------------------------------------

class CrushingHero : public ::testing::Test {
  protected:
    void SetUp() override {
        tile_area::Make(20, 15);
        g_crushMode = 1;
        g_playerForm = 25;
        g_formSubState = 0;
        g_score = 0;
    }
};

TEST_F(CrushingHero, BreaksTheColumnBesideItsBoxAndKeepsGoing) {
    Tile(3, 1) = BREAKABLE; // above the box: never looked at
    Tile(3, 2) = BREAKABLE; // beside it
    Tile(3, 3) = BREAKABLE; // diagonally below right
    MovePlayerThroughTiles(40, 64, 32, 32, 80, 64);
    ExpectMove({"", [] {}, 0, 0, 0, 0, 0, 0, 80, 64, 0, 0, 0, 0});
    EXPECT_EQ(Tile(3, 1), BREAKABLE);
    EXPECT_EQ(Tile(3, 2), 0);
    EXPECT_EQ(Tile(3, 3), 0);
    EXPECT_EQ(g_score, 100u);
    // Each broken cell asks for its loot and its effect at the cell's centre.
    const std::vector<SpawnRequest> loot = {{BREAKABLE, 112, 80}, {BREAKABLE, 112, 112}};
    const std::vector<SpawnRequest> effects = {{EFFECT_BLOCK_BREAK, 112, 80}, {EFFECT_BLOCK_BREAK, 112, 112}};
    EXPECT_EQ(g_blockLootRequests, loot);
    EXPECT_EQ(g_effectRequests, effects);
}

TEST_F(CrushingHero, IsStoppedByEveryOtherSolidCell) {
    Tile(3, 2) = BREAKABLE;
    tile_area::FillColumn(4, SOLID);
    MovePlayerThroughTiles(40, 64, 32, 32, 150, 64);
    // Right edge stops at 127: P57 = 40 + 57 x 110/111.
    ExpectMove({"", [] {}, 0, 0, 0, 0, 0, 0, 96.486486486486, 64, 0, 0, 0, 1});
    EXPECT_EQ(Tile(3, 2), 0);
    EXPECT_EQ(Tile(4, 2), SOLID);
    EXPECT_EQ(g_score, 50u);
}

// Moving left (or up) a block breaks only once the box's own edge enters it, and the step that
// enters already sees it empty.
TEST_F(CrushingHero, MovingLeftBreaksABlockAsItsOwnEdgeEntersIt) {
    const struct {
        f64 toX;
        u8 cell;
        u32 score;
    } cases[] = {{97, BREAKABLE, 0}, {90, 0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toX);
        tile_area::Make(20, 15);
        g_score = 0;
        Tile(2, 2) = BREAKABLE; // x 64 .. 95
        MovePlayerThroughTiles(100, 64, 32, 32, c.toX, 64);
        EXPECT_EQ(g_moveResultX, c.toX);
        EXPECT_EQ(g_moveHitLeft, 0);
        EXPECT_EQ(Tile(2, 2), c.cell);
        EXPECT_EQ(g_score, c.score);
    }
}

// A box of 32 x 32 on a breakable floor (row 3) moving right from x = 40 to 80 passes over columns 1 to 3.
TEST_F(CrushingHero, SomeFormsSpareTheCellsBelowInTheMovingPass) {
    const struct {
        u32 form, subState;
        bool floorBroken;
    } cases[] = {{25, 0, true}, {5, 0, false}, {5, 1, true}, {17, 2, false}, {17, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " sub-state " << c.subState);
        tile_area::Make(20, 15);
        tile_area::FillRow(3, BREAKABLE);
        Tile(3, 2) = BREAKABLE;
        g_playerForm = c.form;
        g_formSubState = c.subState;
        g_score = 0;
        MovePlayerThroughTiles(40, 64, 32, 32, 80, 64);
        EXPECT_EQ(g_moveResultX, 80);
        EXPECT_EQ(Tile(3, 2), 0);
        const u8 broken = c.floorBroken ? 0 : BREAKABLE;
        EXPECT_EQ(Tile(0, 3), BREAKABLE);
        EXPECT_EQ(Tile(1, 3), broken);
        EXPECT_EQ(Tile(2, 3), broken);
        EXPECT_EQ(Tile(3, 3), broken);
        EXPECT_EQ(Tile(4, 3), BREAKABLE);
        EXPECT_EQ(g_score, c.floorBroken ? 200u : 50u);
    }
}

// Form 17 in sub-state 2 lands on a breakable floor: the moving pass is held by it, and the
// horizontal slide that follows breaks the floor under its path until a wall stops it.
TEST_F(CrushingHero, TheSlideAfterABlockedStepBreaksBelowInForm17) {
    tile_area::FillRow(3, BREAKABLE);
    for (int r = 0; r <= 2; ++r) Tile(4, r) = SOLID;
    g_playerForm = 17;
    g_formSubState = 2;
    MovePlayerThroughTiles(60, 64, 32, 32, 120, 70);
    // Blocked at P11 = (60 + 11 x 60/67, 64 + 11 x 6/67); the slide stops at its 28th of 52 points.
    ExpectMove({"", [] {}, 0, 0, 0, 0, 0, 0, 96.854190585534, 64.985074626866, 0, 1, 0, 1});
    EXPECT_EQ(Tile(1, 3), BREAKABLE);
    EXPECT_EQ(Tile(2, 3), 0);
    EXPECT_EQ(Tile(3, 3), 0);
    EXPECT_EQ(Tile(4, 3), 0);
    EXPECT_EQ(Tile(5, 3), BREAKABLE);
    EXPECT_EQ(g_score, 150u);
}

// Only the hero's copy breaks, and only in crush mode; otherwise a breakable block is a wall.
TEST_F(CrushingHero, NothingBreaksOutsideTheHerosCrushMode) {
    const struct {
        bool heroSweep;
        u8 crushMode;
    } cases[] = {{true, 0}, {false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero sweep " << c.heroSweep << ", crush " << int(c.crushMode));
        tile_area::Make(20, 15);
        Tile(3, 2) = BREAKABLE;
        g_crushMode = c.crushMode;
        g_score = 0;
        if (c.heroSweep)
            MovePlayerThroughTiles(40, 64, 32, 32, 80, 64);
        else
            MoveBoxThroughTiles(40, 64, 32, 32, 80, 64);
        // P25 = 40 + 25 x 40/41, right edge at 95.
        ExpectMove({"", [] {}, 0, 0, 0, 0, 0, 0, 64.390243902439, 64, 0, 0, 0, 1});
        EXPECT_EQ(Tile(3, 2), BREAKABLE);
        EXPECT_EQ(g_score, 0u);
    }
}

} // namespace
