// What the stage's machinery (platforms, lifts, blocks, bumpers, guns, traps, generators) shares.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// Sets the base fields of a machine: no form, no points, no hit points, the hitter tag of a fresh
// actor, and the previous position on the position.
void SetUpMachine(Actor* actor, ContactKind kind, i32 spawnSlot, f64 x, f64 y, i32 w, i32 h,
                  i32 contactDamage);
// Whether the hero stands on the actor: the stand found by the contact pass of the previous pass.
bool HeroStandsOn(const Actor& actor);
// Plays the sound of a slot (a SoundId) from its start.
void PlaySoundId(int id);
// Plays it only the first time for this flag.
void PlaySoundOnce(int id, u8* played);
