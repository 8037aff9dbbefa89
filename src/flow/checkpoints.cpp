#include "flow/checkpoints.h"

u32 g_checkpointStage = 0;
void UpdateCheckpoint() {}
