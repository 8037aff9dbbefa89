// The entry and exit wipes: their clock, their steps and their lengths.
#include <gtest/gtest.h>

#include <vector>

#include "flow/checkpoints.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "flow_fixture.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "sys/record.h"
#include "sys/surface.h"

namespace {

class Wipes : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness::Boot(flow_fixture::MakeDataFolder("wipes")));
        // Mask and curtain sheets large enough for every cell the wipes draw.
        g_pictures[PIC_MASK].surface = SysCreateSurface(256, 256);
        g_pictures[PIC_MAP_2].surface = SysCreateSurface(416, 384);
        g_sysRecord.enabled = true;
        g_wipePattern = 3;
        g_stage = 2;
        g_area = 1;
    }

    // The blits of one wipe call at time t (a frame time of 0 keeps the clock where it is).
    std::vector<SysBlitRecord> DrawnAt(i32 t, bool entry, u8 fromWorldMap = 1) {
        g_frameSeconds = 0;
        g_wipeMs = t;
        g_sysRecord.Clear();
        if (entry) {
            g_wipeInActive = 1;
            RunStageEnterWipe(fromWorldMap);
        } else {
            g_wipeOutActive = 1;
            RunStageExitWipe();
        }
        return g_sysRecord.blits;
    }

    // Calls of 16 ms until the entry wipe ends; 0 when it has not ended after `limit` calls.
    int EntryCalls(u8 fromWorldMap, int limit) {
        g_frameSeconds = 0.016f;
        StartEntryWipe();
        for (int call = 1; call <= limit; ++call) {
            RunStageEnterWipe(fromWorldMap);
            if (g_wipeDone) return call;
        }
        return 0;
    }
};

bool HasBlit(const std::vector<SysBlitRecord>& blits, int x, int y, SysRect rect) {
    for (const SysBlitRecord& b : blits) {
        if (b.x == x && b.y == y && b.rect.left == rect.left && b.rect.top == rect.top &&
            b.rect.right == rect.right && b.rect.bottom == rect.bottom)
            return true;
    }
    return false;
}

} // namespace

TEST_F(Wipes, TheClockAddsTheWholeMillisecondsOfTheStoredFrameTime) {
    struct Case {
        f32 seconds;
        i32 added;
    };
    // A 15 ms frame is stored as 0.0149999997 and adds 14; a 0.2 s frame is above 0.2 as stored.
    const Case cases[] = {{0.016f, 16}, {0.017f, 17},  {0.015f, 14}, {0.010f, 9},
                          {0.12f, 119}, {0.199f, 199}, {0.2f, 0},    {0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        g_frameSeconds = c.seconds;
        g_wipeOutActive = 1;
        g_wipeMs = 100;
        RunStageExitWipe();
        EXPECT_EQ(g_wipeMs, 100 + c.added);
        g_wipeInActive = 1;
        g_wipeMs = 100;
        RunStageEnterWipe(1);
        EXPECT_EQ(g_wipeMs, 100 + c.added);
    }
}

TEST_F(Wipes, TheMaskStepFollowsTheTimeAndCoversTheScreenCellByCell) {
    struct Case {
        i32 t;
        i32 exitStep;
    };
    const Case cases[] = {{0, 0},   {99, 0},  {100, 1}, {169, 1}, {170, 2}, {239, 2},
                          {240, 3}, {309, 3}, {310, 4}, {379, 4}, {380, 5}, {449, 5},
                          {450, 6}, {519, 6}, {520, 7}, {589, 7}, {590, 7}, {700, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        for (bool entry : {false, true}) {
            const std::vector<SysBlitRecord> blits = DrawnAt(c.t, entry);
            if (entry && c.t >= 590) {
                EXPECT_TRUE(blits.empty());
                continue;
            }
            const i32 step = entry ? 7 - c.exitStep : c.exitStep;
            ASSERT_EQ(blits.size(), 300u);
            for (const SysBlitRecord& b : blits) {
                EXPECT_EQ(b.rect.left, step * 32);
                EXPECT_EQ(b.rect.top, 3 * 32);
                EXPECT_EQ(b.rect.right, step * 32 + 32);
                EXPECT_EQ(b.rect.bottom, 4 * 32);
                EXPECT_TRUE(b.drawn);
            }
            EXPECT_TRUE(HasBlit(blits, 608, 448, {step * 32, 96, step * 32 + 32, 128}));
        }
    }
}

TEST_F(Wipes, TheExitWipeEndsAbove700Milliseconds) {
    g_frameSeconds = 0.016f;
    StartExitWipe();
    // 43 calls are 688 ms, 44 are 704.
    for (int call = 1; call <= 43; ++call) RunStageExitWipe();
    EXPECT_EQ(g_wipeOutActive, 1);
    EXPECT_EQ(g_wipeDone, 0);
    EXPECT_EQ(g_wipeMs, 688);
    RunStageExitWipe();
    EXPECT_EQ(g_wipeOutActive, 0);
    EXPECT_EQ(g_wipeDone, 1);
    EXPECT_EQ(g_wipeMs, 0);
    // The next wipe's first call clears the report.
    StartEntryWipe();
    RunStageEnterWipe(0);
    EXPECT_EQ(g_wipeDone, 0);
}

TEST_F(Wipes, EntryLengthsForADoorTheWorldMapAndTheLongEntries) {
    struct Case {
        u32 stage, area, checkpoint, route;
        u8 fromWorldMap;
        int calls; // of 16 ms: the first call whose time is above the length
    };
    const Case cases[] = {
        {2, 1, 0, 0, 0, 41},    // above 650: 656 ms
        {2, 1, 0, 0, 1, 126},   // above 2000: 2016 ms
        {41, 1, 41, 0, 1, 126}, // stage 41 from its checkpoint: the ordinary wipe
        {41, 1, 0, 1, 1, 126},  // or with a route state
        {41, 3, 0, 0, 0, 41},   // or through a door
        {41, 1, 0, 0, 1, 238},  // the parting boards: above 3800, 3808 ms
        {41, 21, 0, 0, 0, 822}, // the father's room: above 13150, 13152 ms
        {42, 2, 0, 0, 0, 969},  // the last boss: above 15500, 15504 ms
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " area " << c.area);
        g_stage = c.stage;
        g_area = c.area;
        g_checkpointStage = c.checkpoint;
        g_routeState = c.route;
        EXPECT_EQ(EntryCalls(c.fromWorldMap, 2000), c.calls);
        EXPECT_EQ(g_wipeInActive, 0);
        EXPECT_EQ(g_wipeMs, 0);
    }
}

TEST_F(Wipes, TheLongEntriesChangeTheMusicOnTime) {
    struct Case {
        u32 stage, area;
        u8 fromWorldMap;
        int firstCall;
        u32 firstMusic;
        int secondCall;
        u32 secondMusic;
    };
    const Case cases[] = {
        // above 1200 ms (call 76) and above 6800 ms (call 426)
        {42, 2, 0, 76, MUSIC_INTRO2, 426, MUSIC_BOSS3},
        // above 1000 ms (call 63) and above 11500 ms (call 719)
        {41, 21, 0, 63, MUSIC_INTRO1, 719, MUSIC_BOSS2},
        // above 2150 ms (call 135)
        {41, 1, 1, 135, MUSIC_LAST_STAGE, 0, MUSIC_LAST_STAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " area " << c.area);
        g_stage = c.stage;
        g_area = c.area;
        g_checkpointStage = 0;
        g_routeState = 0;
        PlayMusic(MUSIC_NONE);
        g_frameSeconds = 0.016f;
        StartEntryWipe();
        for (int call = 1; g_wipeInActive; ++call) {
            RunStageEnterWipe(c.fromWorldMap);
            if (call == c.firstCall - 1) {
                EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
            }
            if (call == c.firstCall) {
                EXPECT_EQ(g_currentMusic, c.firstMusic);
            }
            if (c.secondCall && call == c.secondCall - 1) {
                EXPECT_EQ(g_currentMusic, c.firstMusic);
            }
        }
        EXPECT_EQ(g_currentMusic, c.secondMusic);
    }
}

TEST_F(Wipes, TheFathersCurtainOpensFromTheMiddle) {
    g_stage = 41;
    g_area = 21;
    struct Case {
        i32 t;
        i32 opening;
    };
    // 0 until 1600; (t - 1600) / 16; (t - 2000) / 60 + 25; (t - 3500) / 5.5 + 50 truncated.
    const Case cases[] = {{1000, 0}, {1800, 12}, {2600, 35}, {4000, 140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const std::vector<SysBlitRecord> blits = DrawnAt(c.t, true, 0);
        // The first cell of the right half, and the left half's first cell cut at the screen edge.
        EXPECT_TRUE(HasBlit(blits, 320 + c.opening, 0, {0, 288, 32, 320}));
        EXPECT_TRUE(HasBlit(blits, 320 + c.opening, 448, {0, 288, 32, 320}));
        EXPECT_TRUE(HasBlit(blits, 0, 0, {c.opening, 288, 32, 320}) || c.opening >= 32);
        EXPECT_TRUE(HasBlit(blits, 288 - c.opening, 0, {0, 288, 32, 320}));
    }
}

TEST_F(Wipes, AFreshStartOfStage41PartsTwoBoardsInTheCurtain) {
    g_stage = 41;
    g_area = 1;
    g_checkpointStage = 0;
    g_routeState = 0;
    // At 1520 ms the opening is (1520 - 1500) / 2 = 10.
    const std::vector<SysBlitRecord> blits = DrawnAt(1520, true, 1);
    int curtain = 0;
    for (const SysBlitRecord& b : blits) {
        if (b.rect.top == 288 && b.rect.bottom == 320) ++curtain;
    }
    // 300 cells without the 12 x 3 behind the boards.
    EXPECT_EQ(curtain, 264);
    EXPECT_TRUE(HasBlit(blits, 118, 192, {32, 288, 224, 384}));
    EXPECT_TRUE(HasBlit(blits, 330, 192, {224, 288, 416, 384}));
    EXPECT_EQ(blits.size(), 266u);
}
