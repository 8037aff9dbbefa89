// The ending at 1/64 s a frame (0.9375 ticks): its script, the dark start and the opening band,
// the first slide's wait and its page sound, the music kept playing, and the way into the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_fixture.h"
#include "scenes/ending_pictures.h"
#include "scenes/ending_scene.h"
#include "scenes/story_scenes.h"
#include "scenes/world_map_scene.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"

namespace {

class Ending : public scene_fixture::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        ChangeToStoryScene(SCENE_ENDING);
        g_backdropKind = 25;
        g_overlayKind = 8;
        g_sysRecord.Clear();
    }
    // Frames, pressing confirm in each, while the scene clock stays at or below `ticks`.
    static void PressEveryFrameUntil(f64 ticks) {
        for (int i = 0; i < 100000 && g_sceneTicks2 + 0.9375 <= ticks; ++i)
            Press(BUTTON_CONFIRM, UpdateEndingScene);
    }
    static int DarkCells() { return Blits(PIC_MASK, 224, 0, 256, 32); }
    static void DrawAt(f64 t) {
        g_sceneTicks2 = t;
        g_sysRecord.Clear();
        DrawEndingScene();
    }
};

TEST(EndingScript, TwentyFourStepsWithTheirScreensAndLines) {
    ASSERT_EQ(g_endingScript.stepCount, 24);
    EXPECT_EQ(g_endingScript.frameCount, 7);
    EXPECT_EQ(g_endingScript.pictureCount, 21);
    // Slides (target) and text screens (line count) by step.
    const int LINES[24] = {0, 3, 3, 0, 4, 0, 5, 5, 3, 0, 3, 4, 0, 2, 0, 2, 4, 4, 4, 4, 0, 4, 4, 0};
    const int TARGETS[24] = {-640,  0, 0,     -1280, 0, -1920, 0, 0, 0,     -2560, 0, 0,
                             -3200, 0, -3840, 0,     0, 0,     0, 0, -4480, 0,     0, -5120};
    for (int i = 0; i < 24; ++i) {
        const StoryStep& s = g_endingScript.steps[i];
        if (LINES[i] == 0) {
            EXPECT_EQ(s.kind, STORY_SLIDE) << i;
            EXPECT_EQ(s.target, TARGETS[i]) << i;
            continue;
        }
        ASSERT_EQ(s.kind, STORY_WAIT) << i;
        ASSERT_NE(s.screen, nullptr) << i;
        EXPECT_EQ(s.screen->lineCount, LINES[i]) << i;
        for (int l = 0; l < s.screen->lineCount; ++l) EXPECT_EQ(s.screen->lines[l].y, 340 + 20 * l) << i;
    }
    EXPECT_EQ(std::string(g_endingScript.steps[1].screen->lines[0].text), "こうして、「恐怖の心」は");
    EXPECT_STREQ(g_endingScript.steps[13].screen->lines[0].text, "しかし、ミルダンは");
    EXPECT_STREQ(g_endingScript.steps[13].screen->lines[1].text, "その話を断りました。");
    EXPECT_STREQ(g_endingScript.steps[22].screen->lines[2].text, "ミルダンの冒険は");
    EXPECT_STREQ(g_endingScript.steps[22].screen->lines[3].text, "まだ続きます……。");
    // The picture table, first and last rows and the second of each pair.
    EXPECT_EQ(g_endingPictures[0].x, 818);
    EXPECT_EQ(g_endingPictures[1].sheet, PIC_EVENT);
    EXPECT_EQ(g_endingPictures[1].left, 256);
    EXPECT_EQ(g_endingPictures[10].x, 2060 + 280);
    EXPECT_EQ(g_endingPictures[16].x, 4260);
    EXPECT_EQ(g_endingPictures[20].x, 4900);
    EXPECT_EQ(g_endingPictures[20].y, 180);
}

TEST_F(Ending, ConfirmIsIgnoredBefore700TicksAndThePageSoundPlaysOnceWhenTheWaitEnds) {
    PressEveryFrameUntil(700);
    EXPECT_EQ(g_storyPage, 0u);
    EXPECT_EQ(g_storySlide, 0);
    EXPECT_EQ(Played(SND_PAGE_A), 0);
    // The first frame past 700: the sound and the first bit of the slide.
    RunFrames(1, UpdateEndingScene);
    EXPECT_GT(g_sceneTicks2, 700);
    EXPECT_EQ(Played(SND_PAGE_A), 1);
    EXPECT_DOUBLE_EQ(g_storySlide, -1200.0 / 64);
    // Frames of 0 ms leave the strip where it is and play nothing more, nor does a press.
    g_storySlide = 0;
    g_frameSeconds = 0;
    RunFrames(5, UpdateEndingScene);
    Press(BUTTON_CONFIRM, UpdateEndingScene);
    EXPECT_EQ(Played(SND_PAGE_A), 1);
    g_frameSeconds = 1.0f / 64;
    RunFrames(40, UpdateEndingScene);
    EXPECT_EQ(g_storyPage, 1u);
    EXPECT_EQ(g_storySlide, -640);
    EXPECT_EQ(Played(SND_PAGE_A), 1);
    // Now the text screen waits for its press.
    Press(BUTTON_CONFIRM, UpdateEndingScene);
    EXPECT_EQ(g_storyPage, 2u);
    EXPECT_EQ(Played(SND_PAGE_A), 2);
}

TEST_F(Ending, TheEndingMusicStartsAfter150TicksAndIsStartedAgainIfStopped) {
    RunFrames(160, UpdateEndingScene);
    EXPECT_EQ(g_sceneTicks2, 150);
    EXPECT_NE(g_currentMusic, u32(MUSIC_ENDING1)); // tick 150.0 exactly: not yet
    RunFrames(1, UpdateEndingScene);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_ENDING1));
    PlayMusic(MUSIC_NONE);
    RunFrames(1, UpdateEndingScene);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_ENDING1));
    // Also while a text screen waits.
    RunUntilTicks(1000, UpdateEndingScene);
    ASSERT_EQ(g_storyPage, 1u);
    PlayMusic(MUSIC_NONE);
    RunFrames(1, UpdateEndingScene);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_ENDING1));
}

TEST_F(Ending, DarkUntil575ThenTheBandOpensFromItsMiddleLine) {
    DrawAt(575);
    EXPECT_EQ(DarkCells(), 300);
    EXPECT_EQ(Blits(PIC_MAP_2), 0);
    EXPECT_EQ(g_sysRecord.blits.size(), 300u);
    // At 590 the band is parted by (40 - 25) x 3.25 = 48 px: rows 2..5 up, 6..9 down.
    DrawAt(590);
    EXPECT_EQ(Blits(PIC_MAP_2, 416, 288, 448, 320), 20); // the story background's row 2
    EXPECT_EQ(DarkCells(), 140 + 160);
    for (int c : {0, 19}) {
        EXPECT_TRUE(BlitAt(PIC_MASK, 224, 0, 256, 32, 32 * c, 64 - 48)) << c;
        EXPECT_TRUE(BlitAt(PIC_MASK, 224, 0, 256, 32, 32 * c, 160 - 48)) << c;
        EXPECT_TRUE(BlitAt(PIC_MASK, 224, 0, 256, 32, 32 * c, 192 + 48)) << c;
        EXPECT_TRUE(BlitAt(PIC_MASK, 224, 0, 256, 32, 32 * c, 288 + 48)) << c;
    }
    // Just after 575 the band has barely opened: (40 - 38.5) x 3.25 = 4.875, so 4 px.
    DrawAt(576.5);
    EXPECT_TRUE(BlitAt(PIC_MASK, 224, 0, 256, 32, 0, 160 - 4));
    EXPECT_TRUE(BlitAt(PIC_MASK, 224, 0, 256, 32, 0, 192 + 4));
    // From 615 the band is gone: only the background's own dark rows.
    DrawAt(615);
    EXPECT_EQ(DarkCells(), 140);
    EXPECT_EQ(Blits(PIC_MAP_2, 416, 288, 448, 320), 20);
}

TEST_F(Ending, TheLastSlideLeadsIntoTheCreditsWithoutBackdropOrOverlay) {
    int presses = 0;
    for (int i = 0; i < 100000 && g_sceneId == SCENE_ENDING; ++i) {
        const bool waiting = g_storyPage < 24 && g_endingScript.steps[g_storyPage].kind == STORY_WAIT;
        if (waiting) {
            // The text of the screen under its frame, and the prompt after 18 ticks.
            g_sysRecord.Clear();
            DrawEndingScene();
            const StoryScreen* screen = g_endingScript.steps[g_storyPage].screen;
            EXPECT_NE(Text(screen->lines[0].text), nullptr) << g_storyPage;
            ++presses;
            Press(BUTTON_CONFIRM, UpdateEndingScene);
        } else {
            RunFrames(1, UpdateEndingScene);
        }
    }
    EXPECT_EQ(presses, 16);
    EXPECT_EQ(g_sceneId, u32(SCENE_CREDITS));
    EXPECT_EQ(g_backdropKind, 0u);
    EXPECT_EQ(g_overlayKind, 0u);
    EXPECT_EQ(g_storyPage, 0u);
    EXPECT_EQ(g_storySlide, 0);
    EXPECT_EQ(g_sceneTicks, 0);
    EXPECT_EQ(g_sceneTicks2, 0);
    EXPECT_EQ(g_mapState, u32(MAP_ENTER));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
}

} // namespace
