// The weather overlay: particle frames by the clock, the direction of the wind, the hero's mask.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "flow/stage_flow.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "view/atmosphere_overlay.h"
#include "view/view_fixture.h"
#include "world/tile_layer.h"

namespace {

// (x, y, source left, source top) of every particle drawn.
using Drawn = std::vector<std::tuple<int, int, int, int>>;

class Overlay : public ViewTest {
  protected:
    Drawn Show(u32 kind, f64 clock) {
        g_overlayKind = kind;
        g_clockTicks = clock;
        Record(DrawAtmosphereOverlay);
        Drawn out;
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.drawn) out.emplace_back(b.x, b.y, b.rect.left, b.rect.top);
        return out;
    }
};

TEST_F(Overlay, KindsOutsideOneToEightDrawNothing) {
    for (u32 kind : {0u, 9u, 25u, 0x80000000u}) {
        Show(kind, 123);
        EXPECT_TRUE(g_sysRecord.blits.empty()) << kind;
    }
}

TEST_F(Overlay, WindBlowsStreaksAcrossInEitherDirection) {
    // At clock 0 the steps are 0, 18, 42, 66, 7, 29, 54, 80: only steps below 35 are drawn; at step
    // 0 a leftward streak stands at x 640, outside the screen.
    EXPECT_EQ(Show(1, 0), (Drawn{{244, 273, 448, 448}, {486, 379, 464, 448}, {2, 87, 464, 448}}));
    EXPECT_EQ(Show(2, 0), (Drawn{{244, 273, 448, 464}, {486, 379, 464, 464}, {2, 87, 464, 464}}));
    // Rightward: x = 22 x step; the streak at 638 is cut to its first 2 pixels.
    EXPECT_EQ(Show(3, 0),
              (Drawn{{0, 120, 480, 448}, {396, 273, 480, 448}, {154, 379, 496, 448}, {638, 87, 496, 448}}));
    EXPECT_EQ(std::get<3>(Show(4, 0)[0]), 464);
    // Ten ticks on, streak 1 (step 28) has moved 220 pixels on and sunk 13.
    const Drawn later = Show(3, 10);
    EXPECT_EQ(later[1], (std::tuple<int, int, int, int>{616, 286, 480, 448}));
}

TEST_F(Overlay, ParticlesStandStillWithTheClockAndIgnoreTheCamera) {
    g_cameraX = 319;
    g_cameraY = 239;
    const Drawn first = Show(5, 777.25);
    g_cameraX = 4000;
    g_cameraY = 2000;
    EXPECT_EQ(Show(5, 777.25), first);
    EXPECT_EQ(Show(5, 777.9), first); // the same whole tick
    EXPECT_NE(Show(5, 778), first);
}

TEST_F(Overlay, SnowFallsAndKindSixTurnsItsFlakes) {
    // At clock 0 large flakes 5 to 7 and small flake 4 lie below the screen.
    const Drawn still = Show(5, 0);
    ASSERT_EQ(still.size(), 7u);
    EXPECT_EQ(still[0], (std::tuple<int, int, int, int>{161, 4, 488, 424}));   // large 1: 1.3 x 16 - 16
    EXPECT_EQ(still[3], (std::tuple<int, int, int, int>{585, 393, 488, 424})); // large 4: 1.3 x 315 - 16
    EXPECT_EQ(still[4], (std::tuple<int, int, int, int>{433, 89, 456, 424}));  // small 1: 2.45 x 43 - 16
    EXPECT_EQ(still[6], (std::tuple<int, int, int, int>{614, 456, 456, 424})); // small 3: 2.45 x 193 - 16
    const Drawn turning = Show(6, 0);
    EXPECT_EQ(turning[0], (std::tuple<int, int, int, int>{161, 4, 488, 200 + 32 * 4}));   // (45 mod 60) / 10
    EXPECT_EQ(turning[4], (std::tuple<int, int, int, int>{433, 89, 456, 200}));           // (5 mod 60) / 10
    EXPECT_EQ(Show(6, 20)[4], (std::tuple<int, int, int, int>{433, 138, 456, 200 + 64})); // (25 mod 60) / 10
    // A large flake re-enters at the top every 600 ticks: step 10, 3 pixels above the screen.
    EXPECT_EQ(Show(5, 594)[0], (std::tuple<int, int, int, int>{161, 0, 488, 427}));
}

TEST_F(Overlay, DriftingParticlesCrossFromTheRight) {
    // Steps 43, 155, 267, 380, 500, 612, 734 at clock 0: only particles 6 and 7 are on the screen.
    EXPECT_EQ(Show(8, 0), (Drawn{{442, 348, 456, 424}, {143, 129, 456, 424}}));
}

class HeroMask : public Overlay {
  protected:
    void SetUp() override {
        Overlay::SetUp();
        g_mapWidth = 40; // 1280 x 960 pixels
        g_mapHeight = 30;
        g_playerWidth = 20;
        g_playerHeight = 30;
    }
    // The screen position and source corner of each of the four pictures.
    std::vector<std::tuple<int, int, int, int>> Mask(f64 heroX, f64 heroY, f64 cameraX, f64 cameraY) {
        g_playerX = heroX;
        g_playerY = heroY;
        g_cameraX = cameraX;
        g_cameraY = cameraY;
        Show(7, 0);
        std::vector<std::tuple<int, int, int, int>> out;
        for (int slot : {PIC_OVERLAY_1, PIC_OVERLAY_2, PIC_OVERLAY_3, PIC_OVERLAY_4}) {
            const auto blits = From(slot);
            if (blits.empty())
                out.emplace_back(-1, -1, -1, -1);
            else
                out.emplace_back(blits[0].x, blits[0].y, blits[0].rect.left, blits[0].rect.top);
        }
        return out;
    }
};

TEST_F(HeroMask, CentresOnTheHeroAndMovesWithTheCamera) {
    // Centre (110, 65); camera at (319, 239), world and screen coincide.
    auto m = Mask(100, 50, 319, 239);
    EXPECT_EQ(m[0], (std::tuple<int, int, int, int>{0, 0, 530, 415}));
    EXPECT_EQ(m[1], (std::tuple<int, int, int, int>{110, 0, 0, 415}));
    EXPECT_EQ(m[2], (std::tuple<int, int, int, int>{0, 65, 530, 0}));
    EXPECT_EQ(m[3], (std::tuple<int, int, int, int>{110, 65, 0, 0}));
    m = Mask(100, 50, 329, 249); // the camera 10 pixels right and down
    EXPECT_EQ(m[3], (std::tuple<int, int, int, int>{100, 55, 0, 0}));
}

TEST_F(HeroMask, StopsAtTheAreaEdges) {
    auto m = Mask(-300, -200, 319, 239); // centre left of and above the area: (0, 0)
    EXPECT_EQ(m[3], (std::tuple<int, int, int, int>{0, 0, 0, 0}));
    EXPECT_EQ(m[0], (std::tuple<int, int, int, int>{-1, -1, -1, -1})); // wholly off the screen
    // Beyond the right and bottom edges: the centre stays at (1280, 960).
    m = Mask(3000, 2000, 1280, 960);
    EXPECT_EQ(m[0], (std::tuple<int, int, int, int>{0, 0, 321, 241})); // at world (640, 480)
    EXPECT_EQ(m[3], (std::tuple<int, int, int, int>{319, 239, 0, 0}));
}

} // namespace
