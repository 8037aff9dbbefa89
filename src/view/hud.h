// The heads-up display.
#pragma once
#include "platform/types.h"

void DrawHud();
