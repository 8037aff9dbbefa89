// Effects: short animations in world coordinates.
#pragma once
#include "platform/types.h"

void UpdateEffects();
void DrawEffects();
enum EffectType : i32 {
    EFFECT_BLOCK_BREAK = 19,
    EFFECT_PUFF = 13,
    EFFECT_HEAL = 28,
    EFFECT_BIG_HEAL = 29,
    EFFECT_STAR_SPARKLE = 51,
};
// Starts an effect of the type centred at world (x, y).
void SpawnEffect(EffectType type, i32 x, i32 y);

// One entry of the effect ring; type 0 marks a free entry.
struct Effect {
    i32 type = 0;
    i32 x = 0, y = 0; // centre in world pixels
    f64 elapsed = 0;  // milliseconds since spawn
    f64 duration = 0; // lifetime in milliseconds
};
constexpr int EFFECT_RING_SIZE = 100;
extern Effect g_effects[EFFECT_RING_SIZE];
extern u32 g_effectCursor; // the entry the next spawn writes
