// The body frames of the hero's forms.
#pragma once
#include "platform/asset_manifest.h"
#include "platform/types.h"

// Draws a frame of a sheet: the rectangle (left, top) w x h at the hero's truncated corner plus
// (dx, dy).
void DrawHeroFrame(PictureId sheet, i32 left, i32 top, i32 w, i32 h, i32 dx, i32 dy);
// Draws the body of the current form (0 to 25) by its frame rules.
void DrawHeroBody();
