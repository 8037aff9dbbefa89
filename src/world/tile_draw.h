// Drawing of the tile layer and the front layer.
#pragma once
#include "platform/types.h"

void DrawTileLayer();
void DrawFrontLayer();
