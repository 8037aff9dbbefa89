// The heads-up display: meters, counters, score and banners, read from the blits it records.
#include <gtest/gtest.h>

#include <vector>

#include "flow/checkpoints.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "view/hud.h"
#include "view/view_fixture.h"

namespace {

class Hud : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        g_playerStamina = 0;
        g_soulPower = 0;
        g_staminaGauge = 0;
        g_soulGauge = 0;
        g_possessPause = 0;
        g_healing = 0;
        g_gameOver = 0;
        g_wipeInActive = 0;
        g_keyCollected = 0;
        g_clockTicks = 0;
        g_stage = 1;
        g_area = 1;
    }
    void Draw() { Record(DrawHud); }
    // The digit drawn at a screen point, or -1.
    static int DigitAt(int x, int y) {
        const SysBlitRecord* b = At(x, y, PIC_SYSTEM);
        if (!b || b->rect.top != 224) return -1;
        return b->rect.left / 16;
    }
    // The meter cells of the meter at x, from the top of the picture's cell rows: (y, source top).
    static std::vector<std::pair<int, int>> Cells(int x) {
        std::vector<std::pair<int, int>> out;
        for (const SysBlitRecord& b : From(PIC_SYSTEM))
            if (b.x == x && b.rect.bottom - b.rect.top == 6 && b.rect.top != 150)
                out.emplace_back(b.y, b.rect.top);
        return out;
    }
};

constexpr int MOVING = 144;

TEST_F(Hud, ScoreShowsEightDigitsOfTheSignedValue) {
    struct Case {
        u32 score;
        int digits[8];
    };
    const Case cases[] = {
        {123, {0, 0, 0, 0, 0, 1, 2, 3}},         {0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {99999999, {9, 9, 9, 9, 9, 9, 9, 9}},    {100000000, {9, 9, 9, 9, 9, 9, 9, 9}},
        {2147483647u, {9, 9, 9, 9, 9, 9, 9, 9}}, {2147483648u, {0, 0, 0, 0, 0, 0, 0, 0}}, // negative as read
        {0xFFFFFFFFu, {0, 0, 0, 0, 0, 0, 0, 0}}, {12345678, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        g_score = c.score;
        Draw();
        for (int k = 0; k < 8; ++k) EXPECT_EQ(DigitAt(500 + 13 * k, 26), c.digits[k]) << c.score << " " << k;
    }
}

TEST_F(Hud, CountersShowLivesSoulsAndKeysWhileKeysWereTaken) {
    g_lives = 7;
    g_soulCount = 42;
    g_keyCount = 3;
    Draw();
    EXPECT_EQ(DigitAt(282, 26), 0);
    EXPECT_EQ(DigitAt(295, 26), 7);
    EXPECT_EQ(DigitAt(382, 26), 4);
    EXPECT_EQ(DigitAt(395, 26), 2);
    EXPECT_TRUE(From(PIC_SPRITES_1).empty()); // no key taken in this stage: no key counter
    EXPECT_EQ(DigitAt(578, 426), -1);
    g_keyCollected = 1;
    Draw();
    const SysBlitRecord* plate = At(520, 432, PIC_SPRITES_1);
    const SysBlitRecord* icon = At(528, 424, PIC_SPRITES_1);
    ASSERT_TRUE(plate && icon);
    EXPECT_TRUE(SameRect(plate->rect, 256, 352, 352, 384));
    EXPECT_TRUE(SameRect(icon->rect, 256, 320, 320, 352));
    EXPECT_EQ(DigitAt(578, 426), 0);
    EXPECT_EQ(DigitAt(591, 426), 3);
    // Counters beyond two digits show their nearest end.
    g_lives = -4;
    g_soulCount = 250;
    Draw();
    EXPECT_EQ(DigitAt(282, 26), 0);
    EXPECT_EQ(DigitAt(295, 26), 0);
    EXPECT_EQ(DigitAt(382, 26), 9);
    EXPECT_EQ(DigitAt(395, 26), 9);
}

TEST_F(Hud, FramePiecesLieOverTheMeters) {
    g_playerStamina = 8;
    Draw();
    const auto blits = From(PIC_SYSTEM);
    // 16 empty cells, 8 full ones, then the frame, counters and score.
    ASSERT_GT(blits.size(), 24u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(blits[size_t(i)].rect.top, 150) << i;
    EXPECT_EQ(blits[24].x, 8);
    EXPECT_EQ(blits[24].y, 16);
    EXPECT_TRUE(SameRect(blits[24].rect, 96, 0, 192, 96));
    EXPECT_TRUE(At(600, 32, PIC_SYSTEM) && SameRect(At(600, 32, PIC_SYSTEM)->rect, 240, 96, 256, 128));
    EXPECT_TRUE(At(432, 26, PIC_SYSTEM) && SameRect(At(432, 26, PIC_SYSTEM)->rect, 192, 64, 256, 96));
    for (int k = 0; k < 7; ++k) EXPECT_NE(At(488 + 16 * k, 32, PIC_SYSTEM), nullptr) << k;
}

TEST_F(Hud, SteadyMetersPulseTogether) {
    g_playerStamina = 0;
    g_soulPower = 3;
    struct Case {
        f64 clock;
        int top;
    };
    // (clock + 30) mod 60: A below 10, B, C, D, C, B.
    const Case cases[] = {{0, 114}, {9.9, 114}, {10, 108}, {20, 102},
                          {30, 96}, {40, 102},  {50, 108}, {59, 108}};
    for (const Case& c : cases) {
        g_clockTicks = c.clock;
        Draw();
        EXPECT_TRUE(Cells(33).empty()) << "no stamina: only empty cells";
        const auto right = Cells(133);
        ASSERT_EQ(right.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(right[size_t(i)].first, 36 + 6 * (7 - i));
            EXPECT_EQ(right[size_t(i)].second, c.top) << c.clock;
        }
    }
}

TEST_F(Hud, DrainingMeterSinksAPixelATick) {
    // Two points lost from 5: stamina 3, gauge 12 pixels: the bar's top 30 pixels above the bottom.
    g_playerStamina = 3;
    struct Case {
        f64 gauge;
        int cells, extraY; // moving cells 0..cells-1, then one at extraY
    };
    const Case cases[] = {{12, 5, 54}, {11.5, 4, 55}, {7, 4, 59}, {1, 3, 65}};
    for (const Case& c : cases) {
        g_staminaGauge = c.gauge;
        Draw();
        const auto left = Cells(33);
        ASSERT_EQ(left.size(), size_t(c.cells + 1)) << c.gauge;
        for (int i = 0; i < c.cells; ++i)
            EXPECT_EQ(left[size_t(i)], (std::pair<int, int>{84 - 6 * (i + 1), MOVING}));
        EXPECT_EQ(left.back(), (std::pair<int, int>{c.extraY, MOVING})) << c.gauge;
    }
    // Gauge used up: three full cells pulse again.
    g_staminaGauge = 0;
    Draw();
    EXPECT_EQ(Cells(33).size(), 3u);
    EXPECT_NE(Cells(33)[0].second, MOVING);
}

TEST_F(Hud, DrainingMeterNeverRisesAboveItsEightCells) {
    // A hit larger than the meter: 8 stamina left and 5 points' worth of gauge still shown.
    g_playerStamina = 8;
    g_staminaGauge = 33;
    g_soulPower = 6;
    g_soulGauge = 100;
    Draw();
    for (int x : {33, 133}) {
        // The eight cells, then the moving top from the clamped count, less than a cell above them.
        const auto cells = Cells(x);
        ASSERT_EQ(cells.size(), 9u) << x;
        for (size_t i = 0; i < 8; ++i) EXPECT_GE(cells[i].first, 36) << x;
        EXPECT_GT(cells.back().first, 36 - 6) << x;
    }
}

TEST_F(Hud, DrainingMeterDrawsItsMovingTopAlsoWhenTheBarReachesEightCells) {
    // n = value + g / 6, clamped to 8: cells 0..n-1 moving, then one more at 36 + 6 (7 - n) + 6 - g mod 6.
    struct Case {
        bool left;
        i32 value;
        f64 gauge;
        int cells, topY;
    };
    const Case cases[] = {
        {true, 7, 5, 7, 37},      // below eight cells: 42 + 6 - 5
        {true, 6, 12, 8, 36},     // exactly eight: 36 - 6 + 6 - 0
        {true, 7, 8.5, 8, 34},    // exactly eight: g 8, 36 - 2
        {true, 8, 33, 8, 33},     // n 13 clamped to 8: 36 - 3
        {false, 6, 100, 8, 32},   // the souls' meter, n 22 clamped to 8: 36 - 4
        {false, 2, 36.75, 8, 36}, // the souls' meter, exactly eight: g 36, 36 - 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << c.value << " " << c.gauge);
        g_playerStamina = c.left ? c.value : 0;
        g_staminaGauge = c.left ? c.gauge : 0;
        g_soulPower = c.left ? 0 : c.value;
        g_soulGauge = c.left ? 0 : c.gauge;
        Draw();
        const auto cells = Cells(c.left ? 33 : 133);
        ASSERT_EQ(cells.size(), size_t(c.cells + 1));
        for (int i = 0; i < c.cells; ++i)
            EXPECT_EQ(cells[size_t(i)], (std::pair<int, int>{36 + 6 * (7 - i), MOVING})) << i;
        EXPECT_EQ(cells.back(), (std::pair<int, int>{c.topY, MOVING}));
    }
}

TEST_F(Hud, PossessionPauseRefillsTheLeftMeterFromTheBottom) {
    g_possessPause = 1;
    g_staminaGauge = 30; // a pause refills even while a gauge is left
    g_playerStamina = 8;
    struct Case {
        f64 t;
        int cells, extraY; // extraY 0: none
    };
    const Case cases[] = {{0, 0, 84}, {3, 1, 75}, {42, 7, 42}, {42.5, 8, 0}, {100, 8, 0}};
    for (const Case& c : cases) {
        g_freezeTicks = c.t;
        Draw();
        const auto left = Cells(33);
        ASSERT_EQ(left.size(), size_t(c.cells + (c.extraY ? 1 : 0))) << c.t;
        for (const auto& cell : left) EXPECT_EQ(cell.second, MOVING);
        if (c.extraY) {
            EXPECT_EQ(left.back().first, c.extraY) << c.t;
        }
    }
}

TEST_F(Hud, HeartRefillRisesACellEveryTwoTicksFromTheOldValue) {
    g_healing = 1;
    g_healFrom = 3;
    g_soulPower = 7;
    struct Case {
        f64 t;
        int cells, extraY;
    };
    const Case cases[] = {{0, 3, 66}, {1, 4, 59}, {2, 4, 60}, {7.5, 7, 0}, {20, 7, 0}};
    for (const Case& c : cases) {
        g_freezeTicks = c.t;
        Draw();
        const auto right = Cells(133);
        ASSERT_EQ(right.size(), size_t(c.cells + (c.extraY ? 1 : 0))) << c.t;
        if (c.extraY) {
            EXPECT_EQ(right.back().first, c.extraY) << c.t;
        }
    }
}

TEST_F(Hud, GameOverBannerSlowsToAStop) {
    Draw();
    EXPECT_TRUE(From(PIC_LOGOS).empty());
    g_gameOver = 1;
    struct Case {
        f64 f;
        int x;
    };
    const Case cases[] = {{0, 624}, {15, 148}, {29, 80}, {30, 80}, {500, 80}};
    for (const Case& c : cases) {
        g_freezeTicks = c.f;
        Draw();
        const auto logos = From(PIC_LOGOS);
        ASSERT_EQ(logos.size(), 1u);
        EXPECT_EQ(logos[0].x, c.x) << c.f;
        EXPECT_EQ(logos[0].y, 192);
        EXPECT_EQ(logos[0].rect.top, 288);
    }
}

// The start banner at a wipe time: -1 hidden, else its x; *whole tells which part.
int Banner(bool* whole) {
    DrawHud();
    const SysBlitRecord* found = nullptr;
    for (const SysBlitRecord& b : g_sysRecord.blits)
        if (b.drawn && b.src == g_pictures[PIC_LOGOS].surface && b.rect.top == 96) found = &b;
    if (!found) return -1;
    *whole = found->rect.right - found->rect.left > 224;
    return found->x;
}

TEST_F(Hud, StartBannerBlinksShowsAndSlidesAway) {
    g_wipeInActive = 1;
    struct Case {
        i32 ms;
        int x;
        bool whole;
    };
    const Case cases[] = {
        {0, -1, false},     {700, -1, false},   {701, 136, false}, {849, 136, false}, {850, -1, false},
        {1001, 136, false}, {1449, 136, false}, {1450, -1, false}, {1451, 136, true}, {1500, 136, true},
        {1501, 136, true},  {1750, 204, true},  {1999, 627, true}, {2000, -1, false}, {10800, -1, false},
    };
    for (const Case& c : cases) {
        g_wipeMs = c.ms;
        g_sysRecord.Clear();
        bool whole = false;
        EXPECT_EQ(Banner(&whole), c.x) << c.ms;
        if (c.x == 136) {
            EXPECT_EQ(whole, c.whole) << c.ms;
        }
    }
    g_wipeInActive = 0;
    g_wipeMs = 1000;
    g_sysRecord.Clear();
    bool whole = false;
    EXPECT_EQ(Banner(&whole), -1);
}

TEST_F(Hud, StartBannerWaitsForTheLongEntriesOfTheLastStages) {
    g_wipeInActive = 1;
    struct Case {
        u32 stage, area, checkpoint, route;
        i32 ms;
        int x;
    };
    const Case cases[] = {
        {42, 2, 0, 0, 14201, 136}, {42, 2, 0, 0, 1000, -1}, // before its base: m negative, hidden
        {42, 1, 0, 0, 701, 136},   {41, 21, 41, 2, 11851, 136}, {41, 21, 41, 2, 701, -1},
        {41, 1, 0, 0, 2501, 136},  {41, 1, 0, 0, 701, -1},  // the first entry of stage 41
        {41, 1, 41, 0, 701, 136},  {41, 4, 0, 1, 701, 136}, // from the checkpoint or further on the route
    };
    for (const Case& c : cases) {
        g_stage = c.stage;
        g_area = c.area;
        g_checkpointStage = c.checkpoint;
        g_routeState = c.route;
        g_wipeMs = c.ms;
        g_sysRecord.Clear();
        bool whole = false;
        EXPECT_EQ(Banner(&whole), c.x) << c.stage << "/" << c.area << " " << c.ms;
    }
}

} // namespace
