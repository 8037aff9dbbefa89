// Melee hit boxes of the hero and of actors.
#pragma once
#include "platform/types.h"

void ResolvePlayerHitBoxes();
void ResolveActorHitBoxes();

// One melee box of the hero, placed relative to his top-left corner.
struct PlayerHitBox {
    u8 active = 0;
    i32 x = 0, y = 0;
    i32 dx = 0, dy = 0;
    i32 w = 0, h = 0;
    i32 damage = 0;
    i32 effectType = 0;
    f64 durationTicks = 0;
    f64 delayTicks = 0;
};

// One melee box of an actor, placed relative to its owner's top-left corner.
struct ActorHitBox {
    u8 active = 0;
    i32 ownerSlot = -1; // spawn slot of the owner; -1 free
    i32 x = 0, y = 0;
    i32 dx = 0, dy = 0;
    i32 w = 0, h = 0;
    i32 damage = 0;
    i32 effectType = 0;
    f64 durationTicks = 0;
    f64 delayTicks = 0;
};

constexpr int PLAYER_HIT_BOX_COUNT = 10;
constexpr int ACTOR_HIT_BOX_COUNT = 25;
extern PlayerHitBox g_playerHitBoxes[PLAYER_HIT_BOX_COUNT];
extern u32 g_playerHitBoxCursor;
extern ActorHitBox g_actorHitBoxes[ACTOR_HIT_BOX_COUNT];
extern u32 g_actorHitBoxCursor;
