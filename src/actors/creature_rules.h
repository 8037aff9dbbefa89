// What every creature class shares: construction on its map cell, the walker's fall, the conveyor
// probe, the sweep through the tiles, the defeat sequence, hitter tags, the life of a summoned copy
// and one-rectangle drawing. Each creature class is its own movement plus calls of these helpers:
//
//   constructor  InitCreature(*this, STATS, x, y, kind, slot); its own fields; ClearHitterTags
//                for the multi-hit classes
//   Update       AgeHitterTags / AgeSummonedCopy first where the class has them; its own motion
//                (FallCreature or WalkerFall, RideBeltAtHalfSpeed for the belt riders);
//                SweepCreature once; ReadWalkerSides or its own reading of g_moveHit*
//   TakeHit      TakeOneHit, or TakeTaggedHit followed by the class's hurt reaction or
//                DefeatCreature
//   Draw         SummonedCopyHidden for the copies; DrawCreatureFrame with the class's rectangle
#pragma once
#include "platform/app_shell.h"
#include "platform/display.h"
#include "platform/types.h"
#include "world/effects.h"
#include "world/spawn_table.h"

// A rectangle of a picture: (left, top) to (right, bottom), right and bottom excluded.
struct SpriteRect {
    i32 left, top, right, bottom;
};

// The fixed values of a creature class.
struct CreatureStats {
    i32 formId;        // the form the hero takes on possessing it; 0 = cannot be possessed
    i32 score;         // added to g_score at defeat (twice at possession)
    i32 hp;            // hit points; 1 for the one-hit creatures
    i32 w, h;          // box size
    i32 contactDamage; // what touching it does to the hero
};

// Construction on a map cell: the stats, contact kind and slot, lastHitter -99; the box's left at x
// and its bottom on the bottom edge of the 32-pixel cell whose top is y; prevX, prevY equal to it.
void InitCreature(Actor& a, const CreatureStats& stats, i32 x, i32 y, ContactKind contactKind, i32 spawnSlot);

// The centre of the box as the spawners take it: truncated corner plus the integer half size.
inline i32 CreatureCenterX(const Actor& a) {
    return i32(a.x) + a.w / 2;
}
inline i32 CreatureCenterY(const Actor& a) {
    return i32(a.y) + a.h / 2;
}

// A fall step: vy gains gravity (px/s^2) and is capped, then moves y.
void FallCreature(f64& y, f64& vy, f64 gravity, f64 cap);
// The walker's vertical step. On the ground it is pushed 1 px into the floor at vy 200, so that
// the next sweep reports the floor again, or none after a ledge; in the air it falls.
void WalkerFall(f64& y, f64& vy, u8 onGround, f64 gravity, f64 cap);

// The belt speed under a w x h box at (x, y): the tile 3 px below its left edge, or, when that is
// no belt, the tile 3 px below the pixel just right of the box. Creatures ride at half of it, items
// and flames at the full speed.
f64 ConveyorUnderBox(f64 x, f64 y, i32 w, i32 h);
// A creature's belt drift: the belt under its box (also while in the air) carries it at half speed.
void RideBeltAtHalfSpeed(Actor& a, f64& conveyorSpeed);

// The one sweep per Update: from the start of the pass (prevX, prevY) to (x, y) through the tiles;
// x, y become the reached position and g_moveHit* tell the sides touched.
void SweepCreature(Actor& a);
// Reads the side flags of the last sweep the walkers' way: onGround from the floor flag, a wall on
// the left turns to the right (facing 0), then one on the right turns to the left (facing 1).
void ReadWalkerSides(u8& onGround, u8& facing);

// Asks the spawn table to remove the actor. False when its entry was already marked in this pass,
// so that one removal is rewarded once.
bool MarkActorDefeated(const Actor& actor);
// What a defeat may bring besides the flag, the points and the effect.
enum DefeatExtras : u8 {
    DEFEAT_PLAIN = 0,
    DEFEAT_BURST_SOUND = 1, // SND_BURST_D played by the class itself
    DEFEAT_LOOT = 2,        // one loot roll at the centre
};
// A defeat with the class's own effect at the centre: the defeated flag, the points, the effect,
// then the sound and the loot asked for; HIT_DESTROYED. Once, like the shared defeat.
HitResult DefeatCreatureWith(Actor& a, EffectType effect, u8 extras);
// An end without points or loot, with the class's own effect at the centre; once.
void BurstCreature(Actor& a, EffectType effect);
// The defeat sequence: the spawn entry's defeated flag, the score, EFFECT_DEFEAT and one loot roll
// at the centre; HIT_DESTROYED. A creature already defeated in this pass awards nothing again.
HitResult DefeatCreature(Actor& a);
// TakeHit of the one-hit creatures: a creature's shot is ignored, anything else defeats it.
HitResult TakeOneHit(Actor& a, HitSource source);
// Removal without score or loot (a summoned copy's end, a flier's burst): the defeated flag and
// EFFECT_DEFEAT at the centre; once, like the defeat.
void VanishCreature(Actor& a);

// The hitter memory of the multi-hit creatures: one hitter (a shot slot, a melee box, a crushing
// attack) hurts the creature at most once in 60 ticks; eight hitters are remembered at once.
constexpr int HITTER_TAG_COUNT = 8;
constexpr i32 HITTER_TAG_NONE = -99999;
constexpr f64 HITTER_TAG_TICKS = 60;
struct HitterTags {
    i32 tags[HITTER_TAG_COUNT];
    f64 ticks[HITTER_TAG_COUNT];
    i32 cursor;
};
// Every tag empty, every timer 0, the cursor at 0 (construction).
void ClearHitterTags(HitterTags& t);
// Early in every Update: each timer loses 60 x dt; one that falls below 0 frees its tag.
void AgeHitterTags(HitterTags& t);
// The tagged hit rule. A creature's shot, or a hitter already remembered, gives HIT_IGNORED and
// changes nothing. Otherwise the hitter (a.lastHitter) is remembered, hp loses damage, and the
// result is HIT_HURT while hp is 1 or more, else HIT_DESTROYED; the caller then runs its hurt
// reaction or its ending (DefeatCreature for most).
HitResult TakeTaggedHit(Actor& a, HitterTags& t, i32 damage, HitSource source);

// The life of a summoned copy, early in every Update: it vanishes once a boss of the stage is
// beaten, and after more than limit ticks of life; the Update goes on either way.
constexpr f64 SUMMON_LIFE_TICKS = 420;
constexpr f64 SUMMON_BLINK_TICKS = 360;
void AgeSummonedCopy(Actor& a, f64& lifeTicks, f64 limit = SUMMON_LIFE_TICKS);
// The copy's blink: hidden two ticks of four once its life passes blinkAfter.
bool SummonedCopyHidden(f64 lifeTicks, f64 blinkAfter = SUMMON_BLINK_TICKS);
// The landing phase of a walking or jumping copy: 600 px/s^2 up to 650 px/s.
constexpr f64 SUMMON_DROP_GRAVITY = 600;
constexpr f64 SUMMON_DROP_CAP = 650;
// The hop out of the summoning point.
constexpr f64 SUMMON_START_VY = -200;

// One rectangle of a character sheet at the truncated top-left plus (dx, dy).
void DrawCreatureFrame(const Actor& a, int picture, i32 dx, i32 dy, const SpriteRect& r);

// dt as the classes use it: the frame time of the pass.
inline f64 FrameDt() {
    return g_frameSeconds;
}
