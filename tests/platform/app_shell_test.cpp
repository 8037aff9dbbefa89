// The shell: frame time, the message loop, and the random range.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "flow/frame_dispatch.h"
#include "flow/game_lifecycle.h"
#include "flow/stage_session.h"
#include "platform/app_shell.h"
#include "scenes/world_map_scene.h"
#include "support/harness.h"
#include "sys/headless.h"
#include "sys/random.h"
#include "sys/record.h"

// Both ends of the interval are set by hand, so each case fixes the subtraction exactly. Across
// the wrap, 0x10 - 0xFFFFFFF0 in 32 unsigned bits is 0x20, that is 32 ms; signed or wider
// arithmetic would give a large negative time instead.
TEST(FrameTime, IsTheUnsignedDifferenceOfTheTwoTickReads) {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("frame-time")));
    struct Case {
        uint32_t last, now;
        float seconds;
    } cases[] = {
        {1000, 1016, 0.016f},
        {1000, 1000, 0.0f},
        {1000, 1120, 0.12f},
        {0xFFFFFFF0u, 0x00000010u, 0.032f}, // the counter wrapped between the passes
        {0xFFFFFFFFu, 0x00000000u, 0.001f},
    };
    for (const Case& c : cases) {
        g_lastTick = c.last;
        SysHeadlessSetTicks(c.now);
        RunPass();
        EXPECT_EQ(g_frameSeconds, c.seconds) << c.last << " -> " << c.now;
        // The pass must also store the tick it read, or the next pass would count the same time
        // again.
        EXPECT_EQ(g_lastTick, c.now);
    }
}

TEST(FrameTime, FirstPassMeasuresFromTheEndOfStartUp) {
    // The clock already stands at 5000 when the game starts. If start-up left g_lastTick at 0, the
    // first pass would measure 5.04 s instead of 0.04 s.
    ASSERT_TRUE(harness::Boot(harness::TempFolder("first-pass"), 5000));
    EXPECT_EQ(g_lastTick, 5000u);
    harness::StepPasses(1, 40);
    EXPECT_EQ(g_frameSeconds, 0.04f);
}

TEST(MessageLoop, HandlesOneMessagePerIterationAndPassesOnlyWhenTheQueueIsEmpty) {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("loop")));
    // Two waiting keys cost two iterations without a pass; the third iteration finds the queue
    // empty and runs one.
    SysHeadlessKeyDown('A');
    SysHeadlessKeyDown('B');
    EXPECT_EQ(RunLoopIteration(), LOOP_MESSAGE);
    EXPECT_EQ(RunLoopIteration(), LOOP_MESSAGE);
    EXPECT_EQ(RunLoopIteration(), LOOP_PASS);
}

TEST(MessageLoop, QuitEndsTheLoopWithFurtherMessagesQueued) {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("quit")));
    // The quit is posted ahead of the key, so the very first iteration has to report it and leave
    // the key unhandled.
    SysPostMessage(SYS_MSG_QUIT);
    SysHeadlessKeyDown('A');
    EXPECT_EQ(RunLoopIteration(), LOOP_QUIT);
}

TEST(MessageLoop, AQuitAskedForBetweenPassesStillEndsTheLoop) {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("quit-between-passes")));
    QuitGame();
    // The close may take several iterations, so the loop runs until it sees the quit; the bound
    // turns a quit that gets lost into a failure instead of a hang.
    int iterations = 0;
    while (RunLoopIteration() != LOOP_QUIT && iterations < 100) ++iterations;
    EXPECT_LT(iterations, 100) << "the loop never reached the close";
}

TEST(MessageLoop, GameMainReturnsNonZeroWhenNoWindowCanBeHad) {
    SysHeadlessFailWindow(true);
    EXPECT_NE(GameMain(), 0);
}

namespace {

// The back buffer as it stands, row by row.
std::vector<uint16_t> BackBufferPixels() {
    std::vector<uint16_t> pixels;
    SysSurface* back = SysBackBuffer();
    // Rows are fetched one by one, so the result is packed at width x height whatever the distance
    // between rows in memory, and can be compared directly with the screen's pixels.
    for (int y = 0; y < back->height; ++y)
        pixels.insert(pixels.end(), SysSurfaceRow(back, y), SysSurfaceRow(back, y) + back->width);
    return pixels;
}

std::vector<uint16_t> ScreenPixels() {
    const uint16_t* screen = SysHeadlessScreen();
    // Without a screen image the result is empty, which differs from any drawn frame, so a
    // comparison fails instead of reading through null.
    return screen ? std::vector<uint16_t>(screen, screen + 640 * 480) : std::vector<uint16_t>{};
}

} // namespace

TEST(Present, EveryPassDrawsItsFrameWhileTheScreenGetsTheNewestAtMostOncePerRefresh) {
    ASSERT_TRUE(harness::Boot(harness::DemoFolderWithOwnSave("present-paced")));
    SysHeadlessWatchScreen(true);
    harness::StepPasses(10); // through the loading frames to the title
    ASSERT_EQ(g_sceneId, SCENE_TITLE);
    harness::StepPasses(1, 100); // long enough after the last present to be shown
    // Start-up and loading have already presented some frames, so later counts are taken relative
    // to this one.
    const int first = SysHeadlessPresentCount();
    EXPECT_EQ(ScreenPixels(), BackBufferPixels());

    // 99 passes of 1 ms: the refresh of 1/60 s (17 whole ms) lets 5 of them through.
    g_sysRecord.enabled = true;
    std::vector<int> presentedAt;
    std::vector<uint16_t> shown = ScreenPixels();
    for (int ms = 1; ms < 100; ++ms) {
        // Cleared before each pass, so the blits checked below can come only from that pass.
        g_sysRecord.Clear();
        const int before = SysHeadlessPresentCount();
        ASSERT_EQ(harness::StepPasses(1, 1), 1);
        EXPECT_EQ(g_frameSeconds, 0.001f) << ms;
        EXPECT_FALSE(g_sysRecord.blits.empty()) << "pass " << ms << " drew nothing";
        if (SysHeadlessPresentCount() != before) {
            presentedAt.push_back(ms);
            // The expected picture changes only when a present was counted; a frame that was drawn
            // but held back must leave the screen as it was.
            shown = BackBufferPixels();
        }
        // The screen holds the frame of the last pass that was shown, never a mix.
        EXPECT_EQ(ScreenPixels(), shown) << ms;
    }
    g_sysRecord.enabled = false;
    // The wait restarts at each present: 16 ms is short of 16.67, 17 is enough, and the sixth
    // would fall at 102, after the last pass. Carrying the remainder over would give 50 instead of
    // 51 for the third.
    EXPECT_EQ(presentedAt, (std::vector<int>{17, 34, 51, 68, 85}));
    EXPECT_EQ(SysHeadlessPresentCount(), first + 5);
    SysHeadlessWatchScreen(false);
}

TEST(Present, TheNewestFrameIsShownBeforeAMessageBoxAndWhenTheWindowCloses) {
    ASSERT_TRUE(harness::Boot(harness::DemoFolderWithOwnSave("present-flush")));
    SysHeadlessWatchScreen(true);
    harness::StepPasses(10);
    harness::StepPasses(1, 100);
    const int first = SysHeadlessPresentCount();
    // Step 0 flushes through the message box, step 1 through the close. Each adds exactly one
    // present, so the count is first + step before the action and one more after it.
    for (int step = 0; step < 2; ++step) {
        // A frame finished 3 ms after the last present waits in the back buffer.
        harness::StepPasses(1, 3);
        ASSERT_EQ(SysHeadlessPresentCount(), first + step);
        // Copied before the action, because the back buffer may be drawn over while the window
        // closes.
        const std::vector<uint16_t> newest = BackBufferPixels();
        if (step == 0) {
            ShowErrorBox("test");
        } else {
            QuitGame();
            while (!harness::LoopEnded()) harness::StepPasses(1);
        }
        EXPECT_EQ(SysHeadlessPresentCount(), first + step + 1) << step;
        EXPECT_EQ(ScreenPixels(), newest) << step;
    }
    SysHeadlessClearMessageBoxes();
    SysHeadlessWatchScreen(false);
}

TEST(Present, AMessageBoxInThePassLeavesTheLastWholeFrameOnTheScreen) {
    // The placeholder data without its stage files: starting a stage reports the missing file in
    // the middle of a pass, over a back buffer that holds no whole frame.
    namespace fs = std::filesystem;
    const std::string folder = harness::TempFolder("present-box-in-pass");
    const std::string demo = harness::DemoDataFolder();
    for (const fs::directory_entry& entry : fs::directory_iterator(demo)) {
        // Everything is linked except the saves, which stay out of the shared demo folder's reach,
        // and the stages, which are replaced by an empty folder so that the stage file is missing.
        const std::string name = entry.path().filename().string();
        if (name != "SaveData" && name != "StageData")
            fs::create_directory_symlink(entry.path(), fs::path(folder) / name);
    }
    fs::create_directory(folder + "StageData");
    ASSERT_TRUE(harness::Boot(folder));
    SysHeadlessWatchScreen(true);
    SysHeadlessClearMessageBoxes();
    harness::StepPasses(10);
    harness::StepPasses(1, 100);
    // Taken before the waiting frame is drawn: that frame is lost when the next pass draws over
    // it, so the screen has to keep this older one.
    const int presents = SysHeadlessPresentCount();
    const std::vector<uint16_t> shown = ScreenPixels();
    harness::StepPasses(1, 1); // this frame waits; the next pass draws over it

    // The scene is changed first and its state set afterwards, so nothing the change resets can
    // undo these values. Only 2 ms pass after the last present, so no refresh is due and a present
    // could come only from the box.
    ChangeScene(SCENE_WORLD_MAP);
    g_mapState = MAP_START_STAGE;
    g_sceneTicks = 41; // the next pass starts stage 1
    g_stage = 1;
    harness::StepPasses(1, 1);
    ASSERT_EQ(SysHeadlessMessageBoxCount(), 1);
    EXPECT_EQ(SysHeadlessPresentCount(), presents);
    EXPECT_EQ(ScreenPixels(), shown);
    SysHeadlessClearMessageBoxes();
    SysHeadlessWatchScreen(false);
}

TEST(RandomRange, GeneratorGivesTheKnownSequenceForSeedOne) {
    SysSeedRandom(1);
    // These are the values the Windows C runtime's rand gives after srand(1); the scaled results
    // expected further down rest on them.
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) EXPECT_EQ(SysRandom(), value);
}

TEST(RandomRange, StaysInsideItsBoundsAndReachesEveryValue) {
    SysSeedRandom(12345);
    std::set<int> seen;
    // With 8 values each is expected about 250 times in 2000 draws, and the fixed seed makes the
    // outcome the same on every run.
    for (int i = 0; i < 2000; ++i) {
        const int r = RandomRange(0, 7);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 7);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 8u);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(RandomRange(5, 5), 5);
}

TEST(RandomRange, ScalesTheGeneratorIntoTheRange) {
    // 41, 18467, 6334, 26500, 19169 scaled by 8 / 32767.1 and truncated.
    SysSeedRandom(1);
    // For example 18467 * 8 / 32767.1 = 4.51 gives 4. The divisor lies just above the largest
    // draw, 32767, which therefore scales to 7.99998 and gives 7, never 8.
    const int expected[] = {0, 4, 1, 6, 4};
    for (int value : expected) EXPECT_EQ(RandomRange(0, 7), value);
    SysSeedRandom(1);
    // The lower bound is added before the truncation; truncating first would give 0 - 3 = -3.
    EXPECT_EQ(RandomRange(-3, 3), -2); // 41 * 7 / 32767.1 - 3 = -2.99, truncated toward zero
}

TEST(ProgramFolder, EndsInASeparatorAndPrefixesDataPaths) {
    const std::string folder = harness::TempFolder("folder");
    ASSERT_TRUE(harness::Boot(folder));
    EXPECT_EQ(std::string(GetProgramFolder()), folder);
    // The folder's own trailing separator joins the two parts, and the backslash inside the data
    // name is passed on unchanged.
    EXPECT_EQ(DataPath("Music\\map.mid"), folder + "Music\\map.mid");
}
