// What several brawling and tricky creatures share beyond the creature rules: turning to the hero,
// the probes for ground beyond an edge, and endings with an effect of the class's own.
#pragma once
#include "actors/creature_rules.h"
#include "platform/types.h"
#include "world/effects.h"
#include "world/spawn_table.h"

// The facing that turns a creature to the hero: 0 (right) when its box centre, x plus the integer
// half width, lies left of the hero's centre, else 1 (left).
u8 FacingToHero(const Actor& a);

// Ground at a pixel for a walker's ledge test: a solid cell, or a one-way floor.
u8 FloorAtPixel(i32 px, i32 py);
// Ceiling at a pixel for a creature walking upside down: only a solid cell.
u8 CeilingAtPixel(i32 px, i32 py);

// The cells a walker looks at beyond its feet: (x - 1, y + h + 2) on the left and
// (x + w + 1, y + h + 2) on the right, from the truncated position.
void ProbeFloorBeyondEdges(const Actor& a, u8& supportLeft, u8& supportRight);
