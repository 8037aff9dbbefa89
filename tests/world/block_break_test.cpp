// Breaking a block: the one way every breaker does it, and the orders in which breakers sample the
// cells of a box.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "hero/player_state.h"
#include "world/block_break.h"
#include "world/spawn_requests.h"
#include "world/tile_area.h"

namespace {

using tile_area::Tile;
using Cells = std::vector<std::pair<int, int>>;

constexpr u8 BREAKABLE = 154;

class BlockBreak : public ::testing::Test {
  protected:
    void SetUp() override {
        tile_area::Make(20, 15);
        g_score = 0;
    }
};

TEST_F(BlockBreak, ABlockGivesItsLootItsPointsAndItsEffectAtTheCellCentre) {
    Tile(3, 2) = BREAKABLE;
    EXPECT_TRUE(BreakBlockAtPixel(100, 70, BLOCK_POINTS));
    EXPECT_EQ(Tile(3, 2), 0);
    EXPECT_EQ(g_score, 50u);
    EXPECT_EQ(g_blockLootRequests, (std::vector<SpawnRequest>{{BREAKABLE, 112, 80}}));
    EXPECT_EQ(g_effectRequests, (std::vector<SpawnRequest>{{EFFECT_BLOCK_BREAK, 112, 80}}));
    // An enemy shot's break earns nothing; an empty or solid cell does not break.
    Tile(4, 2) = BREAKABLE;
    Tile(5, 2) = 100;
    EXPECT_TRUE(BreakBlockAtPixel(128, 64, 0));
    EXPECT_FALSE(BreakBlockAtPixel(100, 70, BLOCK_POINTS));
    EXPECT_FALSE(BreakBlockAtPixel(160, 64, BLOCK_POINTS));
    EXPECT_EQ(Tile(5, 2), 100);
    EXPECT_EQ(g_score, 50u);
    EXPECT_EQ(g_blockLootRequests.size(), 2u);
}

// A 48 x 94 box at (50, 40): its grid columns are 1 and 2 and rows 1 to 3, its right edge lies in
// column 3 and its bottom edge in row 4.
Cells Visited(bool aroundBox, bool rowBelow) {
    Cells cells;
    const auto visit = [&](f64 px, f64 py) { cells.push_back({i32(px) / 32, i32(py) / 32}); };
    if (aroundBox)
        ForEachPointAroundBox(50, 40, 48, 94, rowBelow, visit);
    else
        ForEachPointUnderBox(50, 40, 48, 94, visit);
    return cells;
}

TEST_F(BlockBreak, SmashersTakeTheRowBelowBeforeTheRightEdgeAndShotsAfterIt) {
    const Cells grid = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    const Cells right = {{3, 1}, {3, 2}, {3, 3}};
    const Cells below = {{1, 4}, {2, 4}};
    const auto join = [](std::initializer_list<Cells> parts) {
        Cells all;
        for (const Cells& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    EXPECT_EQ(Visited(true, true), join({grid, below, right, {{3, 4}}}));
    EXPECT_EQ(Visited(true, false), join({grid, right}));
    EXPECT_EQ(Visited(false, false), join({grid, right, below, {{3, 4}}}));
}

TEST_F(BlockBreak, ASmashedBoxBreaksEveryBlockItReachesForFiftyEach) {
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 6; ++r) Tile(c, r) = BREAKABLE;
    SmashBlocksAroundBox(50, 40, 48, 94, false);
    EXPECT_EQ(g_score, 9 * 50u);
    EXPECT_EQ(Tile(3, 3), 0);
    EXPECT_EQ(Tile(1, 4), BREAKABLE); // the floor row is spared
    EXPECT_EQ(Tile(0, 2), BREAKABLE); // left of the box
    EXPECT_EQ(Tile(1, 0), BREAKABLE); // above it
    SmashBlocksAroundBox(50, 40, 48, 94, true);
    EXPECT_EQ(g_score, 12 * 50u);
    EXPECT_EQ(Tile(3, 4), 0);
}

} // namespace
