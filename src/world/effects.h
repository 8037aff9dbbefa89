// Effects: short animations played once at a point of the world, in a ring of 100 entries.
#pragma once
#include "platform/types.h"

// 5, 6, 10, 18, 20 and 40 belong to no effect.
enum EffectType : i32 {
    EFFECT_NONE = 0,
    EFFECT_EXPLOSION = 1,
    EFFECT_EXPLOSION_B = 2,
    EFFECT_DEFEAT = 3,
    EFFECT_HIT = 4,
    EFFECT_SPARK = 7,
    EFFECT_HIT_B = 8,
    EFFECT_SHOT_POP = 9,
    EFFECT_ICE_POP = 11,
    EFFECT_FLASH = 12,
    EFFECT_PUFF = 13,
    EFFECT_BUBBLE = 14,
    EFFECT_DUST = 15,
    EFFECT_LASER_SPARK = 16,
    EFFECT_JET = 17,
    EFFECT_BLOCK_BREAK = 19,
    EFFECT_REPEL_BONE = 21,
    EFFECT_REPEL_ENERGY_BALL = 22,
    EFFECT_REPEL_GATLING = 23,
    EFFECT_REPEL_STONE = 24,
    EFFECT_BOOMERANG = 25,
    EFFECT_ONE_UP = 26,
    EFFECT_THREE_UP = 27,
    EFFECT_HEAL = 28,
    EFFECT_BIG_HEAL = 29,
    EFFECT_SHARD_POP = 30,
    EFFECT_SOUL = 31,
    EFFECT_MUZZLE_FLASH_SHORT = 32,
    EFFECT_MUZZLE_FLASH = 33,
    EFFECT_PLASMA = 34,
    EFFECT_WIDE_BURST = 35,
    EFFECT_PUFF_LONG = 36,
    EFFECT_BUBBLE_BURST = 37,
    EFFECT_DASH = 38,
    EFFECT_GROUND_SHOCK = 39,
    EFFECT_SNOW_CLOUD = 41,
    EFFECT_SIGNAL_POP = 42,
    EFFECT_WARP_1A = 43,
    EFFECT_WARP_1B = 44,
    EFFECT_WARP_2A = 45,
    EFFECT_WARP_2B = 46,
    EFFECT_WARP_3A = 47,
    EFFECT_WARP_3B = 48,
    EFFECT_ICE_SPARKLE = 49,
    EFFECT_SHELL_BURST = 50,
    EFFECT_STAR_SPARKLE = 51,
    EFFECT_MUZZLE_BLAST_A = 52,
    EFFECT_MUZZLE_BLAST_B = 53,
    EFFECT_SLASH_A = 54,
    EFFECT_SLASH_B = 55,
    EFFECT_G_CHIP = 56,
    EFFECT_TOWER_PART = 57,
    EFFECT_COLLAPSING_TILE = 58,
    EFFECT_NUBO_PAPA = 59,
};
constexpr int EFFECT_TYPE_LAST = 59;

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

// A type's lifetime and the sound its spawn plays (0 none), in type order.
struct EffectKind {
    i32 type;
    i32 lifetimeMs;
    i32 sound;
};
constexpr int EFFECT_KIND_COUNT = 53;
extern const EffectKind g_effectKinds[EFFECT_KIND_COUNT];

// Starts an effect of the type centred at world (x, y) in the entry at the cursor, live or not.
void SpawnEffect(EffectType type, i32 x, i32 y);
// Ages every live effect by the frame time and frees those past their lifetime.
void UpdateEffects();
// Draws every live effect, by its type and elapsed time.
void DrawEffects();
