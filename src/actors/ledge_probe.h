// Whether a walker standing with its box at (x, y), w x h, has floor just beyond each side: the
// tile 1 px beyond the side and 2 px below the feet is solid or a one-way floor.
#pragma once
#include "platform/types.h"

void ProbeLedges(f64 x, f64 y, i32 w, i32 h, u8& supportLeft, u8& supportRight);
