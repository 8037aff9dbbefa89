// What the invisible controllers of the many-part bosses share: a 1 x 1 box that carries no
// contact, and following the hero, so that the sweep of actors far from the camera never takes the
// controller while its fight or its defeat runs.
#pragma once
#include "world/spawn_table.h"

// Construction on a map cell: hit points 9999, no hitter, the 1 x 1 box at (x, y + 31).
void InitBossController(Actor& a, i32 x, i32 y, ContactKind contactKind, i32 spawnSlot);
// The box to (g_playerX - 2, g_playerY - heroAbove), y raised to 0 when negative.
void FollowHero(Actor& a, f64 heroAbove);
