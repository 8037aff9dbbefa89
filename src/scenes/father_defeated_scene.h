// The event after the father boss falls.
#pragma once
#include "platform/types.h"

void UpdateFatherDefeatedScene();
void DrawFatherDefeatedScene();
