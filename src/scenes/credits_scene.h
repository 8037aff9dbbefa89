// The credits roll.
#pragma once
#include "platform/types.h"

void UpdateCreditsScene();
void DrawCreditsScene();
