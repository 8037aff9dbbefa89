#include "world/hit_boxes.h"

#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/block_break.h"
#include "world/effects.h"
#include "world/hero_calls.h"
#include "world/spawn_table.h"

PlayerHitBox g_playerHitBoxes[PLAYER_HIT_BOX_COUNT];
u32 g_playerHitBoxCursor = 0;
ActorHitBox g_actorHitBoxes[ACTOR_HIT_BOX_COUNT];
u32 g_actorHitBoxCursor = 0;

// The left offsets mirror the right ones about the box of the form that uses the attack.
// clang-format off
const PlayerAttack g_playerAttacks[PLAYER_ATTACK_COUNT] = {
    // dx right, dx left, dy, w, h, damage, effect, duration, delay
    {18, -26, 7, 30, 24, 2, EFFECT_SPARK, 12, 5},    // 1: form 2
    {-13, -13, -20, 56, 56, 1, EFFECT_HIT_B, 10, 0}, // 2: form 12
    {48, -24, 16, 24, 48, 1, EFFECT_SPARK, 30, 0},   // 3: no motion uses it
    {-24, -24, 79, 96, 16, 1, EFFECT_SPARK, 10, 0},  // 4: form 5
    {36, -44, 0, 24, 29, 2, EFFECT_HIT, 60, 0},      // 5: form 9
    {-22, -22, -44, 64, 24, 1, EFFECT_PUFF, 1000, 16}, // 6: form 16
    {52, -108, 18, 80, 25, 3, EFFECT_HIT, 16, 16},   // 7: form 6
    {46, -62, -80, 40, 106, 3, EFFECT_HIT, 21, 20},  // 8: form 6
    {24, -50, 15, 50, 40, 3, EFFECT_HIT, 16, 16},    // 9: form 6
    {24, -56, -4, 48, 42, 2, EFFECT_HIT, 9, 3},      // 10: form 17
    {64, -56, 16, 32, 32, 2, EFFECT_NONE, 20, 0},    // 11: form 20, charge level 1
    {56, -64, 8, 48, 48, 3, EFFECT_NONE, 20, 0},     // 12: level 2
    {52, -68, 4, 56, 56, 4, EFFECT_NONE, 20, 0},     // 13: level 3
    {48, -72, 0, 64, 64, 5, EFFECT_NONE, 1000, 0},   // 14: level 4
};
// clang-format on

namespace {

// The twelve-point test of a hero box b against an actor's box: the corner test plus four points
// of b's middle row inside the actor, which catch a long flat box lying across it.
bool HeroBoxTouches(const PlayerHitBox& b, const Actor& a) {
    if (BoxesTouch(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h)) return true;
    const i32 midY = b.y + b.h / 2;
    if (!(a.y <= midY && midY <= a.y + a.h)) return false; // the middle row passes above or below
    for (i32 k = 1; k <= 4; ++k) {
        if (PointInBox(b.x + k * b.w / 5, midY, a.x, a.y, a.w, a.h)) return true;
    }
    return false;
}

// Breaks the blocks under a box's integer rectangle, 50 points each whoever owns the box.
void BreakBlocksUnder(i32 x, i32 y, i32 w, i32 h) {
    ForEachPointUnderBox(x, y, w, h,
                         [](f64 px, f64 py) { BreakBlockAtPixel(i32(px), i32(py), BLOCK_POINTS); });
}

f64 Ticks() {
    return 60.0 * g_frameSeconds;
}

void CountDownDelay(f64& delayTicks) {
    delayTicks -= Ticks();
    if (delayTicks < 0) delayTicks = 0;
}

void FreeActorBox(ActorHitBox& box) {
    box = ActorHitBox{};
}

} // namespace

void StartPlayerAttack(i32 attackId) {
    if (attackId < 1 || attackId > PLAYER_ATTACK_COUNT) return;
    const PlayerAttack& a = g_playerAttacks[attackId - 1];
    AddPlayerHitBox(g_playerFacing == 1 ? a.dxRight : a.dxLeft, a.dy, a.w, a.h, a.damage, a.effectType,
                    a.durationTicks, a.delayTicks);
}

void AddPlayerHitBox(i32 dx, i32 dy, i32 w, i32 h, i32 damage, i32 effectType, i32 durationTicks,
                     i32 delayTicks) {
    if (g_playerHitBoxCursor >= u32(PLAYER_HIT_BOX_COUNT)) g_playerHitBoxCursor = 0;
    PlayerHitBox& box = g_playerHitBoxes[g_playerHitBoxCursor];
    box.active = 1;
    box.dx = dx;
    box.dy = dy;
    box.w = w;
    box.h = h;
    box.damage = damage;
    box.effectType = effectType;
    box.durationTicks = durationTicks;
    box.delayTicks = delayTicks;
    g_playerHitBoxCursor = (g_playerHitBoxCursor + 1) % PLAYER_HIT_BOX_COUNT;
}

void AddActorHitBox(i32 dx, i32 dy, i32 w, i32 h, i32 damage, i32 effectType, i32 durationTicks,
                    i32 delayTicks, i32 ownerSlot) {
    if (g_actorHitBoxCursor >= u32(ACTOR_HIT_BOX_COUNT)) g_actorHitBoxCursor = 0;
    ActorHitBox& box = g_actorHitBoxes[g_actorHitBoxCursor];
    box.active = 1;
    box.ownerSlot = ownerSlot;
    box.dx = dx;
    box.dy = dy;
    box.w = w;
    box.h = h;
    box.damage = damage;
    box.effectType = effectType;
    box.durationTicks = durationTicks;
    box.delayTicks = delayTicks;
    g_actorHitBoxCursor = (g_actorHitBoxCursor + 1) % ACTOR_HIT_BOX_COUNT;
}

void FreeActorHitBoxesOf(i32 ownerSlot) {
    for (ActorHitBox& box : g_actorHitBoxes) {
        if (box.ownerSlot == ownerSlot) FreeActorBox(box);
    }
}

void ResolvePlayerHitBoxes() {
    bool struck[SPAWN_TABLE_SIZE] = {}; // already hit by a hero box in this pass
    for (i32 i = 0; i < PLAYER_HIT_BOX_COUNT; ++i) {
        PlayerHitBox& box = g_playerHitBoxes[i];
        CountDownDelay(box.delayTicks);
        if (box.active != 1 || box.delayTicks != 0) continue;
        box.x = i32(g_playerX) + box.dx;
        box.y = i32(g_playerY) + box.dy;
        const i32 tag = 100 + i;
        for (i32 j = 0; j < SPAWN_TABLE_SIZE; ++j) {
            Actor* actor = LiveActor(j);
            if (!actor || struck[j] || actor->lastHitter == tag || !HeroBoxTouches(box, *actor)) continue;
            actor->lastHitter = tag;
            const HitResult result = actor->TakeHit(box.damage, SOURCE_PLAYER_ATTACK);
            if (result == HIT_DESTROYED || result == HIT_HURT) {
                SpawnEffect(EffectType(box.effectType), box.x + box.w / 2, box.y + box.h / 2);
                PlaySoundBuffer(g_sounds[SND_DAMAGE]);
            }
            struck[j] = true;
        }
        BreakBlocksUnder(box.x, box.y, box.w, box.h);
        box.durationTicks -= Ticks();
        if (box.durationTicks < 0) box = PlayerHitBox{};
    }
}

void ResolveActorHitBoxes() {
    for (ActorHitBox& box : g_actorHitBoxes) {
        CountDownDelay(box.delayTicks);
        if (box.ownerSlot < 0 || box.ownerSlot >= SPAWN_TABLE_SIZE) continue;
        const Actor* owner = LiveActor(box.ownerSlot);
        if (!owner) {
            // A box whose owner vanished, even during its delay, never strikes.
            FreeActorBox(box);
            continue;
        }
        if (box.active != 1 || box.delayTicks != 0) continue;
        box.x = i32(owner->x) + box.dx;
        box.y = i32(owner->y) + box.dy;
        const i32 centreX = box.x + box.w / 2, centreY = box.y + box.h / 2;
        if (g_invulnerable == 0 &&
            BoxesTouch(box.x, box.y, box.w, box.h, g_playerX, g_playerY, g_playerWidth, g_playerHeight)) {
            SpawnEffect(EffectType(box.effectType), centreX, centreY);
            DamagePlayer(box.damage, centreX > g_playerX + g_playerWidth / 2 ? 1 : 0);
        }
        BreakBlocksUnder(box.x, box.y, box.w, box.h);
        box.durationTicks -= Ticks();
        if (box.durationTicks < 0) FreeActorBox(box);
    }
}
