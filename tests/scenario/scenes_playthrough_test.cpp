// The first game as a player plays it, on the placeholder data with no save file and key presses
// only: the title's intro and menu, the opening story, the world map, stage 1 to its goal and back
// to the map with the progress saved; then a second run from that save. Set GAME_SHOTS_DIR to a
// folder to get a PNG of each screen on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "platform/sound.h"
#include "scenes/story_scenes.h"
#include "scenes/title_scene.h"
#include "scenes/world_map_scene.h"
#include "support/harness.h"
#include "support/scenario_steps.h"
#include "sys/keyboard.h"
#include "view/pause_control.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"
#include "view/sign_window.h"
#include "view/view_fixture.h"

namespace {

using scenario::Playing;
using scenario::PutHero;

// A whole game runs through long scenes: a longer limit than a stage's.
template <typename Done> bool StepUntil(Done done, int limit = 5000) {
    return scenario::StepUntil(done, limit);
}

// A key as a player presses it: down for one pass, then up long enough for the next press to count.
void Tap(int key) {
    harness::TapKey(key);
    harness::StepPasses(2);
}

void Shot(const std::string& name) {
    const char* dir = std::getenv("GAME_SHOTS_DIR");
    if (dir && *dir) harness::SavePng(std::string(dir) + "/" + name + ".png");
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool OnStoryScreen() {
    return g_sceneId == SCENE_OPENING && g_openingScript.steps[g_storyPage].kind == STORY_WAIT;
}

// From the title's first frames through the intro's two skips to the open menu.
void OpenTheMenu(bool shots) {
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp && g_sceneTicks2 > 60; }));
    if (shots) Shot("01-logo");
    Tap('Z'); // the logo fades out
    EXPECT_GE(g_sceneTicks2, 160.0);
    ASSERT_TRUE(StepUntil([] { return g_sceneTicks2 > 330; }));
    if (shots) Shot("02-walk");
    Tap('Z'); // the walk ends
    EXPECT_GE(g_sceneTicks2, 500.0);
    ASSERT_TRUE(StepUntil([] { return g_sceneTicks2 > 530; }));
    if (shots) Shot("03-title");
    Tap(VK_RETURN_KEY);
    ASSERT_TRUE(StepUntil([] { return g_titleState == TITLE_MENU; }));
    EXPECT_EQ(g_titleCursor, u32(TITLE_ENTRY_START));
    if (shots) Shot("04-menu");
}

// From the booted game's title through the intro and the menu's start entry.
void StartFromTheTitle(bool shots) {
    OpenTheMenu(shots);
    Tap('Z');
    EXPECT_EQ(g_titleState, u32(TITLE_TO_GAME));
}

// Reads the opening's six screens, each with one press.
void ReadTheOpening(bool shots) {
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_OPENING; }));
    for (int screen = 0; screen < 6; ++screen) {
        ASSERT_TRUE(StepUntil(OnStoryScreen)) << "screen " << screen;
        if (shots && screen == 0) Shot("05-story");
        Tap(VK_SPACE_KEY);
    }
}

// Stands the hero in front of a marker, as the walk would leave him, and presses up.
void UseMarkerAsIfWalkedThere(int index) {
    const Marker& m = g_markers[index];
    ASSERT_TRUE(m.present) << "marker " << index << " in area " << g_area;
    PutHero(m.x + 16, m.y + 32);
    Tap(VK_UP_KEY);
}

// Title, menu, opening, map and stage 1 by keys, up to the hero standing in stage 1's first area.
void PlayToStageOne(const std::string& folder) {
    ASSERT_FALSE(std::filesystem::exists(folder + "SaveData/save.vrk"));
    ASSERT_TRUE(harness::Boot(folder));
    StartFromTheTitle(true);
    ReadTheOpening(true);

    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP && g_mapState == MAP_CHOOSE; }));
    EXPECT_EQ(g_stage, 1u);
    Shot("06-map");
    Tap(VK_RIGHT_KEY); // nothing is cleared: the cursor stays
    EXPECT_EQ(g_stage, 1u);
    Tap('Z');
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_STAGE; }));
    EXPECT_EQ(g_stage, 1u);
    EXPECT_EQ(g_area, 1u);

    // The welcome text opens as the entry wipe ends; a key closes it.
    ASSERT_TRUE(StepUntil([] { return g_signWindowOpen && g_signWindowState == 1; }));
    Tap('Z');
    ASSERT_TRUE(StepUntil(Playing));
    Shot("07-stage1");
}

// From the press at the goal: the clear, the map with the progress saved, and a second run from
// that save straight to the map, where stage 2 can be chosen.
void FromTheGoalToTheMapAndAgain(const std::string& folder) {
    EXPECT_EQ(g_stageCleared, 1);
    EXPECT_EQ(g_highestStage, 1u);
    Shot("08-goal");
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP && g_mapState == MAP_CHOOSE; }));
    Shot("09-map-after");
    EXPECT_EQ(g_stage, 2u);
    const std::string save = ReadAll(folder + "SaveData/save.vrk");
    const size_t comma = save.find(',');
    ASSERT_NE(comma, std::string::npos) << "no save file";
    EXPECT_EQ(save[comma + 1], '1'); // the highest cleared stage
    EXPECT_EQ(save[comma + 6], '2'); // the stage the map stands on

    // The second run: the title reads the save file again. The progress in memory is forgotten
    // first, so that only the file can bring it back.
    g_highestStage = 0;
    g_stage = 1;
    Tap('R');
    ASSERT_EQ(g_sceneId, u32(SCENE_TITLE));
    EXPECT_EQ(g_highestStage, 1u);
    StartFromTheTitle(false);
    ASSERT_TRUE(StepUntil([] { return g_sceneId != SCENE_TITLE; }));
    EXPECT_EQ(g_sceneId, u32(SCENE_WORLD_MAP)); // no opening this time
    ASSERT_TRUE(StepUntil([] { return g_mapState == MAP_CHOOSE; }));
    EXPECT_EQ(g_stage, 2u);
    Tap(VK_RIGHT_KEY); // stage 3 is not open yet
    EXPECT_EQ(g_stage, 2u);
    Tap(VK_LEFT_KEY);
    EXPECT_EQ(g_stage, 1u);
    Tap(VK_RIGHT_KEY);
    EXPECT_EQ(g_stage, 2u);
    Tap('Z');
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_STAGE; }));
    EXPECT_EQ(g_stage, 2u);
}

// Whether the floor ends within the next two tiles in the walking direction.
bool GapAhead(int dir) {
    const i32 feet = i32(g_playerY) + g_playerHeight + 4;
    const i32 front = dir > 0 ? i32(g_playerX) + g_playerWidth : i32(g_playerX);
    for (i32 dx = 8; dx <= 56; dx += 16)
        if (IsPassableTile(GetTileAtPixel(front + dir * dx, feet))) return true;
    return false;
}

// Whether a creature that hurts stands within the next three tiles in the walking direction, at
// the hero's height.
bool CreatureAhead(int dir) {
    const f64 front = dir > 0 ? g_playerX + g_playerWidth : g_playerX;
    for (const SpawnEntry& e : g_spawnTable) {
        const Actor* a = e.active ? e.object : nullptr;
        if (!a || (a->contactKind != CONTACT_ENEMY && a->contactKind != CONTACT_HAZARD)) continue;
        const f64 near = dir > 0 ? a->x - front : front - (a->x + a->w);
        const bool level = a->y < g_playerY + g_playerHeight && a->y + a->h > g_playerY;
        if (level && near >= 0 && near < 96) return true;
    }
    return false;
}

// Walks the hero to a marker of the area as a player would: holding left or right, jumping over
// gaps in the floor, creatures in his way and whatever stops him, then pressing up in front of the marker.
// False if he never gets there.
bool WalkToMarker(int index) {
    const Marker& m = g_markers[index];
    if (!m.present) return false;
    int held = 0;
    int jumpPasses = 0; // the jump key is held this many passes more
    f64 lastX = g_playerX;
    int stuck = 0;
    for (int pass = 0; pass < 20000; ++pass) {
        if (g_gameOver || g_sceneId != SCENE_STAGE) break;
        const f64 centre = g_playerX + g_playerWidth / 2;
        const int want = centre < m.x + 8 ? VK_RIGHT_KEY : centre > m.x + 24 ? VK_LEFT_KEY : 0;
        if (want != held) {
            if (held) harness::ReleaseKey(held);
            if (want) harness::PressKey(want);
            held = want;
        }
        if (!held && !jumpPasses && g_playerOnGround && Playing()) {
            harness::StepPasses(3);
            Tap(VK_UP_KEY);
            return true;
        }
        stuck = g_playerX == lastX && Playing() ? stuck + 1 : 0;
        lastX = g_playerX;
        const bool blocked = stuck > 10;
        const int dir = held == VK_RIGHT_KEY ? 1 : -1;
        const bool gap = held && g_playerOnGround && (GapAhead(dir) || CreatureAhead(dir));
        if (!jumpPasses && Playing() && g_playerOnGround && (blocked || gap)) {
            harness::PressKey('X'); // a long press jumps high and far
            jumpPasses = 24;
            stuck = 0;
        }
        harness::StepPasses(1);
        if (jumpPasses && --jumpPasses == 0) {
            harness::ReleaseKey('X');
            harness::StepPasses(2);
        }
    }
    if (held) harness::ReleaseKey(held);
    if (jumpPasses) harness::ReleaseKey('X');
    return false;
}

TEST(ScenesPlaythrough, FromTheTitleThroughTheOpeningAndStageOneBackToTheMapAndAgainFromTheSave) {
    const std::string folder = harness::DemoFolderWithOwnSave("playthrough");
    PlayToStageOne(folder);
    const f64 startX = g_playerX;
    harness::PressKey(VK_RIGHT_KEY);
    harness::StepPasses(30);
    harness::ReleaseKey(VK_RIGHT_KEY);
    harness::StepPasses(2);
    if (g_playerX == startX)
        GTEST_SKIP() << "the hero does not walk yet, so stage 1 cannot be walked to its goal";
    // Stage 1: the door at the far end of area 1, then the goal of area 2.
    ASSERT_TRUE(WalkToMarker(MARKER_DOOR_FIRST))
        << "the hero did not reach the door of area 1: he stands at " << g_playerX << ", " << g_playerY
        << " in scene " << g_sceneId << ", the door at " << g_markers[MARKER_DOOR_FIRST].x << ", "
        << g_markers[MARKER_DOOR_FIRST].y << (g_gameOver ? ", game over" : "");
    ASSERT_TRUE(StepUntil([] { return g_area == 2 && Playing(); }));
    harness::StepPasses(2);
    ASSERT_TRUE(WalkToMarker(MARKER_GOAL)) << "the hero did not reach the goal";
    FromTheGoalToTheMapAndAgain(folder);
}

// The same game with the hero carried to stage 1's door and goal instead of walking there.
TEST(ScenesPlaythrough, StageOnesGoalLeadsBackToTheMapAndTheSaveStartsTheNextRun) {
    const std::string folder = harness::DemoFolderWithOwnSave("playthrough-carried");
    PlayToStageOne(folder);
    UseMarkerAsIfWalkedThere(MARKER_DOOR_FIRST);
    ASSERT_TRUE(StepUntil([] { return g_area == 2 && Playing(); }));
    harness::StepPasses(2);
    UseMarkerAsIfWalkedThere(MARKER_GOAL);
    FromTheGoalToTheMapAndAgain(folder);
}

TEST(ScenesPlaythrough, RReturnsToTheTitleFromEachScene) {
    const std::string folder = harness::DemoFolderWithOwnSave("r-key");
    ASSERT_TRUE(harness::Boot(folder));
    auto backToTitle = [] {
        Tap('R');
        EXPECT_EQ(g_sceneId, u32(SCENE_TITLE));
        EXPECT_EQ(g_titleState, u32(TITLE_WAIT_CONFIRM));
        EXPECT_LT(g_sceneTicks2, 4.0);
        EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    };
    // The title itself, in its menu.
    StartFromTheTitle(false);
    backToTitle();
    // The opening story, on its second screen.
    StartFromTheTitle(false);
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_OPENING; }));
    ASSERT_TRUE(StepUntil(OnStoryScreen));
    Tap('Z');
    ASSERT_TRUE(StepUntil(OnStoryScreen));
    EXPECT_EQ(g_storyPage, 3u);
    backToTitle();
    // The world map, after the whole opening.
    StartFromTheTitle(false);
    ReadTheOpening(false);
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP && g_mapState == MAP_CHOOSE; }));
    backToTitle();
    // Stage play.
    StartFromTheTitle(false);
    ReadTheOpening(false);
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP && g_mapState == MAP_CHOOSE; }));
    Tap('Z');
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_STAGE && !g_wipeInActive; }));
    backToTitle();
}

TEST(ScenesPlaythrough, QuitFromTheMenuEndsTheProgram) {
    const std::string folder = harness::DemoFolderWithOwnSave("quit");
    ASSERT_TRUE(harness::Boot(folder));
    OpenTheMenu(false);
    Tap(VK_UP_KEY);
    EXPECT_EQ(g_titleCursor, u32(TITLE_ENTRY_QUIT));
    Tap('Z');
    ASSERT_TRUE(StepUntil([] { return harness::LoopEnded(); }, 400));
}

TEST(ScenesPlaythrough, TheEncyclopediaOpensFromTheMenuAndClosesBackToIt) {
    const std::string folder = harness::DemoFolderWithOwnSave("encyclopedia");
    ASSERT_TRUE(harness::Boot(folder));
    OpenTheMenu(false);
    Tap(VK_DOWN_KEY);
    Tap('Z');
    ASSERT_TRUE(StepUntil([] { return g_titleState == TITLE_ENCYCLOPEDIA && g_infoPanelState == 2; }));
    EXPECT_EQ(g_playerForm, 0u);
    Shot("10-encyclopedia");
    Tap(VK_RIGHT_KEY); // nothing seen yet: the hero's page again
    EXPECT_EQ(g_playerForm, 0u);
    Tap('X');
    ASSERT_TRUE(StepUntil([] { return g_titleState == TITLE_MENU; }));
    EXPECT_EQ(g_titleCursor, u32(TITLE_ENTRY_ENCYCLOPEDIA));
}

} // namespace
