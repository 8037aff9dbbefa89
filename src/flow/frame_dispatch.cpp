/*
 * Runs one frame of the program by handing it to the current scene. Menu and story scenes read the
 * buttons, update and draw; the stage scene runs a table of logic steps, then a table of draw
 * steps, then any active wipe. Events in a stage take effect late: they leave flags such as the
 * door number, cleared or game over, and the end of the exit wipe turns these into a new area, the
 * map, a story scene or the title. Steps share their state through globals, so their order in the
 * tables matters.
 */
#include "flow/frame_dispatch.h"

#include "bosses/boss_state.h"
#include "flow/checkpoints.h"
#include "flow/door_table.h"
#include "flow/game_lifecycle.h"
#include "flow/markers.h"
#include "flow/stage_events.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_contact.h"
#include "hero/player_draw.h"
#include "hero/player_move.h"
#include "hero/player_update.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "scenes/credits_scene.h"
#include "scenes/ending_scene.h"
#include "scenes/father_defeated_scene.h"
#include "scenes/story_scenes.h"
#include "scenes/title_scene.h"
#include "scenes/world_map_scene.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "view/hud.h"
#include "view/info_panel.h"
#include "view/pause_control.h"
#include "view/sign_window.h"
#include "world/effects.h"
#include "world/hit_boxes.h"
#include "world/pickup_list.h"
#include "world/screen_shake.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"
#include "world/tile_draw.h"

u32 g_sceneId = SCENE_TITLE;
f64 g_sceneTicks = 0;
f64 g_sceneTicks2 = 0;
u8 g_loadingShown = 0;
u8 g_startedUp = 0;
u8 g_leaveStage = 0;
u8 g_welcomeShown = 0;

void ChangeScene(u32 scene) {
    // Both tick counters restart with the scene, so its timing counts from zero.
    g_sceneId = scene;
    g_sceneTicks = 0;
    g_sceneTicks2 = 0;
}

void ChangeToStoryScene(u32 scene) {
    ChangeScene(scene);
    g_storyPage = 0;
    g_storySlide = 0;
}

void HandleKeyDown(u32 virtualKey) {
    switch (virtualKey) {
    // Virtual key codes: 27 is Escape and 81 is Q; below, 82 is R and 123 is F12.
    case 27:
    case 81: QuitGame(); break;
    case 82:
    case 123: ResetToTitle(); break;
    default: break;
    }
}

void RunFrame() {
    // The first frame only draws the message and returns, so that it can appear before StartUp
    // runs in the second frame.
    if (!g_loadingShown) {
        g_loadingShown = 1;
        DrawString("NOW LOADING...", 20, 470, 450, 255, 255, 255);
        return;
    }
    if (!g_startedUp) {
        g_startedUp = 1;
        StartUp();
    }
    switch (g_sceneId) {
    case SCENE_STAGE: RunStagePlayFrame(); break;
    case SCENE_TITLE:
        UpdateButtons();
        UpdateTitleScene();
        DrawTitleScene();
        break;
    case SCENE_WORLD_MAP:
        UpdateButtons();
        UpdateWorldMapScene();
        DrawWorldMapScene();
        break;
    case SCENE_OPENING:
        UpdateButtons();
        UpdateOpeningScene();
        DrawOpeningScene();
        break;
    case SCENE_FATHER_TALK:
        UpdateButtons();
        UpdateFatherTalkScene();
        DrawFatherTalkScene();
        break;
    case SCENE_FATHER_DEFEATED:
        UpdateButtons();
        UpdateFatherDefeatedScene();
        DrawFatherDefeatedScene();
        break;
    case SCENE_FATHER_WAKES:
        UpdateButtons();
        UpdateFatherWakesScene();
        DrawFatherWakesScene();
        break;
    case SCENE_ENDING:
        UpdateButtons();
        UpdateEndingScene();
        DrawEndingScene();
        break;
    case SCENE_CREDITS:
        UpdateButtons();
        UpdateCreditsScene();
        DrawCreditsScene();
        break;
    default: break;
    }
}

static void UpdateCheckpointWhileNotPassed() {
    // Once the current stage's checkpoint is held its rule is not tested again, which also stops
    // stage 41's route from advancing.
    if (g_checkpointStage != g_stage) UpdateCheckpoint();
}

// Run in array order. The checkpoint test comes last, so an event flag set by RunStageEvents
// counts in the same pass. The steps marked true are passed over once the stage is cleared.
StageStep g_stageLogicSteps[STAGE_LOGIC_STEP_COUNT] = {
    {"UpdateStageTimers", UpdateStageTimers},
    {"UpdateButtons", UpdateButtons},
    {"UpdatePlayer", UpdatePlayer},
    {"UpdateActors", UpdateActors},
    {"CollidePlayerWithActors", CollidePlayerWithActors},
    {"ResolvePlayerMove", ResolvePlayerMove},
    {"UpdateShots", UpdateShots},
    {"ResolveShotHits", ResolveShotHits},
    {"ResolvePlayerHitBoxes", ResolvePlayerHitBoxes},
    {"ResolveActorHitBoxes", ResolveActorHitBoxes},
    {"UpdateSpawnTable", UpdateSpawnTable},
    {"UpdateEffects", UpdateEffects},
    {"UpdatePickups", UpdatePickups},
    {"CollectPickups", CollectPickups},
    {"SpawnPickupsInView", SpawnPickupsInView},
    {"CheckMarkers", CheckMarkers},
    {"UpdateScreenShake", UpdateScreenShake},
    {"RunStageEvents", RunStageEvents, true},
    {"UpdateCheckpoint", UpdateCheckpointWhileNotPassed, true},
};

// Later steps draw over earlier ones, so the HUD and the windows come last.
StageStep g_stageDrawSteps[STAGE_DRAW_STEP_COUNT] = {
    {"DrawBackdrop", DrawBackdrop},
    {"DrawTileLayer", DrawTileLayer},
    {"DrawMarkers", DrawMarkers},
    {"DrawPickups", DrawPickups},
    {"DrawActors", DrawActors},
    {"DrawShots", DrawShots},
    {"DrawPlayer", DrawPlayer},
    {"DrawFrontLayer", DrawFrontLayer},
    {"DrawAtmosphereOverlay", DrawAtmosphereOverlay},
    {"DrawEffects", DrawEffects},
    {"DrawHud", DrawHud},
    {"DrawSignWindow", DrawSignWindow},
    {"DrawInfoPanel", DrawInfoPanel},
};

static void FinishExitWipe() {
    // Game over wins over a clear, and a clear wins over a door; with none of them set, the hero
    // goes back to the map.
    if (g_gameOver) {
        ResetToTitle();
    } else if (g_stageCleared) {
        if (g_fatherDefeated) {
            ReturnToWorldMap();
            // Called after ReturnToWorldMap so that the story scene is the one left in g_sceneId.
            ChangeToStoryScene(SCENE_FATHER_DEFEATED);
        } else if (g_lastBossDefeated) {
            ReturnToWorldMap();
            ChangeToStoryScene(SCENE_ENDING);
        } else {
            ReturnToWorldMap();
        }
    } else if (g_doorNumber != 0) {
        ResetStageState();
        // FollowDoor still needs g_doorNumber, which stays set until the entry wipe has finished.
        FollowDoor();
        if (g_stage == 41 && g_area == 21) {
            PlayMusic(MUSIC_NONE);
            ChangeToStoryScene(SCENE_FATHER_TALK);
            PlaySoundBuffer(g_sounds[SND_PAGE_A]);
        }
        // Also started when the talk scene takes over; this file advances the wipe only in stage
        // frames, so it plays once the stage scene is back.
        StartEntryWipe();
    } else {
        ReturnToWorldMap();
    }
}

void RunStagePlayFrame() {
    if (!g_stageFrozen && !g_signWindowOpen) UpdatePauseControl();
    if (g_signWindowOpen) UpdateSignWindow();
    // A frame longer than the limit skips the stage flow and the logic pass, but is still drawn
    // and still advances the wipes.
    const bool shortFrame = g_frameSeconds <= LOGIC_FRAME_LIMIT;
    if (shortFrame) UpdateStageFlow();
    if (shortFrame && !g_paused && !g_stageFrozen && !g_signWindowOpen) {
        for (const StageStep& step : g_stageLogicSteps) {
            // A clear earlier in this pass may have advanced g_stage already.
            if (step.skippedAfterClear && g_stageCleared) continue;
            step.run();
        }
    } else if (g_paused && g_infoPanelState == 2 && !g_stageFrozen && !g_signWindowOpen) {
        // The logic pass that normally reads the buttons does not run while paused, so they are
        // read here.
        UpdateButtons();
        // Only stages up to g_highestStage can be left from the panel: with 5, stage 5 can be left
        // but stage 6 cannot.
        if (g_stage <= g_highestStage && g_buttonPressed[BUTTON_RELEASE]) {
            StopAllSounds();
            g_playerDied = 0;
            g_leaveStage = 1;
        }
    }
    for (const StageStep& step : g_stageDrawSteps) step.run();
    if (g_wipeInActive) {
        // The argument is 1 when the stage was entered without a door, which is why the door
        // number is cleared only after the wipe.
        RunStageEnterWipe(g_doorNumber == 0 ? 1 : 0);
        if (g_wipeDone) {
            g_doorNumber = 0;
            // Both wipes report through this flag, so it is cleared before the exit wipe below can
            // read it.
            g_wipeDone = 0;
            g_stageFrozen = 0;
            if (g_stage == 1 && g_area == 1 && g_highestStage == 0 && !g_welcomeShown) {
                OpenSignWindow(13); // the welcome text
                g_welcomeShown = 1;
            }
        }
    }
    if (g_wipeOutActive) {
        RunStageExitWipe();
        if (g_wipeDone) {
            // Cleared before FinishExitWipe, which may start an entry wipe that uses the same
            // flag.
            g_wipeDone = 0;
            FinishExitWipe();
        }
    }
    // Handled last, after this frame's steps and wipes have finished with the stage's state.
    if (g_leaveStage) {
        g_leaveStage = 0;
        ReturnToWorldMap();
    }
}
