// The final battle's depth view (backdrop kind 27): 30 bands whose levels rise from the top and
// bottom edges with the scenery phase, a centre sprite, and the depth objects of the last boss's
// depth assault projected toward the vanishing point. It only draws; the assault moves them.
#pragma once
#include "platform/types.h"

// Depth-sprite kinds: the big body and the two flame-ring sprites (any other kind draws as 3).
enum DepthSpriteKind : i32 { DEPTH_SPRITE_BODY = 1, DEPTH_SPRITE_RING_EVEN = 2, DEPTH_SPRITE_RING_ODD = 3 };

// The band level of band i (0 top .. 29 bottom) at scenery phase p.
i32 FinalBandLevel(i32 band, i32 phase);
// Draws one sprite of a depth object: its point pulled toward (320, 240) by the depth (0 nearest,
// 99 farthest, clamped), with a smaller picture the farther it is.
void DrawDepthSprite(f64 x, f64 y, f64 depth, i32 kind);
// The whole depth view: bands, centre sprite, then objects 8 down to 0.
void DrawFinalBattleBackdrop();
