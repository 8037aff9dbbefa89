#include "world/effects.h"

void UpdateEffects() {}
void DrawEffects() {}
void SpawnEffect(EffectType, i32, i32) {}

Effect g_effects[EFFECT_RING_SIZE];
u32 g_effectCursor = 0;
