#include "world/hit_boxes.h"

void ResolvePlayerHitBoxes() {}
void ResolveActorHitBoxes() {}
