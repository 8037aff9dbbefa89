// Moving a box through the tiles: the one collision sweep of every moving thing.
#pragma once
#include "platform/types.h"

// Results of the last call of any of the four sweeps.
extern f64 g_moveResultX; // the box's corrected top-left corner
extern f64 g_moveResultY;
extern u8 g_moveHitCeiling; // 1 when that side of the box met a blocking cell
extern u8 g_moveHitFloor;
extern u8 g_moveHitLeft;
extern u8 g_moveHitRight;

// Carries a w x h box from its top-left (fromX, fromY) towards (toX, toY); a blocked step cuts the
// motion and the rest continues along the free axis only.
void MoveBoxThroughTiles(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY);
// The sliding pass of MoveBoxThroughTiles.
void SlideBoxThroughTiles(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY);
// The hero's sweep: as MoveBoxThroughTiles, breaking breakable blocks while g_crushMode is 1.
void MovePlayerThroughTiles(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY);
// The sliding pass of MovePlayerThroughTiles.
void SlidePlayerThroughTiles(f64 fromX, f64 fromY, i32 w, i32 h, f64 toX, f64 toY);
