// Sprite, line and text drawing into the back buffer.
#pragma once
#include "platform/display.h"
#include "platform/types.h"

// Right and bottom are exclusive: left 0 and right 32 cover 32 columns.
void DrawSprite(i32 x, i32 y, PictureSlot* slot, i32 left, i32 top, i32 right, i32 bottom);
void DrawSpriteWorld(i32 x, i32 y, PictureSlot* slot, i32 left, i32 top, i32 right, i32 bottom);
void DrawSpriteParallax(i32 x, i32 y, PictureSlot* slot, i32 left, i32 top, i32 right, i32 bottom);
void DrawSpriteShaken(i32 x, i32 y, PictureSlot* slot, i32 left, i32 top, i32 right, i32 bottom);
// Takes screen coordinates; each colour part keeps only its low eight bits, so 256 counts as 0.
void DrawLine(i32 x0, i32 y0, i32 x1, i32 y1, i32 width, i32 r, i32 g, i32 b);
void DrawLineWorld(i32 x0, i32 y0, i32 x1, i32 y1, i32 width, i32 r, i32 g, i32 b);
void DrawString(const char* text, i32 height, i32 x, i32 y, i32 r, i32 g, i32 b);
