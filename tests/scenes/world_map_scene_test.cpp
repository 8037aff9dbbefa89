// The world map: its states, the stage cursor and the world scroll, the notices, the form grid and
// what each state draws.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "flow/form_params.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "scene_fixture.h"
#include "scenes/map_worlds.h"
#include "scenes/world_map_scene.h"

namespace {

// Drives the world map by setting the progress globals, running frames and comparing the globals
// and the recorded sounds, blits and texts with hand-worked values. State, timers and notice flags
// are shared globals, so tests set the flags before they enter: at 0, the all-clear screen or the
// letter can come up in place of the stage cursor. The usual order is to enter, run the 36 ticks
// of the fade-in, clear the record, press or draw, then check. Drawing tests may also set the
// state and timer by hand and draw with no frame between.
class WorldMap : public scene_fixture::SceneTest {
  protected:
    // The map as the stage flow enters it, with the progress given.
    void Enter(u32 highest, u32 stage) {
        g_highestStage = highest;
        g_stage = stage;
        ChangeScene(SCENE_WORLD_MAP);
        // Set last, so that the next frame does the entry work: it fits the scroll, places the
        // hero and checks for notices.
        g_mapState = MAP_ENTER;
    }
    static void Frame() { UpdateWorldMapScene(); }
    // Enters and runs the fade-in, to the stage cursor.
    void EnterAndChoose(u32 highest, u32 stage) {
        Enter(highest, stage);
        RunUntilTicks(36, Frame);
        ASSERT_EQ(g_mapState, u32(MAP_CHOOSE));
    }
    static void PressOnMap(Button b) { Press(b, Frame); }
    // Runs a world scroll to its end.
    static void FinishScroll() {
        // The cap makes a scroll that never ends fail a later check instead of hanging the run. A
        // world is 224 px at 750 px/s, about 20 frames, so 1000 is ample.
        for (int i = 0; i < 1000 && (g_mapState == MAP_SCROLL_DOWN || g_mapState == MAP_SCROLL_UP); ++i)
            Frame();
    }
    std::string SavePath() const { return folder + "SaveData/save.vrk"; }
};

// A stage outside 1 to 50 gets place (0, 0), the same as stage 1, so the place alone can't show a
// bad number; the null name does.
TEST(MapWorlds, EveryStageHasItsRowAndColumnAndName) {
    // Worlds differ in length, so the column counts from the world's first stage: world 2 is
    // stages 5 to 10, which puts stage 10 in row 1, column 10 - 5 = 5.
    struct Case {
        u32 stage;
        MapPlace place;
    } cases[] = {{1, {0, 0}},  {4, {0, 3}},  {5, {1, 0}},  {10, {1, 5}}, {11, {2, 0}},
                 {22, {3, 6}}, {23, {4, 0}}, {34, {5, 6}}, {35, {6, 0}}, {42, {6, 7}},
                 {43, {7, 0}}, {50, {7, 7}}, {0, {0, 0}},  {51, {0, 0}}, {4000000000u, {0, 0}}};
    for (const Case& c : cases) {
        const MapPlace p = StageMapPlace(c.stage);
        EXPECT_EQ(p.row, c.place.row) << c.stage;
        EXPECT_EQ(p.column, c.place.column) << c.stage;
    }
    EXPECT_STREQ(StageName(1), "1-1:はじまりの墓場");
    EXPECT_STREQ(StageName(20), "4-5:スカイダイブ！");
    EXPECT_STREQ(StageName(42), "7-8:ラストバトル！");
    EXPECT_STREQ(StageName(43), "G-1:Ｇの聖地入り口");
    EXPECT_STREQ(StageName(50), "G-8:果て無きＧへの夢");
    EXPECT_EQ(StageName(0), nullptr);
    EXPECT_EQ(StageName(51), nullptr);
    // Every name starts with its world and place.
    for (u32 s = 1; s <= 50; ++s) {
        const MapPlace p = StageMapPlace(s);
        char head[32];
        std::snprintf(head, sizeof head, "%c-%d:", p.row == 7 ? 'G' : char('1' + p.row), p.column + 1);
        // A search with rfind from position 0 matches at index 0 or not at all, so 0 means the
        // name begins with head. Stage 20, in row 3 and column 4, needs "4-5:".
        EXPECT_EQ(std::string(StageName(s)).rfind(head, 0), 0u) << s;
    }
}

TEST(MapWorlds, TheFormGridHoldsTheTwentyFourCreaturesOnce) {
    // Indexed by form id, hence 26 entries for ids 0 to 25. A form listed twice counts 2 and a
    // missing one 0, so the failing id names the mistake.
    int seen[26] = {};
    for (int r = 1; r < FORM_GRID_ROWS; ++r)
        for (int c = 0; c < FORM_GRID_COLUMNS; ++c) ++seen[g_formGrid[r][c]];
    for (int form = 1; form <= 24; ++form) EXPECT_EQ(seen[form], 1) << form;
    EXPECT_EQ(seen[25], 0); // the star is not offered
    EXPECT_EQ(g_formGrid[1][7], 9u);
    EXPECT_EQ(g_formGrid[2][1], 8u);
    EXPECT_EQ(g_formGrid[3][7], 20u);
}

// Worlds lie 224 px apart, so stage 17 in row 3 gives a scroll of -3 * 224 = -672. The hero's
// centre goes to (90, 400), which is why the expected corner is worked out from his current size.
TEST_F(WorldMap, TheFirstFrameFitsTheMapToTheCursorAndPlacesTheHero) {
    Enter(30, 17);
    Frame();
    EXPECT_EQ(g_mapScroll, -672.0); // world 4
    EXPECT_EQ(g_playerX, 90 - g_playerWidth / 2);
    EXPECT_EQ(g_playerY, 400 - g_playerHeight / 2);
    EXPECT_EQ(g_playerFacing, 1u);
    EXPECT_EQ(g_playerOnGround, 1);
    // The fade-in, then the map's music and the cursor.
    RunUntilTicks(36, Frame);
    EXPECT_EQ(g_mapState, u32(MAP_CHOOSE));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_MAP));
}

TEST_F(WorldMap, AStageOutsideTheMapIsBroughtOntoItOnEntry) {
    Enter(50, 0);
    // With 50 stages cleared, a flag of 0 would bring up the all-clear screen on the first frame.
    g_allClearShown = 1;
    Frame();
    EXPECT_EQ(g_stage, 1u);
    Enter(50, 77);
    Frame();
    EXPECT_EQ(g_stage, 50u);
    EXPECT_EQ(g_mapScroll, -1568.0);
}

TEST_F(WorldMap, TheCursorStandsOnClearedStagesAndTheFirstUnclearedOne) {
    // Down and up keep the column where they can. From stage 3, in column 2, down leads to 5 + 2 =
    // 7 with 8 stages cleared, but to 5 with 4 cleared, because 5 is then the first uncleared
    // stage. A shorter world stops the cursor at its last stage: 10 is in column 5, and world 3
    // ends at 15.
    struct Case {
        u32 highest, stage;
        u8 gOpen;
        Button button;
        u32 toStage, toState;
    } cases[] = {
        {0, 1, 0, BUTTON_RIGHT, 1, MAP_CHOOSE},
        {0, 1, 0, BUTTON_DOWN, 1, MAP_CHOOSE},
        {0, 1, 0, BUTTON_CANCEL, 1, MAP_CHOOSE},
        {0, 1, 0, BUTTON_UP, 1, MAP_CHOOSE},
        {0, 1, 0, BUTTON_LEFT, 1, MAP_CHOOSE},
        {2, 2, 0, BUTTON_RIGHT, 3, MAP_CHOOSE},
        {2, 3, 0, BUTTON_RIGHT, 3, MAP_CHOOSE}, // 3 is the first uncleared stage
        {5, 8, 0, BUTTON_RIGHT, 8, MAP_CHOOSE}, // a save's cursor beyond it goes no further
        {5, 8, 0, BUTTON_LEFT, 7, MAP_CHOOSE},
        {8, 4, 0, BUTTON_RIGHT, 4, MAP_CHOOSE}, // the last of world 1
        {8, 5, 0, BUTTON_LEFT, 5, MAP_CHOOSE},  // the first of world 2
        {8, 6, 0, BUTTON_LEFT, 5, MAP_CHOOSE},
        {3, 3, 0, BUTTON_DOWN, 3, MAP_CHOOSE}, // world 1 is cleared only at 4
        {4, 3, 0, BUTTON_DOWN, 5, MAP_SCROLL_DOWN},
        {8, 3, 0, BUTTON_DOWN, 7, MAP_SCROLL_DOWN},
        {30, 10, 0, BUTTON_DOWN, 15, MAP_SCROLL_DOWN},
        {12, 10, 0, BUTTON_DOWN, 13, MAP_SCROLL_DOWN},
        {30, 20, 0, BUTTON_UP, 15, MAP_SCROLL_UP},
        {30, 7, 0, BUTTON_UP, 3, MAP_SCROLL_UP},
        {42, 37, 0, BUTTON_DOWN, 37, MAP_CHOOSE}, // the G world is closed
        {42, 37, 1, BUTTON_DOWN, 43, MAP_SCROLL_DOWN},
        {50, 37, 1, BUTTON_DOWN, 45, MAP_SCROLL_DOWN},
        {50, 45, 1, BUTTON_DOWN, 45, MAP_CHOOSE}, // nothing below the G world
        {50, 45, 1, BUTTON_UP, 37, MAP_SCROLL_UP},
        {5, 2, 0, BUTTON_CONFIRM, 2, MAP_START_STAGE},
        {41, 30, 0, BUTTON_CANCEL, 30, MAP_CHOOSE}, // the form grid comes after stage 42
        {42, 30, 0, BUTTON_CANCEL, 30, MAP_GRID_OPENING},
    };
    for (const Case& c : cases) {
        // The flags outlive a case, so they are set again for each one. With 42 stages cleared, a
        // letter flag of 0 would open the letter.
        g_gWorldOpened = c.gOpen;
        g_allClearShown = 1;
        g_fatherLetterShown = 1;
        EnterAndChoose(c.highest, c.stage);
        g_sysRecord.Clear();
        PressOnMap(c.button);
        EXPECT_EQ(g_stage, c.toStage) << c.highest << " " << c.stage << " button " << c.button;
        EXPECT_EQ(g_mapState, c.toState) << c.highest << " " << c.stage << " button " << c.button;
        const bool moved = c.toStage != c.stage;
        if (c.button == BUTTON_LEFT || c.button == BUTTON_RIGHT) {
            EXPECT_EQ(Played(SND_CURSOR), moved ? 1 : 0);
        }
        if (c.toState == MAP_SCROLL_DOWN || c.toState == MAP_SCROLL_UP) {
            EXPECT_EQ(Played(SND_PAGE_A), 1);
        }
        if (c.toState == MAP_START_STAGE) {
            EXPECT_EQ(Played(SND_OK), 1);
        }
        // A press that leads nowhere has to be silent. Starting a stage and opening the grid also
        // keep the stage number, but their state differs, so they don't come in here.
        if (c.toState == MAP_CHOOSE && c.toStage == c.stage) {
            EXPECT_TRUE(g_sysRecord.sounds.empty());
        }
    }
}

// The pair shows which button is looked at first: left moves the cursor from 6 to 5, and the
// confirm is dropped instead of starting a stage.
TEST_F(WorldMap, OnlyTheFirstPressedButtonActsInAFrame) {
    g_allClearShown = 1;
    EnterAndChoose(8, 6);
    ClearButtons();
    g_buttonPressed[BUTTON_LEFT] = 1;
    g_buttonPressed[BUTTON_CONFIRM] = 1;
    Frame();
    EXPECT_EQ(g_stage, 5u);
    EXPECT_EQ(g_mapState, u32(MAP_CHOOSE));
}

// At 11.71875 px a frame, 19 frames make 222.65625 px and the 20th would reach 234.375. The end
// therefore has to be set to exactly -224, or the overshoot would stay in the map's position.
TEST_F(WorldMap, TheWorldScrollEndsExactlyOneWorldOnAndWaitsOnLongFrames) {
    g_allClearShown = 1;
    EnterAndChoose(8, 3);
    // The press frame changes the stage and the state, and the map first moves on the frame after
    // it, so one Frame below is exactly one step.
    PressOnMap(BUTTON_DOWN);
    ASSERT_EQ(g_mapState, u32(MAP_SCROLL_DOWN));
    Frame(); // 750 px/s for 1/64 s
    EXPECT_NEAR(g_mapScroll, -11.71875, 1e-9);
    g_frameSeconds = 0.25f; // too long a frame: nothing moves
    Frame();
    EXPECT_NEAR(g_mapScroll, -11.71875, 1e-9);
    g_frameSeconds = 1.0f / 64;
    FinishScroll();
    EXPECT_EQ(g_mapScroll, -224.0);
    EXPECT_EQ(g_mapState, u32(MAP_CHOOSE));
    PressOnMap(BUTTON_UP);
    FinishScroll();
    EXPECT_EQ(g_mapScroll, 0.0);
    EXPECT_EQ(g_stage, 3u);
}

TEST_F(WorldMap, LongFramesMoveNoTimerButButtonsStillAct) {
    g_allClearShown = 1;
    EnterAndChoose(8, 3);
    const f64 clock = g_clockTicks, walk = g_walkAnimTicks, t2 = g_sceneTicks2;
    g_frameSeconds = 0.25f;
    Frame();
    EXPECT_EQ(g_clockTicks, clock);
    EXPECT_EQ(g_walkAnimTicks, walk);
    EXPECT_EQ(g_sceneTicks2, t2);
    PressOnMap(BUTTON_CONFIRM);
    EXPECT_EQ(g_mapState, u32(MAP_START_STAGE));
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(g_mapState, u32(MAP_START_STAGE)); // its 40 ticks never pass
    g_frameSeconds = 1.0f / 64;
    Frame();
    // Of all the frames run since the values were taken, just this last one counts: the walk timer
    // gains 2.8125 at 180 ticks a second, the clock 0.9375 at 60.
    EXPECT_NEAR(g_walkAnimTicks - walk, 180.0 / 64, 1e-9);
    EXPECT_NEAR(g_clockTicks - clock, 60.0 / 64, 1e-9);
}

TEST_F(WorldMap, TheChosenStageStartsAfterTheFadeOut) {
    g_allClearShown = 1;
    EnterAndChoose(3, 2);
    PressOnMap(BUTTON_CONFIRM);
    // The press starts the state's timer from 0, so its own frame adds nothing to this count.
    RunFrames(42, Frame); // 42 x 0.9375 = 39.375 ticks
    EXPECT_EQ(g_sceneId, u32(SCENE_WORLD_MAP));
    Frame(); // 40.3125: past 40
    EXPECT_EQ(g_sceneId, u32(SCENE_STAGE));
    EXPECT_EQ(g_stage, 2u);
    EXPECT_EQ(g_mapState, u32(MAP_ENTER));
    EXPECT_EQ(g_sceneTicks, 0.0);
    EXPECT_EQ(g_sceneTicks2, 0.0);
    EXPECT_EQ(g_stageFrozen, 1); // behind the entry wipe
}

// The entry frame makes several checks: the all-clear screen takes the state, while the G world's
// notice waits for the end of the second fade-in. By then g_gWorldOpened has long been 1, so the
// notice has to be remembered apart from the flag.
TEST_F(WorldMap, AllStagesClearedShowsTheAllClearScreenFirstThenTheGWorldNotice) {
    for (u32 s = 1; s <= 42; ++s) g_gChipTaken[s] = 1;
    Enter(50, 50);
    Frame();
    EXPECT_EQ(g_mapState, u32(MAP_ALL_CLEAR));
    EXPECT_EQ(g_allClearShown, 1);
    EXPECT_EQ(Played(SND_UP_1), 1);
    ASSERT_TRUE(std::filesystem::exists(SavePath())); // saved at once, with the flag
    EXPECT_EQ(g_gWorldOpened, 1);                     // the later checks ran in the same frame
    EXPECT_EQ(g_fatherLetterShown, 0);                // and the letter never comes with the G world
    // Removed so that the last check can tell whether a later state wrote a new save.
    std::filesystem::remove(SavePath());

    RunUntilTicks(149, Frame);
    PressOnMap(BUTTON_CONFIRM); // before 150 ticks: ignored
    EXPECT_EQ(g_mapState, u32(MAP_ALL_CLEAR));
    RunUntilTicks(150, Frame);
    g_sysRecord.Clear();
    PressOnMap(BUTTON_CONFIRM);
    EXPECT_EQ(g_mapState, u32(MAP_ENTER));
    EXPECT_EQ(Played(SND_CURSOR), 1);
    // The fade-in again, then the G-world panel.
    RunUntilTicks(36, Frame);
    EXPECT_EQ(g_mapState, u32(MAP_G_NOTICE_OPENING));
    // The waiting notice is used up as its panel starts to open; left set, it would still be there
    // after the next fade-in.
    EXPECT_EQ(g_mapNotice, u32(MAP_NOTICE_NONE));
    RunUntilTicks(20, Frame);
    EXPECT_EQ(g_mapState, u32(MAP_G_NOTICE));
    g_sysRecord.Clear();
    PressOnMap(BUTTON_CONFIRM);
    EXPECT_EQ(g_mapState, u32(MAP_G_NOTICE_CLOSING));
    EXPECT_TRUE(g_sysRecord.sounds.empty());
    RunUntilTicks(20, Frame);
    EXPECT_EQ(g_mapState, u32(MAP_CHOOSE));
    EXPECT_FALSE(std::filesystem::exists(SavePath())); // only the all-clear screen saves
}

// Three visits share the same globals: the letter comes on the first, nothing on the second, the G
// world on the third. The letter goes with 42 cleared stages and the G world with 42 chips, so
// starting with 41 chips keeps them apart.
TEST_F(WorldMap, TheFathersLetterComesOnceAndTheGWorldLaterWithTheLastChip) {
    for (u32 s = 1; s <= 41; ++s) g_gChipTaken[s] = 1;
    Enter(42, 42);
    Frame();
    EXPECT_EQ(g_fatherLetterShown, 1);
    EXPECT_EQ(g_gWorldOpened, 0);
    RunUntilTicks(36, Frame);
    EXPECT_EQ(g_mapState, u32(MAP_LETTER_OPENING));
    RunUntilTicks(20, Frame);
    // These four pages turn with a cursor sound. Page 4 closes the panel in silence, so it is
    // checked after the loop.
    const u32 pages[] = {MAP_LETTER_ANNOUNCE, MAP_LETTER_PAGE_1, MAP_LETTER_PAGE_2, MAP_LETTER_PAGE_3};
    for (u32 page : pages) {
        ASSERT_EQ(g_mapState, page);
        g_sysRecord.Clear();
        PressOnMap(BUTTON_CONFIRM);
        EXPECT_EQ(Played(SND_CURSOR), 1) << page;
    }
    ASSERT_EQ(g_mapState, u32(MAP_LETTER_PAGE_4));
    g_sysRecord.Clear();
    PressOnMap(BUTTON_CONFIRM);
    EXPECT_EQ(g_mapState, u32(MAP_LETTER_CLOSING));
    EXPECT_TRUE(g_sysRecord.sounds.empty());
    RunUntilTicks(20, Frame);
    EXPECT_EQ(g_mapState, u32(MAP_CHOOSE));

    // The next visit (the return from a stage) goes straight to the cursor: the letter was taken.
    ReturnToWorldMap();
    Frame();
    RunUntilTicks(36, Frame);
    EXPECT_EQ(g_mapState, u32(MAP_CHOOSE));

    // The 42nd chip opens the G world on the visit after it.
    g_gChipTaken[42] = 1;
    ReturnToWorldMap();
    Frame();
    EXPECT_EQ(g_gWorldOpened, 1);
    RunUntilTicks(36, Frame);
    EXPECT_EQ(g_mapState, u32(MAP_G_NOTICE_OPENING));
}

// Counting non-zero values would give 42 chips here and adding the values up would give 43, so
// either way of counting would wrongly open the G world.
TEST_F(WorldMap, OnlyChipsMarkedExactlyOneCount) {
    for (u32 s = 1; s <= 41; ++s) g_gChipTaken[s] = 1;
    g_gChipTaken[45] = 2;
    g_fatherLetterShown = 1;
    Enter(42, 42);
    Frame();
    EXPECT_EQ(g_gWorldOpened, 0);
}

// From (2, 7), right wraps to column 0, two lefts go through 7 to 6, and down reaches row 3, so
// the confirmed cell is (3, 6). Columns wrap round, rows stop at the edge.
TEST_F(WorldMap, TheFormGridChangesTheHerosForm) {
    g_allClearShown = 1;
    g_fatherLetterShown = 1;
    g_playerForm = FORM_PIKO; // row 2, column 7
    EnterAndChoose(42, 30);
    PressOnMap(BUTTON_CANCEL);
    EXPECT_EQ(g_formGridRow, 2);
    EXPECT_EQ(g_formGridColumn, 7);
    // This copy brings the cursor back to its column after a visit to the hero's row, where the
    // column is 0.
    EXPECT_EQ(g_formGridSavedColumn, 7);
    RunUntilTicks(20, Frame);
    ASSERT_EQ(g_mapState, u32(MAP_GRID));

    PressOnMap(BUTTON_RIGHT); // wraps
    EXPECT_EQ(g_formGridColumn, 0);
    PressOnMap(BUTTON_LEFT);
    PressOnMap(BUTTON_LEFT);
    EXPECT_EQ(g_formGridColumn, 6);
    PressOnMap(BUTTON_DOWN);
    EXPECT_EQ(g_formGridRow, 3);
    PressOnMap(BUTTON_DOWN); // no row below
    EXPECT_EQ(g_formGridRow, 3);
    g_sysRecord.Clear();
    PressOnMap(BUTTON_CONFIRM);
    EXPECT_EQ(Played(SND_OK), 1);
    EXPECT_EQ(Played(SND_PAGE_A), 1);
    EXPECT_EQ(g_mapState, u32(MAP_GRID_CLOSING));
    EXPECT_EQ(g_playerForm, u32(FORM_HOLOGRAM_SPHERE));
    // A form brings its own size, so the corner has to be worked out again after the change to
    // keep the hero's centre at (90, 400).
    EXPECT_EQ(g_playerWidth, g_formParameters[FORM_HOLOGRAM_SPHERE].width);
    EXPECT_EQ(g_playerX, 90 - g_playerWidth / 2);
    EXPECT_EQ(g_playerY, 400 - g_playerHeight / 2);
    RunUntilTicks(20, Frame);
    EXPECT_EQ(g_mapState, u32(MAP_CHOOSE));
}

TEST_F(WorldMap, TheGridRemembersTheColumnAcrossTheHeroRow) {
    g_allClearShown = 1;
    g_fatherLetterShown = 1;
    g_playerForm = FORM_GUARDIAN; // row 1, column 5
    EnterAndChoose(42, 30);
    PressOnMap(BUTTON_CANCEL);
    RunUntilTicks(20, Frame);
    PressOnMap(BUTTON_UP);
    // Row 0 has one cell, so the column becomes 0 while the 5 is kept aside. Left and right must
    // not touch the kept value, or down would come back to another column.
    EXPECT_EQ(g_formGridRow, 0);
    EXPECT_EQ(g_formGridColumn, 0);
    PressOnMap(BUTTON_UP); // nothing above
    PressOnMap(BUTTON_LEFT);
    PressOnMap(BUTTON_RIGHT);
    EXPECT_EQ(g_formGridColumn, 0);
    PressOnMap(BUTTON_DOWN);
    EXPECT_EQ(g_formGridRow, 1);
    EXPECT_EQ(g_formGridColumn, 5);
    // Cancel leaves the form as it was; confirm on row 0 gives the bare hero.
    PressOnMap(BUTTON_CANCEL);
    EXPECT_EQ(g_playerForm, u32(FORM_GUARDIAN));
    EXPECT_EQ(Played(SND_CANCEL), 1);
    RunUntilTicks(20, Frame);
    // The form is still the guardian, so the grid opens on row 1 again and a single up reaches the
    // hero's row.
    PressOnMap(BUTTON_CANCEL);
    RunUntilTicks(20, Frame);
    PressOnMap(BUTTON_UP);
    PressOnMap(BUTTON_CONFIRM);
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
}

// The star has no cell in the grid, so there is no place of its own to open on and the cursor
// falls back to (0, 0).
TEST_F(WorldMap, TheStarFormOpensTheGridOnTheBareHero) {
    g_allClearShown = 1;
    g_fatherLetterShown = 1;
    g_playerForm = FORM_STAR_KID;
    EnterAndChoose(42, 30);
    PressOnMap(BUTTON_CANCEL);
    EXPECT_EQ(g_formGridRow, 0);
    EXPECT_EQ(g_formGridColumn, 0);
}

// ---- Drawing ----

// Ground tiles of the map picture's 3 x 3 block, 64 x 64 each.
int GroundBlits() {
    // A tile is known by its source rectangle: 64 x 64, with its left edge on a 64 px step, inside
    // the 192 x 192 block. An uncovered world in view adds 21 of them.
    int n = 0;
    for (const SysBlitRecord& b : g_sysRecord.blits)
        if (b.src == g_pictures[PIC_MAP_1].surface && b.rect.right - b.rect.left == 64 &&
            b.rect.bottom - b.rect.top == 64 && b.rect.left % 64 == 0 && b.rect.right <= 192 &&
            b.rect.bottom <= 192)
            ++n;
    return n;
}

// The next stage to play decides: with 0 cleared it is stage 1, so world 1 alone shows; with 4
// cleared it is stage 5, which uncovers world 2 and doubles the count.
TEST_F(WorldMap, WorldsAreUncoveredUpToTheNextStageToPlay) {
    g_allClearShown = 1;
    EnterAndChoose(0, 1);
    g_sysRecord.Clear();
    DrawWorldMapScene();
    EXPECT_EQ(GroundBlits(), 21);                                 // world 1 only; world 2 lies under clouds
    EXPECT_TRUE(BlitAt(PIC_MAP_2, 192, 160, 224, 192, 136, 144)); // stage 1 not cleared
    // World 2's row begins 224 px down and its first cell 64 px below that, hence y 288.
    EXPECT_TRUE(BlitAt(PIC_MAP_2, 128, 0, 160, 32, 96, 288));     // a cloud where world 2 lies

    EnterAndChoose(4, 5);
    g_mapScroll = 0; // look at worlds 1 and 2 together
    g_sysRecord.Clear();
    DrawWorldMapScene();
    EXPECT_EQ(GroundBlits(), 42);
}

TEST_F(WorldMap, TheLastCastleAppearsOnceTheStageBeforeItIsCleared) {
    g_allClearShown = 1;
    // At 40 the next stage to play is 41 and stage 42 stays hidden; at 41 it is 42 itself, and its
    // mark and the path to it appear together.
    for (u32 highest : {40u, 41u}) {
        EnterAndChoose(highest, 35);
        ASSERT_EQ(g_mapScroll, -1344.0); // world 7's row top at y 0
        g_sysRecord.Clear();
        DrawWorldMapScene();
        int marksAt42 = 0;
        // Matched by place, not by source rectangle, so a mark of any look counts. The cursor
        // stands on stage 35, seven columns away.
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.src == g_pictures[PIC_MAP_2].surface && b.x == 136 + 48 * 7 && b.y == 144) ++marksAt42;
        // The path is 16 px wide and starts where stage 41's 32 px mark ends: 136 + 288 + 32 =
        // 456, up to the next mark at 472.
        const bool pathTo42 = BlitAt(PIC_MAP_2, 224, 160, 240, 192, 168 + 48 * 6, 144);
        EXPECT_EQ(marksAt42, highest >= 41 ? 1 : 0) << highest;
        EXPECT_EQ(pathTo42, highest >= 41) << highest;
    }
}

TEST_F(WorldMap, TheGRowAndTheLongGaugeComeWithTheOpenGWorld) {
    g_allClearShown = 1;
    g_fatherLetterShown = 1;
    for (u8 open : {u8(0), u8(1)}) {
        g_gWorldOpened = open;
        EnterAndChoose(42, 40);
        g_mapScroll = -1568 + 224; // the G world's row at y 224
        g_sysRecord.Clear();
        DrawWorldMapScene();
        // The G row's first cell: ground when open, clouds otherwise.
        EXPECT_EQ(BlitAt(PIC_MAP_1, 0, 0, 64, 64, 96, 288), open == 1) << int(open);
        // Both gauges are centred on x 448: 128 px from 384 when open, 96 px from 400 when closed.
        // Checking both catches one drawn over the other.
        EXPECT_EQ(BlitAt(PIC_MAP_2, 192, 264, 320, 272, 384, 444), open == 1) << int(open);
        EXPECT_EQ(BlitAt(PIC_MAP_2, 192, 264, 288, 272, 400, 444), open == 0) << int(open);
    }
}

TEST_F(WorldMap, TheStatusBarShowsTheCountersWithinTheirDigits) {
    g_allClearShown = 1;
    EnterAndChoose(0, 1);
    g_lives = 7;
    g_soulCount = 42;
    // The score has eight digits and stops at all nines; dropping the leading digit instead would
    // show 23456789.
    g_score = 123456789; // shown as 99999999
    g_sysRecord.Clear();
    DrawWorldMapScene();
    // Digits stand 16 px apart in the picture, so the left edge divided by 16 is the digit: 112 /
    // 16 = 7. The result is -1 when no digit was drawn at that x.
    auto digitAt = [](int x) {
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.src == g_pictures[PIC_SYSTEM].surface && b.y == 26 && b.x == x && b.rect.top == 224)
                return b.rect.left / 16;
        return -1;
    };
    EXPECT_EQ(digitAt(282), 0);
    EXPECT_EQ(digitAt(295), 7);
    EXPECT_EQ(digitAt(382), 4);
    EXPECT_EQ(digitAt(395), 2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(digitAt(500 + 13 * i), 9) << i;
    g_score = 1234;
    g_sysRecord.Clear();
    DrawWorldMapScene();
    EXPECT_EQ(digitAt(500), 0);
    // 1234 is padded to 00001234, which puts the 1 at index 4 and the 4 at index 7.
    EXPECT_EQ(digitAt(500 + 13 * 4), 1);
    EXPECT_EQ(digitAt(500 + 13 * 7), 4);
}

TEST_F(WorldMap, TheCursorNameAndChipMarkFollowTheStage) {
    g_allClearShown = 1;
    EnterAndChoose(3, 2);
    g_gChipTaken[2] = 1;
    g_sysRecord.Clear();
    DrawWorldMapScene();
    const SysTextRecord* name = Text("1-2:墓場の地下");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 260);
    EXPECT_EQ(name->y, 362);
    EXPECT_EQ(name->height, 20);
    EXPECT_GT(Blits(PIC_SPRITES_1), 0); // the chip of stage 2
    int cursor = 0;
    for (const SysBlitRecord& b : g_sysRecord.blits)
        if (b.src == g_pictures[PIC_MAP_2].surface && b.rect.left >= 256 && b.rect.top >= 160 &&
            b.rect.bottom - b.rect.top == 48)
            ++cursor;
    EXPECT_EQ(cursor, 1);

    // During a world scroll there is no cursor.
    g_gChipTaken[2] = 0;
    // Setting the state is enough here, because drawing goes by the globals as they stand.
    g_mapState = MAP_SCROLL_DOWN;
    g_sysRecord.Clear();
    DrawWorldMapScene();
    EXPECT_EQ(Blits(PIC_SPRITES_1), 0);
    for (const SysBlitRecord& b : g_sysRecord.blits)
        EXPECT_FALSE(b.src == g_pictures[PIC_MAP_2].surface && b.rect.bottom - b.rect.top == 48 &&
                     b.rect.left >= 256);
}

TEST_F(WorldMap, TheAllClearScreenDrawsNothingOfTheMap) {
    Enter(50, 50);
    Frame();
    ASSERT_EQ(g_mapState, u32(MAP_ALL_CLEAR));
    g_sysRecord.Clear();
    DrawWorldMapScene();
    EXPECT_EQ(Blits(PIC_MAP_1), 0);
    EXPECT_EQ(Blits(PIC_MAP_2), 0);
    EXPECT_EQ(Blits(PIC_SYSTEM), 0);
    EXPECT_EQ(Blits(PIC_OMAKE), 2);
    ASSERT_NE(Text("全ステージ制覇！"), nullptr);
    ASSERT_NE(Text("ヌボ図鑑が新しくなった！"), nullptr);
}

TEST_F(WorldMap, TheLettersPagesStandInTheirPlaces) {
    g_mapState = MAP_LETTER_PAGE_3;
    g_stage = 42;
    g_sceneTicks = 0;
    g_sysRecord.Clear();
    DrawWorldMapScene();
    const SysTextRecord* third = Text("これからは、ステージ選択画面で'Ｘ'を押すと");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->x, 120);
    EXPECT_EQ(third->y, 160);
    EXPECT_EQ(third->r, 112);
    const SysTextRecord* fourth = Text("自由に姿を変えられるから、それを利用すると良い。");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->y, 180);
    ASSERT_NE(Text("=================================="), nullptr);

    // Page 4 keeps its signature while it slides out.
    g_mapState = MAP_LETTER_CLOSING;
    g_sceneTicks = 10; // 10^3 x 640 / 8000 = 80 px out
    g_sysRecord.Clear();
    DrawWorldMapScene();
    const SysTextRecord* signature = Text("ヌボパパ");
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->x, 380);
    EXPECT_EQ(signature->y, 200);
    const SysTextRecord* first = Text("では、元気でな。");
    ASSERT_NE(first, nullptr);
    // At rest the line stands at x 120, and the 80 px slide takes it to 200. The signature moves
    // by the same amount, from 300 to 380.
    EXPECT_EQ(first->x, 200);
}

} // namespace

namespace {

// The fade cells drawn as whole 32 x 32 cells: how many, and which cell (-1 none, -2 mixed).
std::pair<int, int> FadeCells() {
    int n = 0, cell = -1;
    for (const SysBlitRecord& b : g_sysRecord.blits) {
        if (b.src != g_pictures[PIC_MASK].surface || b.rect.bottom - b.rect.top != 32) continue;
        const int k = b.rect.left / 32;
        // The first cell sets the value and a different one turns it into -2. No k is negative, so
        // it then stays -2, and one odd cell among 300 fails the test.
        cell = n == 0 || cell == k ? k : -2;
        ++n;
    }
    return {n, n ? cell : -1};
}

// The entry rows fit one cell lower every 4 ticks: at 11.5 two steps have passed, 7 - 2 = 5. The
// start rows fit one cell higher every 3 ticks from 17 on: (38 - 17) / 3 = 7. The panel states use
// 200 cells and go no higher than cell 3.
TEST_F(WorldMap, TheFadesFollowTheStateAndItsTimer) {
    struct Case {
        u32 state;
        f64 ticks;
        int count, cell;
    } cases[] = {
        {MAP_ENTER, 0, 300, 7},           {MAP_ENTER, 11.5, 300, 5},
        {MAP_ENTER, 24, 300, 1},          {MAP_ENTER, 29.9, 300, 0},
        {MAP_ENTER, 30, 0, -1},           {MAP_START_STAGE, 16.9, 0, -1},
        {MAP_START_STAGE, 17, 300, 0},    {MAP_START_STAGE, 20, 300, 1},
        {MAP_START_STAGE, 38, 300, 7},    {MAP_GRID_OPENING, 4, 200, 0},
        {MAP_GRID_OPENING, 16, 200, 3},   {MAP_GRID, 100, 200, 3},
        {MAP_LETTER_PAGE_2, 0, 200, 3},   {MAP_G_NOTICE_CLOSING, 0, 200, 3},
        {MAP_LETTER_CLOSING, 12, 200, 1}, {MAP_LETTER_CLOSING, 15, 200, 0},
        {MAP_CHOOSE, 5, 0, -1},
    };
    g_allClearShown = 1;
    g_fatherLetterShown = 1;
    EnterAndChoose(42, 30);
    for (const Case& c : cases) {
        // No frame runs between this and the draw, so the timer keeps the exact value of the case.
        g_mapState = c.state;
        g_sceneTicks = c.ticks;
        g_sysRecord.Clear();
        DrawWorldMapScene();
        const std::pair<int, int> fade = FadeCells();
        EXPECT_EQ(fade.first, c.count) << c.state << " at " << c.ticks;
        EXPECT_EQ(fade.second, c.cell) << c.state << " at " << c.ticks;
    }
}

// Opening cubes the ticks left and closing the ticks passed, out of 20: closing at 5 gives 5^3 *
// 640 / 8000 = 10. The result is cut to whole pixels, so opening at 19.5 gives 0. From a slide of
// 504 on, the icon would start at x 640 or beyond, and no blit is expected.
TEST_F(WorldMap, ThePanelSlidesInAndOutFromTheRight) {
    g_allClearShown = 1;
    g_fatherLetterShown = 1;
    EnterAndChoose(42, 30);
    struct Case {
        u32 state;
        f64 ticks;
        int slide;
    } cases[] = {{MAP_GRID_OPENING, 0, 640}, {MAP_GRID_OPENING, 10, 80}, {MAP_GRID_OPENING, 19.5, 0},
                 {MAP_GRID, 3, 0},           {MAP_GRID_CLOSING, 5, 10},  {MAP_GRID_CLOSING, 20, 640}};
    for (const Case& c : cases) {
        g_mapState = c.state;
        g_sceneTicks = c.ticks;
        g_sysRecord.Clear();
        DrawWorldMapScene();
        // The bare hero's icon stands at x 136 plus the slide.
        EXPECT_EQ(BlitAt(PIC_MAP_2, 0, 0, 32, 32, 136 + c.slide, 88), c.slide < 504)
            << c.state << " " << c.ticks;
    }
}

} // namespace
