#include "world/hit_boxes.h"

void ResolvePlayerHitBoxes() {}
void ResolveActorHitBoxes() {}

PlayerHitBox g_playerHitBoxes[PLAYER_HIT_BOX_COUNT];
u32 g_playerHitBoxCursor = 0;
ActorHitBox g_actorHitBoxes[ACTOR_HIT_BOX_COUNT];
u32 g_actorHitBoxCursor = 0;
