// The shell: frame time, the message loop, and the random range.
#include <gtest/gtest.h>

#include <set>

#include "flow/frame_dispatch.h"
#include "flow/game_lifecycle.h"
#include "platform/app_shell.h"
#include "support/harness.h"
#include "sys/headless.h"
#include "sys/random.h"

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
        EXPECT_EQ(g_lastTick, c.now);
    }
}

TEST(FrameTime, FirstPassMeasuresFromTheEndOfStartUp) {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("first-pass"), 5000));
    EXPECT_EQ(g_lastTick, 5000u);
    harness::StepPasses(1, 40);
    EXPECT_EQ(g_frameSeconds, 0.04f);
}

TEST(MessageLoop, HandlesOneMessagePerIterationAndPassesOnlyWhenTheQueueIsEmpty) {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("loop")));
    SysHeadlessKeyDown('A');
    SysHeadlessKeyDown('B');
    EXPECT_EQ(RunLoopIteration(), LOOP_MESSAGE);
    EXPECT_EQ(RunLoopIteration(), LOOP_MESSAGE);
    EXPECT_EQ(RunLoopIteration(), LOOP_PASS);
}

TEST(MessageLoop, QuitEndsTheLoopWithFurtherMessagesQueued) {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("quit")));
    SysPostMessage(SYS_MSG_QUIT);
    SysHeadlessKeyDown('A');
    EXPECT_EQ(RunLoopIteration(), LOOP_QUIT);
}

TEST(MessageLoop, AQuitAskedForBetweenPassesStillEndsTheLoop) {
    ASSERT_TRUE(harness::Boot(harness::TempFolder("quit-between-passes")));
    QuitGame();
    int iterations = 0;
    while (RunLoopIteration() != LOOP_QUIT && iterations < 100) ++iterations;
    EXPECT_LT(iterations, 100) << "the loop never reached the close";
}

TEST(MessageLoop, GameMainReturnsNonZeroWhenNoWindowCanBeHad) {
    SysHeadlessFailWindow(true);
    EXPECT_NE(GameMain(), 0);
}

TEST(RandomRange, GeneratorGivesTheKnownSequenceForSeedOne) {
    SysSeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) EXPECT_EQ(SysRandom(), value);
}

TEST(RandomRange, StaysInsideItsBoundsAndReachesEveryValue) {
    SysSeedRandom(12345);
    std::set<int> seen;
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
    const int expected[] = {0, 4, 1, 6, 4};
    for (int value : expected) EXPECT_EQ(RandomRange(0, 7), value);
    SysSeedRandom(1);
    EXPECT_EQ(RandomRange(-3, 3), -2); // 41 * 7 / 32767.1 - 3 = -2.99, truncated toward zero
}

TEST(ProgramFolder, EndsInASeparatorAndPrefixesDataPaths) {
    const std::string folder = harness::TempFolder("folder");
    ASSERT_TRUE(harness::Boot(folder));
    EXPECT_EQ(std::string(GetProgramFolder()), folder);
    EXPECT_EQ(DataPath("Music\\map.mid"), folder + "Music\\map.mid");
}
