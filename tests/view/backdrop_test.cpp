// The backdrop: its cells, strips and features for given camera positions, map sizes and kinds.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "flow/stage_flow.h"
#include "hero/player_move.h"
#include "view/backdrop.h"
#include "view/view_fixture.h"
#include "world/screen_shake.h"
#include "world/tile_layer.h"

namespace {

class Backdrop : public ViewTest {
  protected:
    void Show(u32 kind, u32 mapW, u32 mapH, f64 cameraX, f64 cameraY, f64 clock = 0) {
        g_backdropKind = kind;
        g_mapWidth = mapW;
        g_mapHeight = mapH;
        g_cameraX = cameraX;
        g_cameraY = cameraY;
        g_clockTicks = clock;
        g_shakeOffsetY = 0;
        Record(DrawBackdrop);
    }
};

TEST_F(Backdrop, KindsOutsideTheDesignDrawNothing) {
    for (u32 kind : {0u, 8u, 9u, 10u, 28u, 99u, 0xFFFFFFFFu}) {
        Show(kind, 40, 30, 600, 400);
        EXPECT_TRUE(g_sysRecord.blits.empty()) << kind;
    }
}

TEST_F(Backdrop, LayerScrollsAtHalfTheCameraSpeed) {
    // View cell (15, 9); its layer point (480, 288) less the shift (340, 180).
    Show(26, 100, 60, 1000, 600);
    const SysBlitRecord* cell = At(140, 108, PIC_PANORAMA_1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(SameRect(cell->rect, 160, 0, 192, 32));
    // The view window reaches the screen's top-left corner.
    EXPECT_NE(At(0, 0, PIC_PANORAMA_1), nullptr);
    // The shake moves the layer down.
    g_shakeOffsetY = 3;
    Record(DrawBackdrop);
    EXPECT_NE(At(140, 111, PIC_PANORAMA_1), nullptr);
    g_shakeOffsetY = 0;
}

TEST_F(Backdrop, OneScreenMapShowsSkyHorizonStripAndTwoFeatures) {
    // The credits' 20 x 15 map: layer and screen coincide; view cell (4, 3), horizon row 7.
    Show(1, 20, 15, 319, 239);
    for (int row = 0; row <= 14; ++row) {
        const SysBlitRecord* b = At(64, 32 * row, PIC_PANORAMA_1);
        int top = -1;
        if (row <= 8)
            top = 0;
        else if (row == 9)
            top = 32;
        else if (row == 10)
            top = 64;
        else if (row <= 12)
            top = 96;
        if (top < 0) {
            EXPECT_EQ(b, nullptr) << "row " << row << " lies below the bands";
        } else {
            ASSERT_NE(b, nullptr) << row;
            EXPECT_TRUE(SameRect(b->rect, 0, top, 32, top + 32)) << row;
        }
    }
    // The strip of the second panorama from screen y 304: column c shows piece (c + 100) mod 12.
    const auto strip = From(PIC_PANORAMA_2);
    ASSERT_EQ(strip.size(), 20u); // columns 0..19; column -1 lies wholly left of the screen
    for (const SysBlitRecord& b : strip) {
        EXPECT_EQ(b.y, 304);
        EXPECT_EQ(b.rect.left, (b.x / 32 + 100) % 12 * 32) << b.x;
        EXPECT_EQ(b.rect.top, 16);
        EXPECT_EQ(b.rect.bottom, 192);
    }
    // Sky features: cells (3, 2) and (15, 8); the third, at (8, 12), fails the horizon limit.
    const SysBlitRecord* first = At(96, 64, PIC_PANORAMA_1);
    ASSERT_NE(first, nullptr);
    const auto drawn = From(PIC_PANORAMA_1);
    const SysBlitRecord* last = &drawn.back();
    EXPECT_TRUE(SameRect(first->rect, 0, 0, 32, 32)); // the sky cell comes first ...
    int features = 0;
    for (const SysBlitRecord& b : From(PIC_PANORAMA_1))
        if (b.rect.left >= 256) ++features;
    EXPECT_EQ(features, 2);
    EXPECT_EQ(last->x, 480);
    EXPECT_EQ(last->y, 256);
    EXPECT_TRUE(SameRect(last->rect, 256, 128, 352, 184));
    const SysBlitRecord& before = drawn[drawn.size() - 2];
    EXPECT_EQ(before.x, 96);
    EXPECT_EQ(before.y, 64);
    EXPECT_TRUE(SameRect(before.rect, 256, 0, 384, 64)); // ... and its feature is drawn over it
}

TEST_F(Backdrop, StripRunsOnSeamlesslyLeftOfColumnZero) {
    // Camera x 0: view column 0, layer shift -159; column -5 stands 1 pixel left of the screen.
    Show(1, 20, 15, 0, 239);
    const auto strip = From(PIC_PANORAMA_2);
    ASSERT_FALSE(strip.empty());
    EXPECT_EQ(strip[0].x, 0);
    EXPECT_EQ(strip[0].rect.left, 11 * 32 + 1); // piece (-5 + 100) mod 12 = 11, cut by one pixel
    EXPECT_EQ(strip[1].x, 31);
    EXPECT_EQ(strip[1].rect.left, 0); // column -4: piece 0
}

// The 16 x 16 star frames drawn, by their top-left corner.
std::set<std::pair<int, int>> StarFrames() {
    std::set<std::pair<int, int>> frames;
    for (const SysBlitRecord& b : g_sysRecord.blits)
        if (b.drawn && b.rect.right - b.rect.left == 16) frames.insert({b.rect.left, b.rect.top});
    return frames;
}

TEST_F(Backdrop, StarsTwinkleByTheClock) {
    // A 20 x 30 map: blocks at rows 7 and -8, columns 0 and 20; the stars of row 7 are in view.
    Show(2, 20, 30, 319, 239, 0);
    // At clock 0 every star shows frame 1 but star 4 (phase 96), which shows frame 3.
    EXPECT_EQ(StarFrames(), (std::set<std::pair<int, int>>{
                                {448, 128}, {448, 160}, {448, 192}, {480, 144}, {480, 160}, {480, 192}}));
    const SysBlitRecord* star1 = At(3 * 32 + 6, 9 * 32 + 3, PIC_PANORAMA_1);
    ASSERT_NE(star1, nullptr);
    EXPECT_TRUE(SameRect(star1->rect, 448, 128, 464, 144));
    // At 16 ticks: star 2 (phase 70) at 86 shows frame 2, star 6 (80) at 96 frame 3, star 4 is back
    // to frame 1 at 2 and star 7 (12) shows frame 1.
    Show(2, 20, 30, 319, 239, 16);
    const auto frames = StarFrames();
    EXPECT_TRUE(frames.count({464, 160})); // star 2, frame 2
    EXPECT_TRUE(frames.count({480, 208})); // star 6, frame 3
    EXPECT_TRUE(frames.count({480, 128})); // star 4, frame 1
    EXPECT_FALSE(frames.count({480, 144}));
    EXPECT_FALSE(frames.count({496, 192})); // star 6 not in frame 2
    // At 106 ticks star 1 is in frame 4, which is its frame 2 again.
    Show(2, 20, 30, 319, 239, 106.5);
    EXPECT_TRUE(StarFrames().count({464, 128}));
}

TEST_F(Backdrop, LowMapsLoseTheirSkyFeaturesButKeepTheirStars) {
    auto features = [] {
        int n = 0;
        for (const SysBlitRecord& b : From(PIC_PANORAMA_1))
            if (b.rect.left >= 256) ++n;
        return n;
    };
    Show(1, 20, 14, 319, 239); // r0 = (14 - 15) / 2 = 0: one row of blocks
    EXPECT_GT(features(), 0);
    Show(1, 20, 13, 319, 239); // r0 = -1, below the sky blocks' lowest row 0
    EXPECT_EQ(features(), 0);
    Show(2, 20, 13, 319, 239); // star blocks at r = -1 (and -16): star 1 at cell (3, 1)
    const SysBlitRecord* star1 = At(3 * 32 + 6, 32 + 3, PIC_PANORAMA_1);
    ASSERT_NE(star1, nullptr);
    EXPECT_TRUE(SameRect(star1->rect, 448, 128, 464, 144));
}

TEST_F(Backdrop, DriftingParticlesIgnoreTheCamera) {
    const std::set<std::pair<int, int>> expected = {{41, 144}, {173, 299}, {310, 89}, {420, 430}, {557, 202}};
    for (f64 cameraX : {319.0, 5000.0}) {
        Show(25, 200, 100, cameraX, 1700);
        std::set<std::pair<int, int>> seen;
        for (const SysBlitRecord& b : From(PIC_SPRITES_1)) {
            EXPECT_TRUE(SameRect(b.rect, 488, 424, 504, 440));
            seen.insert({b.x, b.y});
        }
        EXPECT_EQ(seen, expected) << cameraX;
        // The fill is the dark mask cell.
        ASSERT_FALSE(From(PIC_MASK).empty());
        for (const SysBlitRecord& b : From(PIC_MASK)) {
            EXPECT_GE(b.rect.left, 224);
            EXPECT_LE(b.rect.bottom, 32);
        }
    }
}

TEST_F(Backdrop, TieredKindDrawsRowPiecesStripesAndPillars) {
    Show(19, 20, 15, 319, 239); // base column 0, row group from y 96; horizon row 7
    struct Case {
        int col, row, left, top, right;
    };
    // Fill by row, then the stripes at columns 7 and 8 drawn over it.
    const Case cases[] = {{0, 12, 0, 96, 32}, {0, 13, 0, 128, 32}, {0, 14, 0, 160, 32}};
    for (const Case& c : cases) {
        const SysBlitRecord* b = At(32 * c.col, 32 * c.row, PIC_PANORAMA_3);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(SameRect(b->rect, c.left, c.top, c.right, c.top + 32)) << c.row;
    }
    int stripe7 = 0, stripe8 = 0;
    for (const SysBlitRecord& b : From(PIC_PANORAMA_3)) {
        if (b.x == 224 && b.rect.left == 160) ++stripe7;
        if (b.x == 256 && b.rect.left == 192 && b.rect.right == 208) ++stripe8;
    }
    EXPECT_EQ(stripe7, 15); // rows 0..14 on the screen
    EXPECT_EQ(stripe8, 15);
    // The two pillars of the block at cells (2, 8) and (12, 8).
    const SysBlitRecord* pillar = At(64, 256, PIC_PANORAMA_3);
    ASSERT_NE(pillar, nullptr);
    const SysBlitRecord last = From(PIC_PANORAMA_3).back();
    EXPECT_EQ(last.x, 384);
    EXPECT_EQ(last.y, 256);
    EXPECT_EQ(last.rect.left, 128);
    EXPECT_EQ(last.rect.top, 96);
    EXPECT_EQ(last.rect.bottom, 192);
}

TEST_F(Backdrop, ColumnKindAlternatesItsCaps) {
    // Camera 64 pixels right: view column 5, columns 0..20 with the layer shifted by 32.
    Show(24, 40, 15, 319 + 64, 239);
    auto cell = [](int col, int row) -> const SysBlitRecord* {
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.drawn && b.x == 32 * col - 32 && b.y == 32 * row &&
                b.src == g_pictures[PIC_PANORAMA_3].surface)
                return &b;
        return nullptr;
    };
    struct Case {
        int col, row, left, top; // left -1: nothing
    };
    const Case cases[] = {
        {6, 10, 160, 0},   {6, 11, 160, 32},  {6, 12, 160, 64},  {6, 13, -1, 0},    {13, 3, 160, 0},
        {19, 12, 352, 32}, {19, 11, 352, 0},  {19, 13, 352, 64}, {19, 14, 352, 96}, {20, 12, 384, 32},
        {20, 10, 384, 32}, {20, 14, 384, 96}, {7, 5, -1, 0},
    };
    for (const Case& c : cases) {
        const SysBlitRecord* b = cell(c.col, c.row);
        if (c.left < 0) {
            EXPECT_EQ(b, nullptr) << c.col << "," << c.row;
            continue;
        }
        ASSERT_NE(b, nullptr) << c.col << "," << c.row;
        EXPECT_EQ(b->rect.left, c.left) << c.col << "," << c.row;
        EXPECT_EQ(b->rect.top, c.top) << c.col << "," << c.row;
    }
}

TEST_F(Backdrop, Kind23HasItsOwnTwoPartStrip) {
    Show(23, 20, 15, 319, 239);
    // Every eighth column a 64 x 64 piece 8 pixels in, at (15 x 32 + 64) / 2 = 272.
    EXPECT_NE(At(8, 272, PIC_PANORAMA_3), nullptr);
    EXPECT_NE(At(264, 272, PIC_PANORAMA_3), nullptr);
    EXPECT_EQ(At(264, 272, PIC_PANORAMA_3)->rect.left, 288);
    // Then the strip at 304: column 3 mod 4 the second piece.
    EXPECT_EQ(At(96, 304, PIC_PANORAMA_3)->rect.left, 256);
    EXPECT_EQ(At(128, 304, PIC_PANORAMA_3)->rect.left, 224);
}

} // namespace
