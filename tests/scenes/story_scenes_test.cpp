// The story scenes: their scripts, the strip, the text screens and prompt, and where they lead.
#include <gtest/gtest.h>

#include <string>

#include "flow/stage_session.h"
#include "scene_fixture.h"
#include "scenes/story_scenes.h"
#include "scenes/world_map_scene.h"

namespace {

// Walks a story scene by calling its update directly, with g_storyPage as the index of the running
// step. A STORY_SLIDE step ends by itself once the strip is on its target, a STORY_WAIT step only
// on a confirm press, so the tests alternate SlideToNextScreen with Press.
class Story : public scene_fixture::SceneTest {
  protected:
    void Enter(u32 scene) {
        ChangeToStoryScene(scene);
        // Cleared after the change of scene, so that Played and Blits count only what the test
        // itself causes.
        g_sysRecord.Clear();
    }
    // Runs frames with no key until the running step is a text screen (or the scene is left).
    template <typename Update> static void SlideToNextScreen(const StoryScript& script, Update update) {
        ClearButtons();
        // The bound ends the walk when neither a text screen nor a change of scene comes.
        for (int i = 0; i < 10000; ++i) {
            // Tested before the update, so a call made on a text screen returns at once without
            // running a frame; press confirm first to get on to the next one. The index is checked
            // against stepCount before steps is read with it.
            if (g_storyPage < u32(script.stepCount) && script.steps[g_storyPage].kind == STORY_WAIT) return;
            const u32 scene = g_sceneId;
            update();
            if (g_sceneId != scene) return;
        }
    }
    // The line counts of a script's text screens, in order.
    static std::vector<int> LineCounts(const StoryScript& script) {
        // One entry for each STORY_WAIT step, slides left out, so entry 1 belongs to the second
        // text screen and not to step 1.
        std::vector<int> counts;
        for (int i = 0; i < script.stepCount; ++i)
            if (script.steps[i].kind == STORY_WAIT) counts.push_back(script.steps[i].screen->lineCount);
        return counts;
    }
    // The step has to be a text screen and the line below its lineCount; neither is checked here.
    static std::string Line(const StoryScript& script, int step, int line) {
        return script.steps[step].screen->lines[line].text;
    }
};

// Reads only the script tables, so it needs no booted game and no fixture.
TEST(StoryScripts, TheScriptsHaveTheirStepsScreensAndLines) {
    EXPECT_EQ(g_openingScript.stepCount, 13);
    EXPECT_EQ(g_openingScript.frameCount, 6);
    EXPECT_EQ(g_openingScript.pictureCount, 23);
    // Slides sit on the even steps 0 to 12 and text screens on the odd ones between. Each slide
    // goes one screen width further left: k = 0 ends at -640, k = 6 at -4480.
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(g_openingScript.steps[2 * k].kind, STORY_SLIDE) << k;
        EXPECT_EQ(g_openingScript.steps[2 * k].target, -640 * (k + 1)) << k;
    }
    const std::vector<int> opening = {3, 4, 4, 3, 3, 5};
    std::vector<int> counts;
    for (int k = 0; k < 6; ++k) counts.push_back(g_openingScript.steps[2 * k + 1].screen->lineCount);
    EXPECT_EQ(counts, opening);
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ(std::string(g_openingScript.steps[1].screen->lines[0].text).rfind("ここはヌボ帝国……", 0), 0u);
    EXPECT_STREQ(g_openingScript.steps[11].screen->lines[3].text, "ヌボ城を目指して");
    EXPECT_STREQ(g_openingScript.steps[11].screen->lines[4].text, "旅立つのでした……。");
    EXPECT_EQ(g_openingScript.steps[11].screen->lines[4].y, 420);

    EXPECT_EQ(g_fatherWakesScript.stepCount, 8);
    // Steps 5 and 6 are two text screens with no slide between them, the case that the prompt test
    // below relies on.
    EXPECT_EQ(g_fatherWakesScript.steps[5].kind, STORY_WAIT);
    EXPECT_EQ(g_fatherWakesScript.steps[6].kind, STORY_WAIT);
    EXPECT_EQ(g_fatherWakesScript.steps[7].target, -2560);
    const StoryScreen& first = *g_fatherWakesScript.steps[1].screen;
    ASSERT_EQ(first.lineCount, 3);
    EXPECT_EQ(first.lines[0].y, 340);
    EXPECT_EQ(first.lines[1].y, 360);
    EXPECT_EQ(first.lines[2].y, 400);
    EXPECT_STREQ(first.lines[2].text, "しばらくして、ヌボパパが目を覚ましました。");
    bool named = false;
    for (int i = 0; i < g_fatherWakesScript.steps[5].screen->lineCount; ++i)
        named |=
            std::string(g_fatherWakesScript.steps[5].screen->lines[i].text) == "　あやつの名は「恐怖の心」。";
    EXPECT_TRUE(named);
}

// Two inputs choose the text: g_highestStage, with the change between 40 and 41, and
// g_fatherTalkSeen, which matters only on the lower side. At 40 a repeated talk shortens the third
// screen from 4 lines to 2; at 41 both values of seen give the same screens.
TEST_F(Story, TheTalkBeforeTheFatherPicksItsTextByProgress) {
    struct Case {
        u32 highest;
        u8 seen;
        std::vector<int> lines;
        int step;
        const char* begins;
    } cases[] = {
        {40, 0, {2, 3, 4}, 3, "「ふふふ……"},
        {40, 1, {2, 3, 2}, 5, "「だが、何度来ようと同じことだ！"},
        {41, 1, {2, 3, 3}, 3, "「おお、帰ってきたか、むすこよ。"},
        {41, 0, {2, 3, 3}, 3, "「おお、帰ってきたか、むすこよ。"},
    };
    for (const Case& c : cases) {
        // Set before the call, since FatherTalkScript picks the script from the progress at that
        // moment.
        g_highestStage = c.highest;
        g_fatherTalkSeen = c.seen;
        const StoryScript& script = FatherTalkScript();
        EXPECT_EQ(script.stepCount, 7);
        EXPECT_EQ(LineCounts(script), c.lines) << c.highest << " " << int(c.seen);
        EXPECT_EQ(Line(script, c.step, 0).rfind(c.begins, 0), 0u) << c.highest << " " << int(c.seen);
        EXPECT_EQ(Line(script, 1, 0), "ミルダンが扉を開けると、");
        EXPECT_EQ(Line(script, 1, 1), "そこにはヌボパパが待っていました。");
    }
}

TEST_F(Story, TheStripSlidesAScreenAtATimeAndStopsOnItsTarget) {
    Enter(SCENE_OPENING);
    UpdateOpeningScene();
    // One frame moves the strip 1200 / 64 = 18.75 px to the left.
    EXPECT_EQ(g_storySlide, -18.75); // 1200 px/s for 1/64 s
    g_frameSeconds = 0.25f;          // a long frame moves the strip but no timer
    const f64 t2 = g_sceneTicks2;
    UpdateOpeningScene();
    // A quarter of a second adds 300 px: -18.75 - 300 = -318.75.
    EXPECT_EQ(g_storySlide, -318.75);
    EXPECT_EQ(g_sceneTicks2, t2);
    UpdateOpeningScene();
    UpdateOpeningScene();
    // The two further frames would give -618.75 and then -918.75; the second is cut off at the
    // target, which also ends the step and starts g_sceneTicks again from 0.
    EXPECT_EQ(g_storySlide, -640.0); // never past its target
    EXPECT_EQ(g_storyPage, 1u);
    EXPECT_EQ(g_sceneTicks, 0.0);
}

TEST_F(Story, ConfirmTurnsOnlyTextScreensAndOnlyOnItsPress) {
    Enter(SCENE_OPENING);
    // Press shows the button to exactly one update and clears it again, so a press made during the
    // slide is not kept for the text screen that follows.
    Press(BUTTON_CONFIRM, UpdateOpeningScene); // during the slide: nothing
    EXPECT_EQ(g_storyPage, 0u);
    EXPECT_EQ(Played(SND_PAGE_A), 0);
    SlideToNextScreen(g_openingScript, UpdateOpeningScene);
    ASSERT_EQ(g_storyPage, 1u);
    // Held, the button turns nothing further: only the frame of a press counts.
    g_buttonPressed[BUTTON_CONFIRM] = 0;
    // Held and pressed are separate arrays. Only the held one is set here, which is what the
    // frames after the first one of a long press look like.
    g_buttonHeld[BUTTON_CONFIRM] = 1;
    for (int i = 0; i < 10; ++i) UpdateOpeningScene();
    g_buttonHeld[BUTTON_CONFIRM] = 0;
    EXPECT_EQ(g_storyPage, 1u);
    Press(BUTTON_CONFIRM, UpdateOpeningScene);
    EXPECT_EQ(g_storyPage, 2u);
    EXPECT_EQ(Played(SND_PAGE_A), 1);
}

// The prompt depends on g_sceneTicks, which starts from 0 when a slide ends but runs on from one
// text screen straight to the next. So it is hidden for 18 ticks after a slide and stays visible
// between steps 5 and 6.
TEST_F(Story, ThePromptHidesForEighteenTicksAfterASlideAndKeepsItsPhaseBetweenScreens) {
    // Draws without an update, so asking does not move the timer; the record is cleared first so
    // that an earlier draw cannot answer.
    auto promptShown = [] {
        g_sysRecord.Clear();
        DrawFatherWakesScene();
        return BlitAt(PIC_SYSTEM, 224, 224, 256, 256, 456, 440);
    };
    Enter(SCENE_FATHER_WAKES);
    SlideToNextScreen(g_fatherWakesScript, UpdateFatherWakesScene);
    ASSERT_EQ(g_storyPage, 1u);
    EXPECT_FALSE(promptShown());
    // 19 frames of 0.9375 ticks make 17.8125, just short of 18; the next one makes 18.75.
    RunFrames(19, UpdateFatherWakesScene); // 17.8 ticks
    EXPECT_FALSE(promptShown());
    RunFrames(1, UpdateFatherWakesScene); // 18.75
    EXPECT_TRUE(promptShown());
    // On to step 5, then 6: the two screens under the same frame.
    for (int screen = 0; screen < 2; ++screen) {
        Press(BUTTON_CONFIRM, UpdateFatherWakesScene);
        SlideToNextScreen(g_fatherWakesScript, UpdateFatherWakesScene);
    }
    ASSERT_EQ(g_storyPage, 5u);
    // Gets the timer past 18 before the press, so that a reset on the way to step 6 would show as
    // a hidden prompt.
    RunFrames(20, UpdateFatherWakesScene);
    const f64 t = g_sceneTicks;
    Press(BUTTON_CONFIRM, UpdateFatherWakesScene);
    EXPECT_EQ(g_storyPage, 6u);
    EXPECT_GT(g_sceneTicks, t); // not reset between the two
    EXPECT_TRUE(promptShown());
    // The text of the screen under the prompt.
    g_sysRecord.Clear();
    DrawFatherWakesScene();
    const SysTextRecord* line = Text("　むすこよ、頼む。");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x, 160);
    EXPECT_EQ(line->y, 360);
    EXPECT_EQ(line->r, 255);
}

TEST_F(Story, TheStripStartsBeyondTheRightEdge) {
    Enter(SCENE_OPENING);
    DrawOpeningScene();
    for (const SysBlitRecord& b : g_sysRecord.blits)
        EXPECT_FALSE(b.src == g_pictures[PIC_OPENING].surface || b.src == g_pictures[PIC_MAP_1].surface);
    // With the strip still at 0 only the fixed background is drawn: 7 and 8 rows of 20 cells, 300
    // blits together.
    EXPECT_EQ(Blits(PIC_MASK), 7 * 20); // the dark rows of the background
    EXPECT_EQ(Blits(PIC_MAP_2), 8 * 20);
    EXPECT_TRUE(g_sysRecord.texts.empty());
}

TEST_F(Story, TheOpeningLeadsToTheMapWithTheMusicStopped) {
    g_currentMusic = 0;
    // Something has to be playing first, or the check for MUSIC_NONE at the end would hold without
    // any stop.
    PlayMusic(MUSIC_MAIN_THEME);
    Enter(SCENE_OPENING);
    for (int screen = 0; screen < 6; ++screen) {
        SlideToNextScreen(g_openingScript, UpdateOpeningScene);
        ASSERT_EQ(g_sceneId, u32(SCENE_OPENING));
        Press(BUTTON_CONFIRM, UpdateOpeningScene);
    }
    // The sixth confirm leaves the last text screen for step 12, a slide that ends in the change
    // of scene.
    EXPECT_EQ(g_storyPage, 12u);
    SlideToNextScreen(g_openingScript, UpdateOpeningScene);
    EXPECT_EQ(g_sceneId, u32(SCENE_WORLD_MAP));
    EXPECT_EQ(g_mapState, u32(MAP_ENTER));
    // The page, the strip and both timers are globals shared between scenes, so the scene that
    // ends has to leave them at zero for the next.
    EXPECT_EQ(g_storyPage, 0u);
    EXPECT_EQ(g_storySlide, 0.0);
    EXPECT_EQ(g_sceneTicks, 0.0);
    EXPECT_EQ(g_sceneTicks2, 0.0);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
}

TEST_F(Story, TheTalkLeadsBackIntoStagePlayAndMarksItselfSeen) {
    g_highestStage = 30;
    Enter(SCENE_FATHER_TALK);
    for (int screen = 0; screen < 3; ++screen) {
        SlideToNextScreen(FatherTalkScript(), UpdateFatherTalkScene);
        Press(BUTTON_CONFIRM, UpdateFatherTalkScene);
    }
    // The third confirm alone does not mark the talk as seen; that comes with the end of the last
    // slide, together with the change to the stage.
    EXPECT_EQ(g_fatherTalkSeen, 0);
    SlideToNextScreen(FatherTalkScript(), UpdateFatherTalkScene);
    EXPECT_EQ(g_sceneId, u32(SCENE_STAGE));
    EXPECT_EQ(g_fatherTalkSeen, 1);
    EXPECT_EQ(g_storyPage, 0u);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    // A return to the title forgets it.
    ResetToTitle();
    EXPECT_EQ(g_fatherTalkSeen, 0);
}

} // namespace
