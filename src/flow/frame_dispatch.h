// The frame dispatcher: the loading frame, start-up, the scenes and the stage-play frame.
#pragma once
#include "platform/types.h"

enum SceneId : u32 {
    SCENE_STAGE = 0,
    SCENE_TITLE = 1,
    SCENE_WORLD_MAP = 2,
    SCENE_OPENING = 3,
    SCENE_FATHER_TALK = 4,
    SCENE_FATHER_DEFEATED = 5,
    SCENE_FATHER_WAKES = 6,
    SCENE_ENDING = 7,
    SCENE_CREDITS = 8,
};

extern u32 g_sceneId;
extern f64 g_sceneTicks;
extern f64 g_sceneTicks2;
extern u8 g_loadingShown;
extern u8 g_startedUp;
extern u8 g_leaveStage;
extern u8 g_welcomeShown;

// The frame-length limit of the stage logic and of the stage-flow sequences.
constexpr double LOGIC_FRAME_LIMIT = 0.12;

// One step of the stage-play frame; the two passes run their steps in table order.
struct StageStep {
    const char* name;
    void (*run)();
    bool skippedAfterClear = false; // the step belongs to the stage being played, not the next one
};
constexpr int STAGE_LOGIC_STEP_COUNT = 19;
constexpr int STAGE_DRAW_STEP_COUNT = 13;
extern StageStep g_stageLogicSteps[STAGE_LOGIC_STEP_COUNT];
extern StageStep g_stageDrawSteps[STAGE_DRAW_STEP_COUNT];

void RunFrame();
void RunStagePlayFrame();
void HandleKeyDown(u32 virtualKey);
// Changes the scene and clears the scene timers.
void ChangeScene(u32 scene);
// The same for the story scenes, which also start their script from the top.
void ChangeToStoryScene(u32 scene);
