// The credits roll at 1/64 s a frame (0.9375 ticks): the set-up and music, the roll's speed and
// stop, the backdrop schedule with its flickering changes, where the roll's pieces are drawn, the
// still picture with its fade, and quitting only on confirm after tick 6500.
#include <gtest/gtest.h>

#include "flow/stage_flow.h"
#include "hero/player_move.h"
#include "scene_fixture.h"
#include "scenes/credits_scene.h"
#include "scenes/scene_pictures.h"
#include "scenes/story_scenes.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "world/screen_shake.h"
#include "world/tile_layer.h"

namespace {

class Credits : public scene_fixture::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        ChangeToStoryScene(SCENE_CREDITS);
        g_backdropKind = 0;
        g_overlayKind = 0;
        g_quitRequested = 0;
        g_sysRecord.Clear();
    }
    // The scene at clock t and roll offset s, one frame of update with the timers stopped.
    static void At(f64 t, f64 s) {
        g_sceneTicks2 = t;
        g_storySlide = s;
        const f32 dt = g_frameSeconds;
        g_frameSeconds = 1.0f; // too long for the clock and the roll
        UpdateCreditsScene();
        g_frameSeconds = dt;
        g_sysRecord.Clear();
        DrawCreditsScene();
    }
    static bool TextAt(const char* text, int x, int y, int r = 255) {
        for (const SysTextRecord& t : g_sysRecord.texts)
            if (t.text == text && t.x == x && t.y == y && t.height == 20 && t.r == r) return true;
        return false;
    }
};

TEST_F(Credits, SetUpAt90StartsTheMusicAndARollThatStopsAt5760) {
    RunFrames(96, UpdateCreditsScene); // tick 90.0
    EXPECT_NE(g_currentMusic, u32(MUSIC_ENDING2));
    g_cameraX = 1000;
    g_shakeOffsetY = 3;
    RunFrames(1, UpdateCreditsScene);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_ENDING2));
    EXPECT_EQ(g_mapWidth, 20u);
    EXPECT_EQ(g_mapHeight, 15u);
    EXPECT_EQ(g_cameraX, 319);
    EXPECT_EQ(g_cameraY, 239);
    EXPECT_EQ(g_shakeOffsetY, 0);
    EXPECT_EQ(g_clockTicks, 0);
    // A music change by anything else runs the set-up again on the next frame.
    PlayMusic(MUSIC_MAIN_THEME);
    g_cameraX = 5;
    RunFrames(1, UpdateCreditsScene);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_ENDING2));
    EXPECT_EQ(g_cameraX, 319);
    // The roll moves once the clock is above 370, at one pixel a tick.
    RunUntilTicks(370, UpdateCreditsScene); // up to the first frame above 370
    EXPECT_EQ(g_storySlide, 0.9375);
    RunFrames(64, UpdateCreditsScene);
    EXPECT_DOUBLE_EQ(g_storySlide, 0.9375 * 65);
    // A frame between 0.2 and 0.25 s moves the clock but not the roll; a longer one neither.
    const f64 t = g_sceneTicks2, s = g_storySlide;
    g_frameSeconds = 0.25f;
    RunFrames(1, UpdateCreditsScene);
    EXPECT_DOUBLE_EQ(g_sceneTicks2, t + 15);
    EXPECT_EQ(g_storySlide, s);
    g_frameSeconds = 0.3f;
    RunFrames(1, UpdateCreditsScene);
    EXPECT_DOUBLE_EQ(g_sceneTicks2, t + 15);
    g_frameSeconds = 1.0f / 64;
    g_storySlide = 5759.5;
    RunFrames(3, UpdateCreditsScene);
    EXPECT_EQ(g_storySlide, CREDITS_ROLL_END);
    // After 8000 the music stops.
    g_sceneTicks2 = 8000.5;
    RunFrames(1, UpdateCreditsScene);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
}

TEST_F(Credits, TheBackdropChangesEvery600PixelsFlickeringFor30) {
    const struct {
        f64 s;
        u32 backdrop, overlay;
    } ROWS[] = {
        {270, 9, 9},   {271, 0, 0},   {272, 2, 0},   {285, 0, 0},   {300, 2, 0},
        {301, 2, 0},   {870, 2, 0},   {871, 2, 0},   {872, 1, 0},   {1480, 7, 3},
        {1481, 1, 0},  {1501, 7, 3},  {2080, 5, 0},  {2701, 14, 0}, {3290, 19, 6},
        {3291, 14, 0}, {3901, 11, 5}, {4480, 15, 0}, {4481, 11, 5}, {5090, 23, 0},
        {5669, 23, 0}, {5671, 23, 0}, {5672, 0, 0},  {5701, 0, 0},  {5760, 0, 0},
    };
    for (const auto& row : ROWS) {
        g_backdropKind = 9; // "left as set" shows as this
        g_overlayKind = 9;
        g_storySlide = row.s;
        const f32 dt = g_frameSeconds;
        g_frameSeconds = 1.0f;
        UpdateCreditsScene();
        g_frameSeconds = dt;
        EXPECT_EQ(g_backdropKind, row.backdrop) << row.s;
        EXPECT_EQ(g_overlayKind, row.overlay) << row.s;
    }
}

TEST_F(Credits, TheRollDrawsItsPiecesAtRollPositionsLessTheOffset) {
    // Ticks 125 to 370: the logo alone, over the dark screen.
    At(100, 0);
    EXPECT_EQ(Blits(PIC_TITLE_1), 0);
    EXPECT_EQ(Blits(PIC_MASK, 224, 0, 256, 32), 300);
    At(200, 0);
    EXPECT_TRUE(BlitAt(PIC_TITLE_1, 64, 208, 448, 352, 128, 168));
    EXPECT_TRUE(g_sysRecord.texts.empty());
    // Offset 400.7 (400 drawn): the first plate and heading, the handle's shadow and text.
    At(1000, 400.7);
    EXPECT_TRUE(BlitAt(PIC_SYSTEM, 0, 160, 128, 224, 160, 100));
    EXPECT_TRUE(BlitAt(PIC_SYSTEM, 64, 160, 256, 224, 288, 100));
    EXPECT_TRUE(TextAt("企画", 300, 118));
    EXPECT_TRUE(TextAt("効果音", 290, 468));
    EXPECT_TRUE(BlitAt(PIC_CHARSET_2, 160, 0, 192, 40, 240, 208));
    // Texts at y -40 or less, or 500 or more, are not drawn at all.
    EXPECT_FALSE(TextAt("ヌボ工房", 360, 550));
    At(1000, 451);
    EXPECT_TRUE(TextAt("ヌボ工房", 360, 499));
    EXPECT_TRUE(TextAt("ヌボ工房", 362, 501, 0) == false);
    At(1000, 989);
    EXPECT_TRUE(TextAt("ヌボ工房", 360, -39));
    EXPECT_TRUE(TextAt("ヌボ工房", 362, -37, 0));
    At(1000, 990);
    EXPECT_FALSE(TextAt("ヌボ工房", 360, -40));
    EXPECT_TRUE(TextAt("ヌボ工房", 362, -38, 0));
    // The cast: the hero first, the last boss last, 50 px apart.
    At(1000, 3400);
    EXPECT_TRUE(TextAt("ミルダン", 360, 170));
    EXPECT_TRUE(TextAt("出演", 300, 88));
    At(1000, 5100);
    EXPECT_TRUE(TextAt("恐怖の心", 360, 3570 + 50 * 34 - 5100));
    // The roll's end: the last plate at 190 and the line of rights at 290.
    At(1000, CREDITS_ROLL_END);
    EXPECT_TRUE(BlitAt(PIC_SYSTEM, 0, 160, 128, 224, 160, 190));
    EXPECT_TRUE(TextAt("製作・著作", 270, 208));
    EXPECT_TRUE(TextAt("(C) 2026 ヌボ工房", 240, 290));
    EXPECT_TRUE(BlitAt(PIC_CHARSET_19, 0, 0, 96, 160, 345, 5798 - 5760));
}

TEST_F(Credits, TheStillPictureFadesInAt6300) {
    At(6249, 5760);
    EXPECT_EQ(Blits(PIC_MASK, 0, 0, 32, 32), 0);
    // Fade cells 0 faintest to 7 dark, up from 6250, down to 0 from 6345.5.
    const struct {
        f64 t;
        int cell;
    } FADE[] = {{6250, 0},   {6254.5, 1}, {6260, 2},   {6281.5, 7}, {6300, 7},
                {6318.5, 7}, {6319, 6},   {6345.5, 1}, {6346, 0},   {6350, 0}};
    for (const auto& f : FADE) {
        At(f.t, 5760);
        // Before 6300 the dark screen lies under the fade, in cells like fade cell 7.
        const int under = f.cell == 7 && f.t < 6300 ? 300 : 0;
        EXPECT_EQ(Blits(PIC_MASK, 32 * f.cell, 0, 32 * f.cell + 32, 32), 300 + under) << f.t;
    }
    At(6351, 5760);
    EXPECT_EQ(Blits(PIC_MASK), 0);
    // The still picture: the sky tiles, the logo, the hero and the 25 creatures where the title has
    // them; no roll.
    EXPECT_EQ(Blits(PIC_TITLE_2), 80);
    EXPECT_TRUE(BlitAt(PIC_TITLE_2, 0, 0, 64, 64, 576, 384));
    EXPECT_TRUE(BlitAt(PIC_TITLE_1, 144, 368, 400, 464, 208, 40));
    EXPECT_TRUE(BlitAt(PIC_CHARSET_2, 0, 96, 32, 144, 536, 368));
    EXPECT_EQ(Blits(PIC_TITLE_3), 25);
    EXPECT_TRUE(BlitAt(PIC_TITLE_3, 0, 0, 32, 40, 484, 376));
    EXPECT_TRUE(BlitAt(PIC_TITLE_3, 224, 0, 256, 48, 138, 368));
    EXPECT_TRUE(g_sysRecord.texts.empty());
}

TEST_F(Credits, ConfirmQuitsOnlyAfterTick6500) {
    g_sceneTicks2 = 6000;
    for (int i = 0; i < 1000 && g_sceneTicks2 + 0.9375 <= CREDITS_QUIT_FROM; ++i)
        Press(BUTTON_CONFIRM, UpdateCreditsScene);
    EXPECT_EQ(g_quitRequested, 0);
    RunFrames(3, UpdateCreditsScene);
    EXPECT_GT(g_sceneTicks2, CREDITS_QUIT_FROM);
    EXPECT_EQ(g_quitRequested, 0);
    Press(BUTTON_CONFIRM, UpdateCreditsScene);
    EXPECT_EQ(g_quitRequested, 1);
    Press(BUTTON_CONFIRM, UpdateCreditsScene);
    EXPECT_EQ(g_quitRequested, 1); // asked once; the loop carries it out between passes
}

} // namespace
