// The ending story.
#pragma once
#include "platform/types.h"

void UpdateEndingScene();
void DrawEndingScene();
