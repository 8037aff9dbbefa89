// The title: the intro and its skips, the menu, the encyclopedia browser and the title picture.
#include <gtest/gtest.h>

#include "flow/form_params.h"
#include "flow/save_file.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "scene_fixture.h"
#include "scenes/story_scenes.h"
#include "scenes/title_scene.h"
#include "scenes/world_map_scene.h"
#include "view/pause_control.h"

namespace {

// Drives the title through UpdateTitleScene alone. g_sceneTicks2 is the timeline of the intro,
// g_sceneTicks times the menu's transitions, and g_infoPanelState follows the browser's page: 1
// sliding in, 2 open, 3 sliding out, 0 closed. The helpers build on each other: intro, menu,
// browser.
class Title : public scene_fixture::SceneTest {
  protected:
    static void Frame() { UpdateTitleScene(); }
    static void PressOnTitle(Button b) { Press(b, Frame); }
    // Runs the intro with no key until the timeline reaches t2.
    static void RunIntroTo(f64 t2) {
        // Needs frames that advance the timeline. A 0.25 s frame holds g_sceneTicks2, so the loop
        // would not end; tests that use long frames go back to 1/64 s before calling it.
        ClearButtons();
        while (g_sceneTicks2 < t2) Frame();
    }
    // The intro skipped and the menu open, cursor on start.
    static void OpenMenu() {
        // 520 is the first tick at which confirm opens the menu; the same press at 518 does
        // nothing.
        RunIntroTo(520);
        PressOnTitle(BUTTON_CONFIRM);
        EXPECT_EQ(g_titleState, u32(TITLE_MENU_OPENING));
        // Stops when the timer starts again with the new state, or once it is past 40. A failed
        // ASSERT in a helper leaves only the helper, not the test that called it.
        RunUntilTicks(40, Frame);
        ASSERT_EQ(g_titleState, u32(TITLE_MENU));
    }
    // From the menu into the open browser.
    static void OpenBrowser() {
        OpenMenu();
        // From start, entry 0, down to the encyclopedia, entry 1.
        PressOnTitle(BUTTON_DOWN);
        PressOnTitle(BUTTON_CONFIRM);
        ASSERT_EQ(g_titleState, u32(TITLE_TO_ENCYCLOPEDIA));
        RunUntilTicks(64, Frame);
        ASSERT_EQ(g_titleState, u32(TITLE_ENCYCLOPEDIA));
        ASSERT_EQ(g_infoPanelState, 1u);
        // The page has its own timer, g_infoPanelTicks, so RunUntilTicks cannot wait for it; the
        // count of 100 keeps a stuck page from hanging the test.
        for (int i = 0; i < 100 && g_infoPanelState == 1; ++i) Frame();
        ASSERT_EQ(g_infoPanelState, 2u);
    }
    // One press to the right; the entry shown is g_playerForm itself, which the browser borrows
    // while it is open.
    static u32 StepRight() {
        PressOnTitle(BUTTON_RIGHT);
        return g_playerForm;
    }
    static u32 StepLeft() {
        PressOnTitle(BUTTON_LEFT);
        return g_playerForm;
    }
};

// The order is not simply numeric: 9 stands at index 8 and 8 at index 10. The star, 25, comes at
// index 25, and the bosses 31 to 39 fill indexes 26 to 34.
TEST(Encyclopedia, TheOrderIsTheFormGridsThenTheStarThenTheBosses) {
    EXPECT_EQ(g_encyclopediaOrder[0], 0u);
    EXPECT_EQ(g_encyclopediaOrder[8], 9u);
    EXPECT_EQ(g_encyclopediaOrder[10], 8u);
    EXPECT_EQ(g_encyclopediaOrder[24], 20u);
    EXPECT_EQ(g_encyclopediaOrder[25], 25u);
    EXPECT_EQ(g_encyclopediaOrder[26], 31u);
    EXPECT_EQ(g_encyclopediaOrder[34], 39u);
    struct Case {
        u32 entry;
        u8 forward;
        u32 result;
    } cases[] = {{7, 1, 9}, {9, 0, 7},   {28, 1, 0},  {28, 0, 0}, {39, 1, 0},  {0, 0, 39},
                 {0, 1, 1}, {25, 1, 31}, {20, 1, 25}, {8, 2, 10}, {1000, 1, 0}};
    // Stepping goes by position in the order, so 7 leads to 9, and 25 jumps to 31. Both ends wrap,
    // 39 to 0 and 0 to 39. A number that is not in the order, such as 28 or 1000, gives 0.
    for (const Case& c : cases) EXPECT_EQ(StepEncyclopediaEntry(c.entry, c.forward), c.result) << c.entry;
}

// A press during the logo jumps to 160, where its fade-out begins, and one during the walk jumps
// to 500. At 40, 170 and 200 the timeline stays where it is.
TEST_F(Title, ConfirmSkipsTheLogoAndTheWalkButNotTheGapBetween) {
    struct Case {
        f64 at, after;
    } cases[] = {{100, 160}, {300, 500}, {200, 200}, {40, 40}, {170, 170}};
    for (const Case& c : cases) {
        ResetToTitle();
        g_frameSeconds = 0.25f; // the timeline stands still, so the press lands exactly
        g_sceneTicks2 = c.at;
        PressOnTitle(BUTTON_CONFIRM);
        EXPECT_EQ(g_sceneTicks2, c.after) << c.at;
    }
}

TEST_F(Title, TheMusicStartsAtTwoHundredTicksSkippedOrNot) {
    // Stops on the first frame at or past 199, still short of 200, so the two checks enclose the
    // tick on which the music starts.
    RunIntroTo(199);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    RunIntroTo(200.5);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_MAIN_THEME));
    ResetToTitle();
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    g_sceneTicks2 = 100;
    // Skipping the logo lands at 160, before the music's tick, so a skip must not start it early.
    PressOnTitle(BUTTON_CONFIRM); // to 160: still no music
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
}

// g_titleDropY holds the walker's x and g_titleDropVY his speed, whatever the names say. He waits
// at -80 until his walk begins, and his speed falls back to 0 between spurts.
TEST_F(Title, TheWalkerCrossesInThreeSpurtsAndGoesOnInLongFrames) {
    RunIntroTo(209);
    EXPECT_EQ(g_titleDropY, -80.0);
    RunIntroTo(269);
    const f64 firstSpurt = g_titleDropVY;
    EXPECT_GT(firstSpurt, 200.0);
    EXPECT_LE(firstSpurt, 240.0);
    RunIntroTo(309);
    EXPECT_EQ(g_titleDropVY, 0.0); // stopped after the first spurt
    // In the second spurt, so that he is moving when the long frame comes.
    RunIntroTo(330);
    const f64 x = g_titleDropY, t2 = g_sceneTicks2;
    g_frameSeconds = 0.25f;
    Frame();
    EXPECT_EQ(g_sceneTicks2, t2);
    EXPECT_GT(g_titleDropY, x); // the walk runs on the raw frame time
    // Back to short frames, since the timeline has to advance again to reach 499.
    g_frameSeconds = 1.0f / 64;
    RunIntroTo(499);
    EXPECT_LE(g_titleDropY, 536.0);
    EXPECT_GT(g_titleDropY, 300.0);
}

TEST_F(Title, TheMenuOpensMovesItsCursorAroundAndCloses) {
    RunIntroTo(518);
    PressOnTitle(BUTTON_CONFIRM); // before 520: no menu
    EXPECT_EQ(g_titleState, u32(TITLE_WAIT_CONFIRM));
    RunIntroTo(520);
    g_sysRecord.Clear();
    PressOnTitle(BUTTON_CONFIRM);
    EXPECT_EQ(g_titleState, u32(TITLE_MENU_OPENING));
    EXPECT_EQ(Played(SND_OK), 1);
    RunUntilTicks(40, Frame);
    EXPECT_EQ(g_titleState, u32(TITLE_MENU));
    EXPECT_EQ(g_titleCursor, 0u);
    // Three entries, 0 to 2, and the cursor wraps both ways: up from 0 gives 2, down from 2 gives
    // 0.
    PressOnTitle(BUTTON_UP);
    EXPECT_EQ(g_titleCursor, 2u);
    PressOnTitle(BUTTON_DOWN);
    EXPECT_EQ(g_titleCursor, 0u);
    PressOnTitle(BUTTON_DOWN);
    EXPECT_EQ(g_titleCursor, 1u);
    g_sysRecord.Clear();
    PressOnTitle(BUTTON_CANCEL);
    EXPECT_EQ(g_titleState, u32(TITLE_MENU_CLOSING));
    EXPECT_EQ(Played(SND_CANCEL), 1);
    RunUntilTicks(40, Frame);
    EXPECT_EQ(g_titleState, u32(TITLE_WAIT_CONFIRM));
}

TEST_F(Title, LongFramesHoldTheMenuTimers) {
    OpenMenu();
    PressOnTitle(BUTTON_CONFIRM);
    ASSERT_EQ(g_titleState, u32(TITLE_TO_GAME));
    const f64 t = g_sceneTicks;
    g_frameSeconds = 0.25f;
    // 200 frames of 15 ticks would be 3000 ticks, far past the end of this fade, if long frames
    // counted.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_EQ(g_sceneTicks, t);
    EXPECT_EQ(g_titleState, u32(TITLE_TO_GAME));
}

TEST_F(Title, StartLeadsToTheOpeningWithNoStageClearedElseToTheMap) {
    OpenMenu();
    PressOnTitle(BUTTON_CONFIRM);
    g_sysRecord.Clear();
    // The change of scene sets g_sceneTicks to 0, which stops RunUntilTicks there; the title's
    // update is not run on into the next scene.
    RunUntilTicks(64, Frame);
    EXPECT_EQ(g_sceneId, u32(SCENE_OPENING));
    EXPECT_EQ(g_storyPage, 0u);
    EXPECT_EQ(g_storySlide, 0.0);
    EXPECT_EQ(g_sceneTicks, 0.0);
    EXPECT_EQ(g_sceneTicks2, 0.0);
    EXPECT_EQ(Played(SND_PAGE_A), 1);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_MAIN_THEME)); // the opening plays over the title's music

    ResetToTitle();
    // Set after the reset and before the confirm, so that the choice between opening and map sees
    // a cleared stage.
    g_highestStage = 3;
    OpenMenu();
    PressOnTitle(BUTTON_CONFIRM);
    RunUntilTicks(64, Frame);
    EXPECT_EQ(g_sceneId, u32(SCENE_WORLD_MAP));
    EXPECT_EQ(g_mapState, u32(MAP_ENTER));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
}

TEST_F(Title, QuitAsksForTheEndOnceAfterTheFade) {
    OpenMenu();
    PressOnTitle(BUTTON_UP);
    PressOnTitle(BUTTON_CONFIRM);
    ASSERT_EQ(g_titleState, u32(TITLE_QUITTING));
    // 115 frames make 107.8125 ticks and the next one 108.75, so the request comes on the 116th
    // frame.
    RunFrames(115, Frame); // 107.8 ticks
    EXPECT_EQ(g_quitRequested, 0);
    Frame();
    EXPECT_EQ(g_quitRequested, 1);
    Frame();
    EXPECT_EQ(g_quitRequested, 1);
    // The shell carries the quit out after the pass, and the loop ends.
    FinishQuit();
    // The frames above called the title's update directly; the passes here go through the main
    // loop, which is what has to end.
    harness::StepPasses(3);
    EXPECT_TRUE(harness::LoopEnded());
}

TEST_F(Title, WithNothingSeenTheBrowserStaysOnTheHero) {
    // Any form other than 0 will do: the browser sets g_playerForm to 0 when it opens, so only
    // another value shows that the old form was saved and given back.
    g_playerForm = FORM_OCTO_JELLY;
    OpenBrowser();
    EXPECT_EQ(g_titleSavedForm, u32(FORM_OCTO_JELLY));
    EXPECT_EQ(g_playerForm, 0u);
    g_sysRecord.Clear();
    EXPECT_EQ(StepRight(), 0u);
    EXPECT_EQ(StepLeft(), 0u);
    // The page sound plays on each press, even when no other entry can be shown and the browser
    // stays on 0.
    EXPECT_EQ(Played(SND_PAGE_A), 2);
    // Closing gives the hero his form back.
    PressOnTitle(BUTTON_CANCEL);
    EXPECT_EQ(g_infoPanelState, 3u);
    for (int i = 0; i < 100 && g_titleState == TITLE_ENCYCLOPEDIA; ++i) Frame();
    EXPECT_EQ(g_titleState, u32(TITLE_FROM_ENCYCLOPEDIA));
    EXPECT_EQ(g_infoPanelState, 0u);
    RunUntilTicks(40, Frame);
    EXPECT_EQ(g_titleState, u32(TITLE_MENU));
    EXPECT_EQ(g_playerForm, u32(FORM_OCTO_JELLY));
}

// Stepping passes over entries that may not be shown. Forms need a g_formSeen of exactly 1, while
// the bosses depend on g_highestStage being 50 and not on g_formSeen.
TEST_F(Title, TheBrowserShowsSeenFormsAndTheBossesOnlyWithEveryStageCleared) {
    g_formSeen[FORM_PLASMA_BIT] = 1;
    g_formSeen[FORM_STAR_KID] = 1;
    g_formSeen[FORM_DEVIL_KID] = 2; // only 1 means seen
    OpenBrowser();
    EXPECT_EQ(StepRight(), u32(FORM_PLASMA_BIT));
    EXPECT_EQ(StepRight(), u32(FORM_STAR_KID));
    EXPECT_EQ(StepRight(), 0u); // the bosses stay hidden
    EXPECT_EQ(StepLeft(), u32(FORM_STAR_KID));

    ResetToTitle();
    g_highestStage = 50;
    g_formSeen[FORM_STAR_KID] = 1;
    OpenBrowser();
    EXPECT_EQ(StepLeft(), u32(FORM_HEART_OF_FEAR));
    // Eight presses from 38 down to 31; the heart, 39, was reached by wrapping left from the hero.
    for (u32 boss = 38; boss >= 31; --boss) EXPECT_EQ(StepLeft(), boss);
    EXPECT_EQ(StepLeft(), u32(FORM_STAR_KID));
}

TEST_F(Title, ThePageSlidesRunOnTheRawFrameTime) {
    OpenMenu();
    PressOnTitle(BUTTON_DOWN);
    PressOnTitle(BUTTON_CONFIRM);
    RunUntilTicks(64, Frame);
    ASSERT_EQ(g_infoPanelState, 1u);
    g_frameSeconds = 0.25f; // 15 ticks
    Frame();
    // One long frame counts in full here, 0.25 s * 60 = 15 ticks, unlike for the menu's timers.
    // The second brings the slide to its end, and the page's timer starts again from 0.
    EXPECT_EQ(g_infoPanelTicks, 15.0);
    Frame();
    EXPECT_EQ(g_infoPanelState, 2u);
    EXPECT_EQ(g_infoPanelTicks, 0.0);
}

// ---- Drawing ----

TEST_F(Title, TheLogoFadesInAndOut) {
    struct Case {
        f64 t2;
        int top; // -1: no logo
    } cases[] = {{24, -1},   {25, 224},  {33, 192},  {41, 160},  {49, 128},
                 {160, 128}, {161, 160}, {170, 192}, {180, 224}, {185, -1}};
    // Only the draw runs, so each picture follows from g_sceneTicks2 alone. The logo's four
    // brightness rows lie 32 px apart in the source: top 224 is the first shown when fading in,
    // 128 the full logo, and fading out goes back through them.
    for (const Case& c : cases) {
        g_sceneTicks2 = c.t2;
        g_sysRecord.Clear();
        DrawTitleScene();
        // 20 by 15 cells of 32 px cover the 640 by 480 screen.
        EXPECT_EQ(Blits(PIC_MASK), 300) << c.t2; // the whole screen dark
        EXPECT_EQ(Blits(PIC_TITLE_2), c.top < 0 ? 0 : 1) << c.t2;
        if (c.top >= 0) {
            EXPECT_TRUE(BlitAt(PIC_TITLE_2, 128, c.top, 416, c.top + 32, 176, 224)) << c.t2;
        }
    }
}

TEST_F(Title, TheTitlePictureShowsSeenCreaturesInColourAndTheCompletionMarkAtFifty) {
    g_formSeen[FORM_DEVIL_KID] = 1;
    g_sceneTicks2 = 600;
    g_sysRecord.Clear();
    DrawTitleScene();
    EXPECT_TRUE(BlitAt(PIC_TITLE_3, 0, 0, 32, 40, 484, 376));      // seen: in colour
    EXPECT_TRUE(BlitAt(PIC_TITLE_3, 256, 48, 288, 120, 160, 192)); // unseen: 256 px to the right
    EXPECT_TRUE(BlitAt(PIC_TITLE_3, 480, 0, 512, 48, 138, 368));   // the star, unseen
    // All 25 creatures are drawn, seen or not; g_formSeen only changes the source column.
    EXPECT_EQ(Blits(PIC_TITLE_3), 25);
    EXPECT_FALSE(BlitAt(PIC_TITLE_1, 0, 64, 240, 104, 360, 24));
    g_highestStage = 50;
    g_sysRecord.Clear();
    DrawTitleScene();
    EXPECT_TRUE(BlitAt(PIC_TITLE_1, 0, 64, 240, 104, 360, 24));
}

// Neighbouring ticks give different pictures: nothing of the title at 501, all of it at 502.
TEST_F(Title, TheTitleFlickersInAfterTheWalk) {
    g_sceneTicks2 = 501;
    g_sysRecord.Clear();
    DrawTitleScene();
    EXPECT_EQ(Blits(PIC_TITLE_3), 0);
    g_sceneTicks2 = 502;
    g_sysRecord.Clear();
    DrawTitleScene();
    EXPECT_EQ(Blits(PIC_TITLE_3), 25);
}

TEST_F(Title, TheMenuLeavesTheEntryUnderTheCursorBright) {
    OpenMenu();
    PressOnTitle(BUTTON_DOWN); // the encyclopedia entry, y 208 to 271
    g_sysRecord.Clear();
    DrawTitleScene();
    int pieces = 0;
    for (const SysBlitRecord& b : g_sysRecord.blits) {
        if (b.src != g_pictures[PIC_MASK].surface) continue;
        ++pieces;
        // The bright band is 64 px high, 208 to 271, and no mask piece may start inside it.
        EXPECT_TRUE(b.y < 208 || b.y > 271) << b.y;
        EXPECT_EQ(b.rect.left, 96); // fade cell 3
    }
    // Pieces of 16 px: 40 columns, and 30 rows less the 4 of the bright entry leave 26.
    EXPECT_EQ(pieces, 40 * 26);
}

// With the page fully open the title picture behind it is not drawn at all.
TEST_F(Title, TheBrowserDrawsOnlyThePage) {
    OpenBrowser();
    g_sysRecord.Clear();
    DrawTitleScene();
    EXPECT_EQ(Blits(PIC_TITLE_3), 0);
    EXPECT_EQ(Blits(PIC_TITLE_1), 0);
}

} // namespace
