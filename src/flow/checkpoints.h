// Checkpoints: where a stage restarts once passed, and the route through stage 41.
#pragma once
#include "platform/types.h"

extern u32 g_checkpointStage; // the stage whose checkpoint was passed; 0 none

// How a stage's checkpoint is passed.
enum CheckpointKind : u32 {
    CHECKPOINT_NEVER,
    CHECKPOINT_AREA,        // being in the area
    CHECKPOINT_AREA_COLUMN, // in the area with the hero's centre column above the threshold
    CHECKPOINT_EVENT_FLAG,  // the event flag is 1, in any area
};

struct CheckpointRule {
    CheckpointKind kind;
    u32 area;
    i32 value; // column threshold or event flag index
};

constexpr int CHECKPOINT_RULE_COUNT = 50;
// Row s - 1 is stage s.
extern const CheckpointRule g_checkpointRules[CHECKPOINT_RULE_COUNT];

// The last step of the logic pass, while the stage's checkpoint is not held.
void UpdateCheckpoint();
