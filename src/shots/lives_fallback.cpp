// Stand-in for the hero's three extra lives, used only until the hero's own definition is linked
// in: the linker prefers that one to this weak one.
#include "shots/lives.h"

[[gnu::weak]] void AwardThreeLives(i32, i32) {}
