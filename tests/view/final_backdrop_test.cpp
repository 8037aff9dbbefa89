// The final battle's depth view: the bands by scenery phase, the centre sprite, the depth sprites'
// projection, clamps and table rows, and the rings of eight drawn for the depth objects.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_state.h"
#include "hero/player_move.h"
#include "view/backdrop.h"
#include "view/final_backdrop.h"
#include "view/view_fixture.h"
#include "world/screen_shake.h"
#include "world/tile_layer.h"

namespace {

class FinalBackdrop : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        Give(PIC_EFFECT_1);
        g_tileWidth = g_tileHeight = 32;
        g_mapWidth = 20;
        g_mapHeight = 15;
        g_cameraX = 319;
        g_cameraY = 239;
        g_shakeOffsetY = 0;
        g_finalBattlePhase = 0;
        g_finalBattleSprite = 0;
        for (u8& a : g_depthActive) a = 0;
        g_backdropKind = 27;
    }
    // The one blit of a single depth sprite.
    static SysBlitRecord Sprite(f64 x, f64 y, f64 depth, i32 kind) {
        g_sysRecord.Clear();
        DrawDepthSprite(x, y, depth, kind);
        EXPECT_EQ(g_sysRecord.blits.size(), 1u);
        return g_sysRecord.blits.empty() ? SysBlitRecord{} : g_sysRecord.blits[0];
    }
    static bool Is(const SysBlitRecord& b, int slot, int left, int top, int right, int bottom, int x, int y) {
        return b.src == g_pictures[slot].surface && SameRect(b.rect, left, top, right, bottom) && b.x == x &&
               b.y == y;
    }
};

TEST_F(FinalBackdrop, BandLevelsRiseFromBothEdgesWithThePhase) {
    const struct {
        i32 phase;
        i32 levels[30];
    } ROWS[] = {
        {0, {}},
        {-3, {}},
        {1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {3, {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}},
        {11, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {12, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {40, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto& r : ROWS)
        for (i32 i = 0; i < 30; ++i)
            EXPECT_EQ(FinalBandLevel(i, r.phase), r.levels[i]) << r.phase << " band " << i;
}

TEST_F(FinalBackdrop, BandsCoverTheScreenInPiecesOfTheirLevelAndShake) {
    g_finalBattlePhase = 3;
    g_shakeOffsetY = 2;
    Record(DrawBackdrop);
    const std::vector<SysBlitRecord> pieces = From(PIC_CHARSET_32);
    ASSERT_EQ(pieces.size(), 600u);
    EXPECT_TRUE(Is(pieces[0], PIC_CHARSET_32, 352, 48, 384, 64, 0, 2));
    EXPECT_TRUE(Is(pieces[19], PIC_CHARSET_32, 352, 48, 384, 64, 608, 2));
    EXPECT_TRUE(Is(pieces[20], PIC_CHARSET_32, 352, 32, 384, 48, 0, 18));
    EXPECT_TRUE(Is(pieces[3 * 20 + 5], PIC_CHARSET_32, 352, 0, 384, 16, 160, 50));
    EXPECT_EQ(pieces[580].rect.top, 48); // the bottom band, cut by the screen's edge
    EXPECT_EQ(pieces[580].y, 466);
    // Phase 0 (or a negative value read as signed) still covers the screen at level 0.
    g_finalBattlePhase = u32(-4);
    g_shakeOffsetY = 0;
    Record(DrawBackdrop);
    const std::vector<SysBlitRecord> flat = From(PIC_CHARSET_32);
    ASSERT_EQ(flat.size(), 600u);
    for (const SysBlitRecord& b : flat) EXPECT_EQ(b.rect.top, 0);
}

TEST_F(FinalBackdrop, CentreSpriteShowsFrames1To4Only) {
    for (u32 n : {1u, 2u, 3u, 4u}) {
        g_finalBattleSprite = n;
        Record(DrawBackdrop);
        const std::vector<SysBlitRecord> centre = From(PIC_EFFECT_1);
        ASSERT_EQ(centre.size(), 1u) << n;
        EXPECT_TRUE(Is(centre[0], PIC_EFFECT_1, 32 * (n - 1), 160, 32 * n, 192, 304, 224)) << n;
    }
    for (u32 n : {0u, 5u}) {
        g_finalBattleSprite = n;
        Record(DrawBackdrop);
        EXPECT_TRUE(From(PIC_EFFECT_1).empty()) << n;
    }
}

TEST_F(FinalBackdrop, DepthSpritesAreProjectedTowardTheVanishingPointAndShrink) {
    // The body at depth 0 on the vanishing point: its 352 x 352 picture at (150, 64).
    EXPECT_TRUE(Is(Sprite(320, 240, 0, 1), PIC_CHARSET_32, 0, 0, 352, 352, 150, 64));
    // At depth 99 the 32 x 32 picture at (311, 223), and a far point pulled to a hundredth.
    EXPECT_TRUE(Is(Sprite(320, 240, 99, 1), PIC_CHARSET_32, 448, 192, 480, 224, 311, 223));
    EXPECT_TRUE(Is(Sprite(1320, -760, 99, 1), PIC_CHARSET_32, 448, 192, 480, 224, 330 - 9, 230 - 17));
    // The clamps: -5 draws as 0, 150 as 99.
    EXPECT_TRUE(Is(Sprite(320, 240, -5, 1), PIC_CHARSET_32, 0, 0, 352, 352, 150, 64));
    EXPECT_TRUE(Is(Sprite(320, 240, 150, 1), PIC_CHARSET_32, 448, 192, 480, 224, 311, 223));
    // Row edges: exactly 10 is the body's second row, exactly 14 the rings' second row.
    EXPECT_TRUE(Is(Sprite(320, 240, 9.99, 1), PIC_CHARSET_32, 0, 0, 352, 352, 150, 64));
    EXPECT_TRUE(Is(Sprite(320, 240, 10, 1), PIC_CHARSET_33, 0, 0, 320, 320, 164, 81));
    // (420, 340) at depth 50 projects half-way to (370, 290).
    EXPECT_TRUE(Is(Sprite(420, 340, 50, 1), PIC_CHARSET_32, 336, 336, 512, 512, 370 - 86, 290 - 88));
    EXPECT_TRUE(Is(Sprite(320, 240, 13.99, 2), PIC_CHARSET_33, 128, 346, 192, 414, 288, 186));
    EXPECT_TRUE(Is(Sprite(320, 240, 14, 2), PIC_CHARSET_33, 64, 346, 112, 404, 296, 196));
    EXPECT_TRUE(Is(Sprite(320, 240, 14, 3), PIC_CHARSET_33, 64, 418, 112, 476, 296, 196));
    // Any kind but 1 and 2 draws as 3.
    EXPECT_TRUE(Is(Sprite(320, 240, 14, 7), PIC_CHARSET_33, 64, 418, 112, 476, 296, 196));
    EXPECT_TRUE(Is(Sprite(320, 240, 90, 0), PIC_SPRITES_1, 104, 168, 112, 176, 316, 235));
    // A few rows in between, against the tables.
    EXPECT_TRUE(Is(Sprite(320, 240, 35, 1), PIC_CHARSET_34, 256, 256, 512, 512, 191, 108));
    EXPECT_TRUE(Is(Sprite(320, 240, 82, 1), PIC_CHARSET_32, 416, 0, 496, 80, 277, 197));
    EXPECT_TRUE(Is(Sprite(320, 240, 60, 2), PIC_SPRITES_1, 64, 100, 88, 128, 308, 219));
    // World coordinates follow the camera.
    g_cameraX = 419;
    EXPECT_TRUE(Is(Sprite(320, 240, 0, 1), PIC_CHARSET_32, 0, 0, 352, 352, 50, 64));
}

TEST_F(FinalBackdrop, ObjectsAreDrawnEightDownToZeroRingsAsEightSprites) {
    g_depthActive[8] = 1;
    g_depthX[8] = 320, g_depthY[8] = 240, g_depthZ[8] = 99;
    g_depthActive[5] = 1;
    g_depthX[5] = 320, g_depthY[5] = 240, g_depthZ[5] = 0, g_depthSpeed[5] = 0.5;
    g_depthActive[2] = 1;
    g_depthX[2] = 100, g_depthY[2] = 100, g_depthZ[2] = 50;
    g_depthActive[1] = 2; // only a byte of exactly 1 is drawn
    Record(DrawBackdrop);
    std::vector<SysBlitRecord> objects;
    for (const SysBlitRecord& b : g_sysRecord.blits)
        if (b.src != g_pictures[PIC_CHARSET_32].surface || b.rect.left != 352) objects.push_back(b);
    ASSERT_EQ(objects.size(), 17u);
    EXPECT_TRUE(Is(objects[0], PIC_CHARSET_32, 448, 192, 480, 224, 311, 223));
    // Object 5 (odd): eight sprites of kind 3 on a circle of 135 px, turned by its angle.
    for (int j = 0; j < 8; ++j) {
        const f64 a = j * 0.7854 + 0.5;
        const i32 x = i32(320 + 135 * std::cos(a)), y = i32(240 + 135 * std::sin(a));
        EXPECT_TRUE(Is(objects[1 + j], PIC_CHARSET_33, 128, 430, 192, 498, x - 32, y - 54)) << j;
    }
    // Object 2 (even) at depth 50: kind 2, the whole ring shrunk by half toward the centre.
    const i32 x0 = i32(100 + 135.0), y0 = 100;
    EXPECT_TRUE(Is(objects[9], PIC_SPRITES_1, 0, 88, 32, 128, i32((x0 - 320) * 0.5 + 320) - 16,
                   i32((y0 - 240) * 0.5 + 240) - 30));
}

} // namespace
