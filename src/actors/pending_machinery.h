// Stand-ins for the stage world services that the machinery calls and that are not on this branch
// yet. Removed when the real ones arrive.
#pragma once
#include "platform/types.h"
#include "shots/pending_world.h"
#include "world/effects.h"

constexpr EffectType EFFECT_EXPLOSION = EffectType(1);
constexpr EffectType EFFECT_EXPLOSION_B = EffectType(2);
constexpr EffectType EFFECT_FLASH = EffectType(12);
constexpr EffectType EFFECT_LASER_SPARK = EffectType(16);
constexpr EffectType EFFECT_REPEL_ENERGY_BALL = EffectType(22);
constexpr EffectType EFFECT_MUZZLE_FLASH_SHORT = EffectType(32);
constexpr EffectType EFFECT_MUZZLE_FLASH = EffectType(33);

constexpr ShotType SHOT_CREEPING_FIRE = ShotType(10);
constexpr ShotType SHOT_FIREBALL = ShotType(12);
constexpr ShotType SHOT_CANNON_FLAME = ShotType(31);

constexpr i32 OBJ_AIR_FORCE_KID_CHARGER_V1 = 53;
constexpr i32 OBJ_AIR_FORCE_KID_CHARGER_V2 = 54;

void SpawnActor(i32 x, i32 y, i32 code, u8 side);
