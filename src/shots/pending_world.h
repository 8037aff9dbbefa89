// Stand-ins for the stage world and hero services that the object classes call and that are not
// on this branch yet. Removed when the real ones arrive.
#pragma once
#include "platform/types.h"
#include "world/effects.h"
#include "world/tile_layer.h"

enum ShotType : i32 {
    SHOT_BONE = 1,
    SHOT_ENERGY_BALL = 2,
    SHOT_BUSTER_GATLING = 3,
    SHOT_STONE = 4,
    SHOT_STONE_SHARD = 5,
    SHOT_BOOMERANG = 6,
    SHOT_FIRE_TRAP = 7,
};

enum MapObjectCode : i32 {
    OBJ_SHUTTLE_PLATFORM_H1 = 2,
    OBJ_SHUTTLE_PLATFORM_H2 = 3,
    OBJ_SHUTTLE_PLATFORM_V1 = 4,
    OBJ_SHUTTLE_PLATFORM_V2 = 5,
    OBJ_DEVIL_KID = 21,
    OBJ_HAZARD_SHUTTLE_H1 = 136,
    OBJ_HAZARD_SHUTTLE_H2 = 137,
    OBJ_SUMMONED_DEVIL_KID = 176,
    OBJ_G_CHIP = 192,
    OBJ_SILVER_CROSS = 193,
    OBJ_GREAT_CROSS = 194,
    OBJ_HEART = 195,
    OBJ_BIG_HEART = 196,
    OBJ_SOUL = 197,
    OBJ_KEY_1 = 198,
    OBJ_FIXED_SOUL = 204,
};

constexpr EffectType EFFECT_DEFEAT = EffectType(3);
constexpr EffectType EFFECT_SPARK = EffectType(7);
constexpr EffectType EFFECT_SHOT_POP = EffectType(9);
constexpr EffectType EFFECT_REPEL_BONE = EffectType(21);
constexpr EffectType EFFECT_REPEL_STONE = EffectType(24);
constexpr EffectType EFFECT_BOOMERANG = EffectType(25);
constexpr EffectType EFFECT_ONE_UP = EffectType(26);
constexpr EffectType EFFECT_THREE_UP = EffectType(27);
constexpr EffectType EFFECT_SHARD_POP = EffectType(30);
constexpr EffectType EFFECT_SOUL = EffectType(31);
constexpr EffectType EFFECT_G_CHIP = EffectType(56);

void SpawnShot(ShotType type, i32 x, i32 y, f64 vx, f64 vy, u8 owner, i32 extra);
void SpawnPickup(i32 code, i32 x, i32 y, f64 vx, f64 vy);
void DropLoot(i32 x, i32 y);
u8 BreakBlocksAlongShot(i32 ringSlot);
void AwardExtraLife(i32 x, i32 y);
void AwardThreeLives(i32 x, i32 y);
