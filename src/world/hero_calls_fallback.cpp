// Stand-ins for the hero's damage and extra lives, used only until the hero's own definitions are
// linked in: the linker prefers those to these weak ones.
#include "world/hero_calls.h"

[[gnu::weak]] void DamagePlayer(i32, u8) {}
[[gnu::weak]] void AwardExtraLife(i32, i32) {}
