// What a hit did, and who hit.
#pragma once
#include "platform/types.h"

enum HitResult : i32 {
    HIT_IGNORED = -1,
    HIT_DESTROYED = 0,
    HIT_HURT = 1,
    HIT_REPELLED = 2,
    HIT_SOLID = 3,
    HIT_BLOCK_BROKEN = 4,
};

enum HitSource : i32 {
    SOURCE_ENEMY_SHOT = -1,
    SOURCE_PLAYER_SHOT = 0,
    SOURCE_PLAYER_ATTACK = 1,
};
