// The present pacer on a fake clock in microseconds: every pass draws its frame, at most one frame
// per display refresh reaches the screen, and the frame shown is always the newest whole one.
#include <gtest/gtest.h>

#include <vector>

#include "sys/present_pacer.h"

namespace {

constexpr uint64_t CLOCK_RATE = 1000000; // microseconds
constexpr uint64_t REFRESH_60 = 16667;   // 1 / 60 s, rounded up

// A backend as the real one uses the pacer: every pass draws its frame number into the back
// buffer, and a present shows the back buffer as it stands.
struct FakeScreen {
    SysPresentPacer pacer;
    int backBuffer = -1; // the frame in the back buffer
    int shown = -1;      // the frame on the screen
    int passes = 0;
    std::vector<uint64_t> presentTimes;
    std::vector<int> shownFrames;

    explicit FakeScreen(int refreshHz) { pacer.SetRate(CLOCK_RATE, refreshHz); }
    void Show(uint64_t now) {
        shown = backBuffer;
        presentTimes.push_back(now);
        shownFrames.push_back(shown);
    }
    void Pass(uint64_t now) {
        pacer.FrameBegun();
        backBuffer = passes++;
        if (pacer.FrameDone(now)) Show(now);
    }
    void Flush(uint64_t now) {
        if (pacer.Flush(now)) Show(now);
    }
};

TEST(PresentPacer, ShowsAtMostOneFramePerRefreshWhileEveryPassDrawsItsOwn) {
    struct Case {
        const char* name;
        std::vector<uint64_t> passTimes;
        std::vector<uint64_t> presentTimes; // worked out from a refresh of 16667 us
    } cases[] = {
        // Due again 16667 us after each present: the first pass at or after that is shown.
        {"a pass every 1 ms", {}, {0, 17000, 34000, 51000, 68000, 85000}},
        {"a pass every 250 us", {}, {0, 16750, 33500}},
        // Passes slower than the refresh: every one of them is shown.
        {"a pass every 20 ms",
         {0, 20000, 40000, 60000, 80000, 100000},
         {0, 20000, 40000, 60000, 80000, 100000}},
        {"a long pass among short ones", {0, 1000, 2000, 30000, 31000, 47000, 48000}, {0, 30000, 47000}},
    };
    for (uint64_t t = 0; t < 100000; t += 1000) cases[0].passTimes.push_back(t);
    for (uint64_t t = 0; t < 50000; t += 250) cases[1].passTimes.push_back(t);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScreen screen(60);
        std::vector<int> expectedFrames;
        for (size_t i = 0; i < c.passTimes.size(); ++i) {
            screen.Pass(c.passTimes[i]);
            for (uint64_t p : c.presentTimes)
                if (p == c.passTimes[i]) expectedFrames.push_back(int(i));
        }
        EXPECT_EQ(screen.passes, int(c.passTimes.size()));
        EXPECT_EQ(screen.presentTimes, c.presentTimes);
        // Each present shows the frame of the pass that has just finished, not an older one.
        EXPECT_EQ(screen.shownFrames, expectedFrames);
        for (size_t i = 1; i < screen.presentTimes.size(); ++i)
            EXPECT_GE(screen.presentTimes[i] - screen.presentTimes[i - 1], REFRESH_60);
    }
}

TEST(PresentPacer, AFlushShowsTheWaitingFrameOnceAndNeverOneAPassHasDrawnOver) {
    {
        SCOPED_TRACE("a frame finished too soon after the last present is shown by the flush");
        FakeScreen screen(60);
        screen.Pass(0);
        screen.Pass(5000);
        EXPECT_EQ(screen.shown, 0);
        screen.Flush(6000);
        EXPECT_EQ(screen.shown, 1);
        screen.Flush(7000); // nothing new since
        EXPECT_EQ(screen.presentTimes, (std::vector<uint64_t>{0, 6000}));
        // The flush counts as a present: the next frame waits a whole refresh after it.
        screen.Pass(6000 + REFRESH_60 - 1);
        screen.Pass(6000 + REFRESH_60);
        EXPECT_EQ(screen.presentTimes, (std::vector<uint64_t>{0, 6000, 6000 + REFRESH_60}));
        EXPECT_EQ(screen.shown, 3);
    }
    {
        SCOPED_TRACE("a message box in the middle of a pass keeps the last whole frame shown");
        FakeScreen screen(60);
        screen.Pass(0);
        screen.Pass(5000);         // frame 1 waits
        screen.pacer.FrameBegun(); // frame 2 is being drawn over it
        screen.backBuffer = 2;
        screen.Flush(6000);
        EXPECT_EQ(screen.shown, 0);
        EXPECT_EQ(screen.presentTimes, (std::vector<uint64_t>{0}));
    }
    {
        SCOPED_TRACE("nothing drawn yet, or the newest frame already shown");
        FakeScreen screen(60);
        screen.Flush(0);
        EXPECT_TRUE(screen.presentTimes.empty());
        screen.Pass(1000);
        screen.Flush(2000);
        EXPECT_EQ(screen.presentTimes, (std::vector<uint64_t>{1000}));
    }
}

TEST(PresentPacer, PacesByTheDisplaysRefreshRateAndSixtyHertzWhereNoneIsKnown) {
    struct Case {
        int refreshHz;
        uint64_t interval; // 1 s / rate, rounded up so no two presents come closer
    } cases[] = {{60, 16667}, {0, 16667}, {75, 13334}, {144, 6945}};
    for (const Case& c : cases) {
        FakeScreen screen(c.refreshHz);
        EXPECT_EQ(screen.pacer.interval, c.interval) << c.refreshHz << " Hz";
        screen.Pass(0);
        screen.Pass(c.interval - 1);
        screen.Pass(c.interval);
        EXPECT_EQ(screen.presentTimes, (std::vector<uint64_t>{0, c.interval})) << c.refreshHz << " Hz";
    }
}

} // namespace
