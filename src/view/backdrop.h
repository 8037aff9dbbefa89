// The stage backdrop.
#pragma once
#include "platform/types.h"

extern u32 g_backdropKind;
void DrawBackdrop();
