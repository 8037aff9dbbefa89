// Screen shake: the triangle pattern, its end and its restart.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app_shell.h"
#include "world/screen_shake.h"

namespace {

void ExpectAtRest() {
    EXPECT_EQ(g_shakeAmplitude, 0);
    EXPECT_EQ(g_shakeDuration, 0);
    EXPECT_EQ(g_shakePhase, 0.0);
    EXPECT_EQ(g_shakeOffsetY, 0);
}

struct ShakeCase {
    const char* name;
    i32 amplitude, duration;
    f32 frameSeconds;
    std::vector<i32> offsets; // after each update; the last update ends the shake
};

// The pattern by step: 0, A, 2A, 3A, 2A, A, 0, -A, -2A, -3A, -2A, -A. Past its duration the shake
// ends only on steps 10, 11, 0, 1 or 2. The phase grows by 100 x the frame time in double: at
// (float)0.01 s that is 0.99999998 a pass, so pass n lands on step n - 1.
TEST(ScreenShake, FollowsTheTrianglePatternAndEndsOnlyNearRest) {
    const ShakeCase cases[] = {
        {"2 px for 0.30 s at 10 ms: runs on through steps 6 to 9 and ends on step 10 (pass 35)",
         2,
         30,
         0.01f,
         {0, 2, 4, 6, 4, 2, 0, -2, -4, -6, -4, -2, // steps 0 .. 11
          0, 2, 4, 6, 4, 2, 0, -2, -4, -6, -4, -2, // 12 .. 23
          0, 2, 4, 6, 4, 2, 0, -2, -4, -6, 0}},    // 24 .. 34
        {"1/64 s skips steps: phases 1.56, 3.13, 4.69, 6.25 (past 5 but step 6), 7.81, 9.38, 10.94 (step 10)",
         1,
         5,
         1.0f / 64,
         {1, 3, 2, 0, -1, -3, 0}},
        {"ends on step 0 just past its duration (phase 12.5)", 3, 12, 1.0f / 64, {3, 9, 6, 0, -3, -9, -6, 0}},
    };
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartScreenShake(c.amplitude, c.duration);
        g_frameSeconds = c.frameSeconds;
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            UpdateScreenShake();
            EXPECT_EQ(g_shakeOffsetY, c.offsets[i]) << "update " << i + 1;
            EXPECT_EQ(g_shakeOffsetX, 0);
            if (i + 1 < c.offsets.size()) {
                EXPECT_EQ(g_shakeAmplitude, c.amplitude) << "update " << i + 1;
            }
        }
        ExpectAtRest();
        UpdateScreenShake();
        ExpectAtRest();
    }
}

TEST(ScreenShake, ANewShakeRestartsThePattern) {
    g_frameSeconds = 1.0f / 64; // 1.5625 steps a pass
    StartScreenShake(2, 30);
    for (int i = 0; i < 2; ++i) UpdateScreenShake();
    ASSERT_EQ(g_shakeOffsetY, 6); // phase 3.125
    StartScreenShake(3, 10);
    EXPECT_EQ(g_shakeAmplitude, 3);
    EXPECT_EQ(g_shakeDuration, 10);
    EXPECT_EQ(g_shakePhase, 0.0);
    EXPECT_EQ(g_shakeOffsetY, 0);
    UpdateScreenShake();
    EXPECT_EQ(g_shakeOffsetY, 3); // phase 1.5625
    UpdateScreenShake();
    EXPECT_EQ(g_shakeOffsetY, 9); // phase 3.125
}

// The phase step is 100 x the frame time computed in double. A float product would rest a steady
// 60 ms frame on multiples of 6 (offset 0 for ever) and give the first 10 ms pass offset A.
TEST(ScreenShake, ThePhaseStepIsTheFrameTimeInDouble) {
    const ShakeCase cases[] = {
        {"10 ms: the first pass stays on step 0", 2, 3, 0.01f, {0, 2, 4, 6, 4, 2, 0, -2, -4, -6, 0}},
        {"16 ms: phases 1.6, 3.2, 4.8, ...", 2, 30, 0.016f, {2,  6,  4,  0, -4, -6, -2, 0, 4,  4,  2,
                                                             -2, -4, -4, 0, 2,  6,  4,  0, -4, -6, 0}},
        {"60 ms: phases 5.9999999, 11.9999998, ... shake", 2, 30, 0.06f, {2, -2, 2, -2, 2, 0}},
    };
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartScreenShake(c.amplitude, c.duration);
        g_frameSeconds = c.frameSeconds;
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            UpdateScreenShake();
            EXPECT_EQ(g_shakeOffsetY, c.offsets[i]) << "update " << i + 1;
        }
        ExpectAtRest();
    }
}

TEST(ScreenShake, AnAmplitudeOfZeroOrLessShakesNothing) {
    for (i32 amplitude : {0, -2}) {
        SCOPED_TRACE(amplitude);
        g_frameSeconds = 0.01f;
        StartScreenShake(amplitude, 30);
        for (int i = 0; i < 5; ++i) {
            UpdateScreenShake();
            EXPECT_EQ(g_shakeOffsetY, 0);
            EXPECT_EQ(g_shakePhase, 0.0);
        }
    }
}

} // namespace
