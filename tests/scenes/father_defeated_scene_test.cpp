// The father-defeated event: its phases in time, the sigh of the rising soul only in its phase, the
// wind once, the face flickering in and then steady, the fades, long and empty frames freezing it,
// and the way out to the father's waking with its sound.
#include "scenes/father_defeated_scene.h"

#include <cmath>
#include <vector>

#include "scene_fixture.h"
#include "scenes/story_scenes.h"

using namespace scene_fixture;

namespace {

class FatherDefeatedTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        ChangeToStoryScene(SCENE_FATHER_DEFEATED);
        g_sysRecord.Clear();
    }
    // One frame as the dispatcher runs it: the update, then the draw.
    static void Frame() {
        UpdateFatherDefeatedScene();
        DrawFatherDefeatedScene();
    }
    // Frames until the phase changes; the frames taken.
    static int FramesOfPhase(int limit = 2000) {
        const u32 phase = g_storyPage;
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (g_storyPage != phase || g_sceneId != SCENE_FATHER_DEFEATED) return i;
        }
        return -1;
    }
    static bool FaceDrawn() { return Blits(PIC_CHARSET_31, 424, 0, 496, 56) > 0; }
};

TEST_F(FatherDefeatedTest, ThePhasesFollowEachOtherInTime) {
    // 0.9375 ticks a frame: each phase ends on the first frame past its length.
    EXPECT_EQ(FramesOfPhase(), 45); // 42 ticks of fade-in
    EXPECT_EQ(g_storyPage, 1u);
    EXPECT_EQ(g_sceneTicks, 0);
    EXPECT_EQ(g_sceneTicks2, 20);
    EXPECT_EQ(FramesOfPhase(), 299); // 280 ticks of the rising soul
    EXPECT_EQ(Played(SND_RPG_20), 1);
    EXPECT_EQ(FramesOfPhase(), 321); // 300 ticks of flicker
    EXPECT_EQ(g_storyPage, 3u);
    EXPECT_EQ(g_sysRecord.music.empty(), false);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_EVENT));
    EXPECT_EQ(FramesOfPhase(), 641); // 600 ticks of the face
    EXPECT_EQ(g_storyPage, 4u);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_EVENT));
    const f64 faceClock = g_sceneTicks2;
    EXPECT_GT(faceClock, 600); // it runs on into the fade-out
    g_sysRecord.Clear();
    EXPECT_EQ(FramesOfPhase(), 77); // 72 ticks of fade-out, then out
    EXPECT_EQ(g_sceneId, u32(SCENE_FATHER_WAKES));
    EXPECT_EQ(Played(SND_PAGE_A), 1);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    EXPECT_EQ(g_storyPage, 0u);
    EXPECT_EQ(g_storySlide, 0);
    EXPECT_EQ(g_sceneTicks, 0);
    EXPECT_EQ(g_sceneTicks2, 0);
}

TEST_F(FatherDefeatedTest, TheSoulSighsOnlyWhileItRises) {
    std::vector<int> sighs; // the frame of each SND_DOWN
    int frame = 0, riseStart = 0, riseEnd = 0;
    while (g_sceneId == SCENE_FATHER_DEFEATED && frame < 3000) {
        const int before = Played(SND_DOWN);
        const u32 phase = g_storyPage;
        Frame();
        ++frame;
        if (Played(SND_DOWN) > before) {
            sighs.push_back(frame);
            EXPECT_EQ(phase, 1u);
        }
        if (phase == 0 && g_storyPage == 1) riseStart = frame;
        if (phase == 1 && g_storyPage == 2) riseEnd = frame;
    }
    // 40 ticks into the rise (u from 20), then every 60: frames 43, 108, 173, 238 of the phase.
    ASSERT_EQ(sighs.size(), 4u);
    EXPECT_EQ(sighs[0] - riseStart, 43);
    EXPECT_EQ(sighs[1] - sighs[0], 65);
    EXPECT_EQ(sighs[3] - sighs[2], 65);
    EXPECT_LT(sighs[3], riseEnd);
}

TEST_F(FatherDefeatedTest, TheFrameThatEndsTheRisePlaysOnlyItsEndSoundNotASigh) {
    // One frame of 0.9375 ticks on both timers: past 280 the rise ends with SND_RPG_20 alone, even
    // when the sigh's timer passes 60 in the same frame.
    const struct {
        f64 t, u;
        bool ends;
    } cases[] = {{280, 60, true}, {279.5, 59.5, true}, {279, 60, false}, {279.0625, 61, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " u " << c.u);
        g_storyPage = 1;
        g_sceneTicks = c.t;
        g_sceneTicks2 = c.u;
        g_sysRecord.Clear();
        Frame();
        EXPECT_EQ(g_storyPage, c.ends ? 2u : 1u);
        EXPECT_EQ(Played(SND_RPG_20), c.ends ? 1 : 0);
        EXPECT_EQ(Played(SND_DOWN), c.ends ? 0 : 1);
        EXPECT_EQ(g_sceneTicks2, 0);
    }
}

TEST_F(FatherDefeatedTest, TheSoulRisesSwayingAndFlickers) {
    g_storyPage = 1;
    g_sceneTicks = 72; // y at 448, wholly on the screen; 72 mod 30 = 12, the third frame
    g_sysRecord.Clear();
    DrawFatherDefeatedScene();
    EXPECT_TRUE(
        BlitAt(PIC_SPRITES_1, 199, 448, 217, 480, i32(311 + 80 * std::sin((72 - 280) * 0.0523)), 448));
    g_sceneTicks = 57.5; // odd whole ticks: not shown
    g_sysRecord.Clear();
    DrawFatherDefeatedScene();
    EXPECT_EQ(Blits(PIC_SPRITES_1), 0);
}

TEST_F(FatherDefeatedTest, TheWindBlowsOnceAndTheFaceFlickersInThenStaysSteady) {
    FramesOfPhase();
    FramesOfPhase();
    ASSERT_EQ(g_storyPage, 2u);
    g_sysRecord.Clear();
    int frame = 0, windFrame = 0, faceFrames = 0, summonFrames = 0;
    while (g_storyPage == 2) {
        const int winds = Played(SND_WIND1);
        const size_t blits = g_sysRecord.blits.size();
        Frame();
        ++frame;
        if (Played(SND_WIND1) > winds) windFrame = frame;
        bool face = false, summon = false;
        for (size_t i = blits; i < g_sysRecord.blits.size(); ++i) {
            face |= g_sysRecord.blits[i].src == g_pictures[PIC_CHARSET_31].surface;
            summon |= g_sysRecord.blits[i].src == g_pictures[PIC_CHARSET_30].surface;
        }
        faceFrames += face;
        summonFrames += summon;
        if (windFrame == 0) {
            EXPECT_FALSE(face) << frame;
        }
    }
    EXPECT_EQ(Played(SND_WIND1), 1);
    EXPECT_EQ(windFrame, 171); // the first frame at or past tick 160
    EXPECT_EQ(summonFrames, 170);
    // From tick 160 to 300 only on even whole ticks: about half of the 150 frames.
    EXPECT_GT(faceFrames, 60);
    EXPECT_LT(faceFrames, 90);
    // In phase 3 the face shows every frame, moving with the second timer.
    for (int i = 0; i < 40; ++i) {
        g_sysRecord.Clear();
        Frame();
        EXPECT_TRUE(FaceDrawn());
    }
    EXPECT_EQ(Played(SND_WIND1), 0);
}

TEST_F(FatherDefeatedTest, TheFaceMovesWithTheSecondTimer) {
    g_storyPage = 3;
    const struct {
        f64 u;
        i32 bodyTop, bodyY, eyeLeft;
    } cases[] = {
        {0, 0, 152, 360}, {9, 160, 152, 360}, {18.5, 304, 136, 392}, {29, 160, 152, 424}, {38, 0, 152, 456}};
    for (const auto& c : cases) {
        g_sceneTicks2 = c.u;
        g_sysRecord.Clear();
        DrawFatherDefeatedScene();
        EXPECT_EQ(Blits(PIC_CHARSET_31), 4) << c.u;
        // After the 300 background cells and their 6 specks.
        ASSERT_GT(g_sysRecord.blits.size(), 306u);
        EXPECT_EQ(g_sysRecord.blits[306].rect.top, c.bodyTop) << c.u;
        EXPECT_EQ(g_sysRecord.blits[306].x, 140);
        EXPECT_EQ(g_sysRecord.blits[306].y, c.bodyY);
        EXPECT_TRUE(BlitAt(PIC_CHARSET_31, 424, 0, 496, 56, 284, 212));
        EXPECT_TRUE(BlitAt(PIC_CHARSET_31, c.eyeLeft, 292, c.eyeLeft + 24, 324, 308, 228)) << c.u;
        EXPECT_TRUE(BlitAt(PIC_CHARSET_31, 352, 0, 424, 56, 284, 212));
    }
}

TEST_F(FatherDefeatedTest, TheBackgroundAndTheFades) {
    g_sceneTicks = 0;
    DrawFatherDefeatedScene();
    EXPECT_EQ(Blits(PIC_PANORAMA_1, 224, 0, 256, 32), 300);
    EXPECT_TRUE(BlitAt(PIC_PANORAMA_1, 448, 128, 464, 144, 160, 64));
    EXPECT_TRUE(BlitAt(PIC_PANORAMA_1, 480, 192, 496, 208, 64, 384));
    EXPECT_EQ(Blits(PIC_MASK, 224, 0, 256, 32), 300); // fully dark at the start
    const struct {
        u32 phase;
        f64 t;
        i32 cell;
    } cases[] = {{0, 5.2, 7}, {0, 5.25, 6}, {0, 36.7, 1}, {0, 36.75, 0},
                 {4, 0, 0},   {4, 10.5, 2}, {4, 40, 7},   {4, 72, 7}};
    for (const auto& c : cases) {
        g_storyPage = c.phase;
        g_sceneTicks = c.t;
        g_sysRecord.Clear();
        DrawFatherDefeatedScene();
        EXPECT_EQ(Blits(PIC_MASK, 32 * c.cell, 0, 32 * c.cell + 32, 32), 300) << c.phase << " " << c.t;
    }
    g_storyPage = 3;
    g_sysRecord.Clear();
    DrawFatherDefeatedScene();
    EXPECT_EQ(Blits(PIC_MASK), 0);
}

TEST_F(FatherDefeatedTest, LongAndEmptyFramesFreezeItAndItsSoundsPlayOnce) {
    for (const f32 dt : {0.25f, 0.0f}) {
        SCOPED_TRACE(dt);
        // Each one-shot moment, held by frames that move no timer.
        const struct {
            u32 phase;
            f64 t, u;
            SoundId sound;
        } moments[] = {{1, 100, 61, SND_DOWN},
                       {1, 280.5, 10, SND_RPG_20},
                       {2, 160, 0, SND_WIND1},
                       {4, 72.5, 50, SND_PAGE_A}};
        for (const auto& m : moments) {
            g_sceneId = SCENE_FATHER_DEFEATED;
            g_storyPage = m.phase;
            g_sceneTicks = m.t;
            g_sceneTicks2 = m.u;
            g_frameSeconds = dt;
            g_sysRecord.Clear();
            for (int i = 0; i < 20; ++i) Frame();
            EXPECT_EQ(Played(m.sound), 1) << m.phase;
        }
        // Nothing moves in between.
        g_sceneId = SCENE_FATHER_DEFEATED;
        g_storyPage = 3;
        g_sceneTicks = 100;
        g_sceneTicks2 = 7;
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(g_sceneTicks, 100);
        EXPECT_EQ(g_sceneTicks2, 7);
        EXPECT_EQ(g_storyPage, 3u);
    }
}

} // namespace
