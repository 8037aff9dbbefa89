// Declarations of the object-table services the hero's attacks and shots call, held here until the
// shot ring, the hit boxes and the effect list provide them (this file then goes away).
#pragma once
#include "platform/types.h"
#include "world/effects.h"

// The values are written out and leave a gap at 9, so a new type needs its own number. The enum
// converts to i32 by itself, but an i32 needs a cast to become a ShotType.
enum ShotType : i32 {
    SHOT_BONE = 1,
    SHOT_ENERGY_BALL = 2,
    SHOT_BUSTER_GATLING = 3,
    SHOT_STONE = 4,
    SHOT_STONE_SHARD = 5,
    SHOT_BOOMERANG = 6,
    SHOT_FIRE_TRAP = 7,
    SHOT_PIKO_HEAD = 8,
    SHOT_CREEPING_FIRE = 10,
    SHOT_RUNE_SABER = 11,
    SHOT_FIREBALL = 12,
    SHOT_BUBBLE = 13,
    SHOT_GROUND_SHOCK = 14,
    SHOT_TORCH_FIRE = 15,
    SHOT_SNOW_CRYSTAL = 16,
    SHOT_SNOW_CLOUD = 17,
    SHOT_STRANGE_SIGNAL = 18,
    SHOT_COSMO_LASER = 19,
    SHOT_CANNON_SHELL = 20,
    SHOT_PETIT_BREATH = 21,
    SHOT_PETIT_TORNADO = 22,
    SHOT_PETIT_FREEZE = 23,
    SHOT_BULLET = 24,
    SHOT_BUSTER_CHARGE = 25,
};

// Parameter types are part of a C++ function's linked name, so a change here must be made in the
// definitions too.
void SpawnShot(ShotType type, i32 x, i32 y, f64 vx, f64 vy, u8 owner, i32 extra);
u8 BreakBlocksAlongShot(i32 ringSlot);
void StartPlayerAttack(i32 attackId);

// The casts are not checked against the names in world/effects.h, so a number changed on one side
// must be changed on the other. Declaring one of these names there as well would stop files that
// include both from compiling.
constexpr EffectType EFFECT_EXPLOSION = EffectType(1);
constexpr EffectType EFFECT_HIT = EffectType(4);
constexpr EffectType EFFECT_SPARK = EffectType(7);
constexpr EffectType EFFECT_DUST = EffectType(15);
constexpr EffectType EFFECT_JET = EffectType(17);
constexpr EffectType EFFECT_MUZZLE_FLASH = EffectType(33);
constexpr EffectType EFFECT_WIDE_BURST = EffectType(35);
constexpr EffectType EFFECT_DASH = EffectType(38);
constexpr EffectType EFFECT_GROUND_SHOCK = EffectType(39);
constexpr EffectType EFFECT_WARP_1B = EffectType(44);
constexpr EffectType EFFECT_ICE_SPARKLE = EffectType(49);
constexpr EffectType EFFECT_MUZZLE_BLAST_A = EffectType(52);
constexpr EffectType EFFECT_MUZZLE_BLAST_B = EffectType(53);
