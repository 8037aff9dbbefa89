// The form information page: the pause page and the encyclopedia page.
#pragma once
#include "platform/types.h"

void DrawInfoPanel();
