#include "shots/pending_world.h"

// Until the hero's own definition is linked in.
[[gnu::weak]] void AwardThreeLives(i32, i32) {}
