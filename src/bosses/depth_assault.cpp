// The depth assault, the last boss's fourth special: the face leaves, the backdrop turns into the
// depth view and rings of flames and the big body fly out of it. Not built yet: the special runs
// its length with nothing happening and no face drawn.
#include "bosses/heart_of_fear.h"

void RunDepthSpecial(HeartOfFear&) {}

void DrawDepthSpecialFace(const HeartOfFear&) {}
