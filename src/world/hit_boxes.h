// Melee hit boxes of the hero and of actors: short-lived boxes that follow whoever attacks.
#pragma once
#include "platform/types.h"

// One melee box of the hero, placed relative to his top-left corner.
struct PlayerHitBox {
    u8 active = 0;
    i32 x = 0, y = 0; // placed in every pass where the box is effective
    i32 dx = 0, dy = 0;
    i32 w = 0, h = 0;
    i32 damage = 0;
    i32 effectType = 0; // shown at the box centre on a hit that destroys or hurts; 0 none
    f64 durationTicks = 0;
    f64 delayTicks = 0; // before the box becomes effective
};

// One melee box of an actor, placed relative to its owner's top-left corner.
struct ActorHitBox {
    u8 active = 0;
    i32 ownerSlot = -1; // spawn slot of the owner; -1 free
    i32 x = 0, y = 0;
    i32 dx = 0, dy = 0;
    i32 w = 0, h = 0;
    i32 damage = 0;
    i32 effectType = 0; // shown at the box centre when it touches the hero
    f64 durationTicks = 0;
    f64 delayTicks = 0;
};

constexpr int PLAYER_HIT_BOX_COUNT = 10;
constexpr int ACTOR_HIT_BOX_COUNT = 25;
extern PlayerHitBox g_playerHitBoxes[PLAYER_HIT_BOX_COUNT];
extern u32 g_playerHitBoxCursor;
extern ActorHitBox g_actorHitBoxes[ACTOR_HIT_BOX_COUNT];
extern u32 g_actorHitBoxCursor;

// The boxes of the hero's 14 attacks: offsets for each facing, size, damage, effect and ticks.
struct PlayerAttack {
    i32 dxRight, dxLeft, dy, w, h, damage, effectType, durationTicks, delayTicks;
};
constexpr int PLAYER_ATTACK_COUNT = 14;
extern const PlayerAttack g_playerAttacks[PLAYER_ATTACK_COUNT]; // row id - 1

// Adds the box of attack id 1 to 14 for the hero's facing; other ids add nothing.
void StartPlayerAttack(i32 attackId);
// Fills the next hero box (the eleventh replaces the oldest).
void AddPlayerHitBox(i32 dx, i32 dy, i32 w, i32 h, i32 damage, i32 effectType, i32 durationTicks,
                     i32 delayTicks);
// Fills the next actor box for the actor of spawn slot ownerSlot (the 26th replaces the oldest).
void AddActorHitBox(i32 dx, i32 dy, i32 w, i32 h, i32 damage, i32 effectType, i32 durationTicks,
                    i32 delayTicks, i32 ownerSlot);
// Frees the boxes of an actor whose entry is freed, so that none follows a newcomer.
void FreeActorHitBoxesOf(i32 ownerSlot);

void ResolvePlayerHitBoxes();
void ResolveActorHitBoxes();
