/*
 * Supplies the steps from which creature classes build their passes. A class moves x and y freely,
 * then one sweep from prevX, prevY corrects them against the tiles and leaves side flags in
 * globals for the caller to read. Hits flow from the tag check to the defeat, and the endings here
 * all go through the spawn entry's defeated flag, so score, effect and loot are given once.
 */
#include "actors/creature_rules.h"

#include "bosses/boss_state.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/pickup_list.h"
#include "world/tile_layer.h"

void InitCreature(Actor& a, const CreatureStats& stats, i32 x, i32 y, ContactKind contactKind,
                  i32 spawnSlot) {
    a.contactKind = contactKind;
    a.spawnSlot = spawnSlot;
    a.formId = stats.formId;
    a.score = stats.score;
    a.hp = stats.hp;
    a.lastHitter = -99;
    a.w = stats.w;
    a.h = stats.h;
    a.contactDamage = stats.contactDamage;
    a.x = x;
    // A 30-pixel-high box on a cell whose top is 64 gets y = 64 + 32 - 30 = 66, so its bottom is
    // at 96.
    a.y = y + 32 - stats.h;
    a.prevX = a.x;
    a.prevY = a.y;
}

void FallCreature(f64& y, f64& vy, f64 gravity, f64 cap) {
    const f64 dt = FrameDt();
    vy += gravity * dt;
    // Only downward speed is limited; a negative vy, as in a hop, is not clamped.
    if (vy > cap) vy = cap;
    y += vy * dt;
}

void WalkerFall(f64& y, f64& vy, u8 onGround, f64 gravity, f64 cap) {
    if (onGround) {
        // Holding vy at 200 means that a walker leaving a ledge starts its fall at that speed
        // instead of from rest.
        vy = 200;
        y += 1;
    } else {
        FallCreature(y, vy, gravity, cap);
    }
}

f64 ConveyorUnderBox(f64 x, f64 y, i32 w, i32 h) {
    const i32 feetY = i32(y) + h + 3;
    i32 speed = GetConveyorSpeed(GetTileAtPixel(i32(x), feetY));
    if (speed == 0) speed = GetConveyorSpeed(GetTileAtPixel(i32(x) + w, feetY));
    return speed;
}

void RideBeltAtHalfSpeed(Actor& a, f64& conveyorSpeed) {
    conveyorSpeed = ConveyorUnderBox(a.x, a.y, a.w, a.h);
    a.x += FrameDt() * conveyorSpeed / 2;
}

void SweepCreature(Actor& a) {
    MoveBoxThroughTiles(a.prevX, a.prevY, a.w, a.h, a.x, a.y);
    a.x = g_moveResultX;
    a.y = g_moveResultY;
}

void ReadWalkerSides(u8& onGround, u8& facing) {
    onGround = g_moveHitFloor ? 1 : 0;
    if (g_moveHitLeft) facing = 0;
    if (g_moveHitRight) facing = 1;
}

bool MarkActorDefeated(const Actor& actor) {
    // A slot outside the table gives false, so such an actor's defeat brings no points, effect or
    // loot.
    if (actor.spawnSlot < 0 || actor.spawnSlot >= SPAWN_TABLE_SIZE) return false;
    SpawnEntry& entry = g_spawnTable[actor.spawnSlot];
    if (entry.defeated) return false;
    entry.defeated = 1;
    return true;
}

HitResult DefeatCreatureWith(Actor& a, EffectType effect, u8 extras) {
    // A second hit before the table deletes it (a shot and a box in one pass) awards nothing again.
    if (!MarkActorDefeated(a)) return HIT_DESTROYED;
    g_score += u32(a.score);
    const i32 cx = CreatureCenterX(a), cy = CreatureCenterY(a);
    SpawnEffect(effect, cx, cy);
    if (extras & DEFEAT_BURST_SOUND) PlaySoundBuffer(g_sounds[SND_BURST_D]);
    if (extras & DEFEAT_LOOT) DropLoot(cx, cy);
    return HIT_DESTROYED;
}

void BurstCreature(Actor& a, EffectType effect) {
    if (MarkActorDefeated(a)) SpawnEffect(effect, CreatureCenterX(a), CreatureCenterY(a));
}

HitResult DefeatCreature(Actor& a) {
    return DefeatCreatureWith(a, EFFECT_DEFEAT, DEFEAT_LOOT);
}

HitResult TakeOneHit(Actor& a, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    return DefeatCreature(a);
}

void VanishCreature(Actor& a) {
    BurstCreature(a, EFFECT_DEFEAT);
}

void ClearHitterTags(HitterTags& t) {
    for (int i = 0; i < HITTER_TAG_COUNT; ++i) {
        t.tags[i] = HITTER_TAG_NONE;
        t.ticks[i] = 0;
    }
    t.cursor = 0;
}

void AgeHitterTags(HitterTags& t) {
    const f64 step = 60 * FrameDt();
    for (int i = 0; i < HITTER_TAG_COUNT; ++i) {
        t.ticks[i] -= step;
        if (t.ticks[i] < 0) {
            t.ticks[i] = 0;
            t.tags[i] = HITTER_TAG_NONE;
        }
    }
}

HitResult TakeTaggedHit(Actor& a, HitterTags& t, i32 damage, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    // The caller must set a.lastHitter first. It must differ from HITTER_TAG_NONE, since an empty
    // slot would then match and swallow the hit.
    for (int i = 0; i < HITTER_TAG_COUNT; ++i)
        if (t.tags[i] == a.lastHitter) return HIT_IGNORED;
    t.tags[t.cursor] = a.lastHitter;
    t.ticks[t.cursor] = HITTER_TAG_TICKS;
    // The cursor wraps from 7 to 0, so a ninth hitter within 60 ticks overwrites the oldest tag.
    t.cursor = (t.cursor + 1) % HITTER_TAG_COUNT;
    a.hp -= damage;
    // With hp 3, a damage of 2 leaves 1 and HIT_HURT; another 2 gives -1 and HIT_DESTROYED.
    return a.hp >= 1 ? HIT_HURT : HIT_DESTROYED;
}

void AgeSummonedCopy(Actor& a, f64& lifeTicks, f64 limit) {
    if (g_bossDefeated) VanishCreature(a);
    lifeTicks += 60 * FrameDt();
    if (lifeTicks > limit) VanishCreature(a);
}

bool SummonedCopyHidden(f64 lifeTicks, f64 blinkAfter) {
    // At 361 ticks the remainder is 1 and the copy is hidden; at 362 it is 2 and the copy shows.
    return lifeTicks > blinkAfter && i32(lifeTicks) % 4 < 2;
}

void DrawCreatureFrame(const Actor& a, int picture, i32 dx, i32 dy, const SpriteRect& r) {
    DrawSpriteWorld(i32(a.x) + dx, i32(a.y) + dy, &g_pictures[picture], r.left, r.top, r.right, r.bottom);
}
