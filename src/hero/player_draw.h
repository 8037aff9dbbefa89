// Drawing of the hero in all 26 forms.
#pragma once
#include "platform/types.h"

void DrawPlayer();
