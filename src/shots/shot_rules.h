// What every shot class shares: the table of the 39 shot types, construction from the centre, the
// motion step, the tile sweep, ending through the ring slot's remove mark, and drawing.
#pragma once
#include "actors/creature_rules.h"
#include "platform/types.h"
#include "world/effects.h"
#include "world/shot_ring.h"

// One row of the shot type table: the box, damage, lifetime and spawn sound that the class's
// constructor gives a shot of that type (type 9 has no class).
struct ShotTypeRow {
    i32 type;
    const char* className; // nullptr: the type creates nothing
    i32 w, h;              // the box; where it varies (by level, growing), its starting size
    i32 damage;            // SHOT_DAMAGE_FROM_EXTRA: the spawner's extra argument
    i32 lifetime;          // ticks
    i32 spawnSound;        // SoundId played by the constructor, 0 none
    i32 spawnSound2;       // a second sound played after it, 0 none
};
constexpr i32 SHOT_DAMAGE_FROM_EXTRA = -1;
constexpr int SHOT_TYPE_COUNT = 39;
extern const ShotTypeRow g_shotTypes[SHOT_TYPE_COUNT];
// The row of a type 1 to 39, or nullptr.
const ShotTypeRow* FindShotType(i32 type);

// Construction from the centre: ringSlot, the type's box with its top-left at the centre less the
// integer half size, prev equal to it, the velocity, damage, lifetime, hitKind 0 and age 0; then
// the type's spawn sound. The owner is left to SpawnShot.
void InitShot(Shot& s, i32 ringSlot, i32 type, i32 centreX, i32 centreY, f64 vx, f64 vy);

// The centre of the box: truncated corner plus the integer half size.
inline i32 ShotCenterX(const Shot& s) {
    return i32(s.x) + s.w / 2;
}
inline i32 ShotCenterY(const Shot& s) {
    return i32(s.y) + s.h / 2;
}

// Whether the shot's ring slot is marked for removal (it ends this pass or has ended).
bool ShotMarked(const Shot& s);
// Marks the shot's ring slot; the ring deletes it at the end of its update pass.
void MarkShot(Shot& s);
// Ends the shot: the effect at (x, y) only while its mark is still clear, so that one ending shows
// one effect; then the mark. An effect of 0 shows nothing.
void EndShot(Shot& s, EffectType effect, i32 x, i32 y);
// As EndShot with two effects at the same point.
void EndShot2(Shot& s, EffectType first, EffectType second, i32 x, i32 y);

// x, y move by the velocity over the frame time.
void MoveShot(Shot& s);
// Breaks the breakable blocks the box swept through in this pass; true when one broke (the shot
// then keeps its unswept position for the pass).
bool ShotBrokeBlocks(Shot& s);
// The tile sweep of the whole box from the start of the pass; x, y become the reached position.
void SweepShot(Shot& s);
// The tile sweep of the box inset by `inset` px on every side; x, y follow the inset box.
void SweepShotInset(Shot& s, i32 inset);
// Whether the last sweep touched any side.
bool SweepTouchedAny();
// A fall step of a shot: vy gains gravity and is capped.
void FallShot(Shot& s, f64 gravity, f64 cap);

// One rectangle of a sheet at the truncated top-left plus (dx, dy).
void DrawShotFrame(const Shot& s, int picture, i32 dx, i32 dy, const SpriteRect& r);
