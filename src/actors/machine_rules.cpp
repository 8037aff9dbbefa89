/*
 * Gives machines their base fields, tells them whether the hero stands on them by comparing spawn
 * slots, and plays their sounds.
 */
#include "actors/machine_rules.h"

#include "hero/player_state.h"
#include "platform/sound.h"

void SetUpMachine(Actor* actor, ContactKind kind, i32 spawnSlot, f64 x, f64 y, i32 w, i32 h,
                  i32 contactDamage) {
    actor->contactKind = kind;
    actor->spawnSlot = spawnSlot;
    actor->formId = 0;
    actor->score = 0;
    actor->hp = 0;
    actor->lastHitter = -99;
    actor->x = x;
    actor->y = y;
    // A first sweep from the previous position then starts where the machine was placed.
    actor->prevX = x;
    actor->prevY = y;
    actor->w = w;
    actor->h = h;
    actor->contactDamage = contactDamage;
}

bool HeroStandsOn(const Actor& actor) {
    return g_standingOnSlot == actor.spawnSlot;
}

void PlaySoundId(int id) {
    // An id outside the sound table is silently ignored.
    if (id >= 0 && id < SOUND_SLOT_COUNT) PlaySoundBuffer(g_sounds[id]);
}

void PlaySoundOnce(int id, u8* played) {
    if (*played) return;
    *played = 1;
    PlaySoundId(id);
}
