// Checkpoints: where a stage restarts once passed.
#pragma once
#include "platform/types.h"

extern u32 g_checkpointStage;
void UpdateCheckpoint();
