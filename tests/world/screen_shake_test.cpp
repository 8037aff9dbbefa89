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

// At 0.01 s the phase advances one pattern step per update: 0, A, 2A, 3A, 2A, A, 0, -A, -2A, -3A,
// -2A, -A. Past its duration the shake ends only on steps 10, 11, 0, 1 or 2.
TEST(ScreenShake, FollowsTheTrianglePatternAndEndsOnlyNearRest) {
    const ShakeCase cases[] = {
        {"2 px for 0.30 s: runs on through steps 7 to 9 and ends on step 10 (phase 34)",
         2,
         30,
         0.01f,
         {2, 4, 6, 4, 2, 0, -2, -4, -6, -4, -2, 0, // phases 1 .. 12
          2, 4, 6, 4, 2, 0, -2, -4, -6, -4, -2, 0, // 13 .. 24
          2, 4, 6, 4, 2, 0, -2, -4, -6, 0}},       // 25 .. 34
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
    g_frameSeconds = 0.01f;
    StartScreenShake(2, 30);
    for (int i = 0; i < 3; ++i) UpdateScreenShake();
    ASSERT_EQ(g_shakeOffsetY, 6);
    StartScreenShake(3, 10);
    EXPECT_EQ(g_shakeAmplitude, 3);
    EXPECT_EQ(g_shakeDuration, 10);
    EXPECT_EQ(g_shakePhase, 0.0);
    EXPECT_EQ(g_shakeOffsetY, 0);
    UpdateScreenShake();
    EXPECT_EQ(g_shakeOffsetY, 3);
    UpdateScreenShake();
    EXPECT_EQ(g_shakeOffsetY, 6);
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
