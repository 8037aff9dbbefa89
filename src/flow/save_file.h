// The save file.
#pragma once
#include "platform/types.h"

void LoadSaveFile();
void WriteSaveFile();
