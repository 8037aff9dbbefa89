/*
 * Starts the program, resets it to the title and takes it down. StartUp ends in ResetToTitle, so
 * the title begins with the progress held in the save file. Quitting runs in two stages through
 * g_quitRequested: a request raises it from 0 to 1, and FinishQuit tears down only when it finds
 * 1, moving it on to 2.
 */
#include "flow/game_lifecycle.h"

#include "flow/checkpoints.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/sound.h"
#include "scenes/story_scenes.h"
#include "scenes/title_scene.h"
#include "scenes/world_map_scene.h"
#include "sys/random.h"
#include "sys/window.h"
#include "world/pickup_list.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

void StartUp() {
    InitJoystick();
    SysSeedRandom(SysCalendarSeconds());
    LoadAllAssets();
    ResetToTitle();
}

void QuitGame() {
    // A request made after the teardown must not turn 2 back into 1, or FinishQuit would run
    // again.
    if (!g_quitRequested) g_quitRequested = 1;
}

void DeleteAllObjects() {
    DeleteAllActors();
    DeleteAllShots();
    DeleteAllPickups();
}

void FinishQuit() {
    if (g_quitRequested != 1) return;
    g_quitRequested = 2;
    PlayMusic(MUSIC_NONE);
    DeleteAllObjects();
    ReleaseJoystick();
    SysPostMessage(SYS_MSG_CLOSE);
}

void ResetToTitle() {
    PlayMusic(MUSIC_NONE);
    StopAllSounds();
    // Overwrites the progress globals, so progress not yet saved is lost here.
    LoadSaveFile();
    g_tileWidth = 32;
    g_tileHeight = 32;
    ChangeScene(SCENE_TITLE);
    g_titleState = 0;
    g_titleCursor = 0;
    g_titleDropY = -80.0;
    g_titleDropVY = 0;
    g_mapState = 0;
    g_mapScroll = 0;
    g_mapScrollStart = 0;
    g_storyPage = 0;
    g_storySlide = 0;
    g_mapNotice = 0;
    g_playerDied = 0;
    g_gameOver = 0;
    g_checkpointStage = 0;
    g_routeState = 0;
    g_welcomeShown = 0;
    g_fatherTalkSeen = 0;
    // Must follow LoadSaveFile, which sets g_playerForm.
    g_titleSavedForm = g_playerForm;
    g_wipeInActive = 0;
    g_wipeOutActive = 0;
    g_wipeDone = 0;
    g_doorNumber = 0;
    g_currentMusic = 0;
    ResetStageVisit();
}
