// The stage file of an area: its size, the tile and front layers, and the object layer that fills
// the spawn table, the pickup list and the markers.
#pragma once
#include <cstddef>
#include "platform/types.h"

// Reads StageData\MAPss_aa.vrk of the program folder. A file that can't be opened is reported
// and ends the game.
void LoadStageFile(i32 stage, i32 area);
// Reads the stage file at a path; false (after the report and QuitGame) when it can't be opened.
bool ReadStageFile(const char* path);
// Reads stage-file text held in memory, exactly as ReadStageFile reads a file's contents.
void ReadStageText(const char* text, size_t size);
