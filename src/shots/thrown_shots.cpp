/*
 * Flies five kinds of shot that share one order of work: set the speed, move, sweep from the start
 * of the pass, then react to the sides touched. All but the fire trap try to break blocks between
 * the move and the sweep, and leave the update when one broke. OnHit handles meetings with objects
 * apart from tiles, and since both can end a shot in one pass, the ring slot's mark keeps bursts
 * and effects from showing twice. Stones create their shards as new shots, the boomerang reads the
 * hero or the spawn table to find its way home, and the trap leaves its landing and burning out to
 * the landing flame helpers.
 */
#include "shots/thrown_shots.h"

#include "shots/landing_flames.h"

#include <cmath>

#include "actors/creature_rules.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "shots/landing_flames.h"
#include "shots/shot_rules.h"
#include "world/box_move.h"
#include "world/spawn_table.h"

namespace {

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

} // namespace

// --- BoneShot ------------------------------------------------------------------------------------

BoneShot::BoneShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void BoneShot::Update() {
    // Counts passes and not time, so the spin follows the number of updates.
    ++animCount;
    FallShot(*this, 1000, 1100);
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    if (!SweepTouchedAny()) return;
    // The ceiling is asked first; any other touch without it ends the bone below.
    if (g_moveHitCeiling) {
        // Thrown up into a ceiling it drops back at a fifth of its speed, even against a wall.
        Play(SND_SHOCK01);
        // A bone rising at -500 comes back down at 100. The test keeps one that is already falling
        // from being turned upwards.
        if (vy < 0) vy *= -0.2;
        return;
    }
    EndShot(*this, EFFECT_SHOT_POP, i32(x) + 11, i32(y) + 11);
    Play(SND_SHOCK01);
}

// A solid object, a broken block or a repelling target ends the bone. A creature hurt or destroyed
// does not: the slot stays unmarked, so the same bone can go on to hit others.
void BoneShot::OnHit(HitResult result) {
    switch (result) {
    case HIT_IGNORED: return;
    case HIT_SOLID:
    case HIT_BLOCK_BROKEN:
        EndShot(*this, EFFECT_SHOT_POP, ShotCenterX(*this), ShotCenterY(*this));
        Play(SND_SHOCK01);
        return;
    case HIT_REPELLED:
        EndShot(*this, EFFECT_REPEL_BONE, ShotCenterX(*this), ShotCenterY(*this));
        Play(SND_SWORD_G);
        return;
    case HIT_DESTROYED:
    case HIT_HURT:
        // Bounces off and flies on; each bounce shortens what is left of its life.
        vx *= 0.7;
        // The new vy replaces the old one, so each bounce starts upwards at the same speed
        // whatever the fall before it.
        vy = -360;
        // The total is cut and age runs on: 180 becomes 144, then 115 after a second bounce.
        lifetime = i32(lifetime * 0.8);
        SpawnEffect(EFFECT_SPARK, ShotCenterX(*this), ShotCenterY(*this));
        Play(SND_SHOCK01);
        return;
    }
}

void BoneShot::Draw() {
    const i32 f = i32(animCount % 4);
    DrawShotFrame(*this, PIC_SPRITES_1, 0, 0, {32 * f, 0, 32 * f + 32, 32});
}

// --- StoneShot -----------------------------------------------------------------------------------

namespace {

// The side of the stone that met something; BurstStone sends the shards the opposite way.
enum BurstSide { BURST_FLOOR, BURST_CEILING, BURST_RIGHT_WALL, BURST_LEFT_WALL };

// Three shards thrown away from the side the stone met, around its own velocity.
void BurstStone(const Shot& s, BurstSide side, i32 cx, i32 cy) {
    // With r between 0 and 200, the offsets 100, 200 and 0 spread the shards over -100 to 100,
    // -200 to 0 and 0 to 200: one near the middle, one to each side. Along a wall 200, 400 and 0
    // give -200 to 0, -400 to -200 and 0 to 200, so two of the three lean upwards.
    static const i32 A_LO[3] = {55, 45, 45};
    static const i32 OFFSET[3] = {100, 200, 0};
    static const i32 WALL_OFFSET[3] = {200, 400, 0};
    for (int k = 0; k < 3; ++k) {
        const f64 a = RandomRange(A_LO[k], A_LO[k] + 20);
        const f64 m = RandomRange(50, 80);
        const f64 r = RandomRange(0, 200);
        f64 vx = 0, vy = 0;
        switch (side) {
        case BURST_FLOOR:
            // For a stone falling straight down, the second shard with r 50 and m 70 gets (0 + 50
            // - 200) * 70 / 70 = -150.
            vx = (s.vx + r - OFFSET[k]) * m / 70;
            // The added 300 throws shards up even from a slow landing: with a 70 and a fall of
            // 500, vy is -(70 * 800) / 140 = -400.
            vy = -(a * (s.vy + 300)) / 140;
            break;
        case BURST_CEILING:
            vx = (s.vx + r - OFFSET[k]) * m / 70;
            // The stone was rising, so its vy is negative and the shards go down: -200 with a 70
            // gives 100.
            vy = -(a * s.vy) / 140;
            break;
        case BURST_RIGHT_WALL:
            // The 100 plays the part of the floor's 300, pushing shards off the wall at low speed:
            // vx 300 with a 70 gives -200. The left wall mirrors it.
            vx = -(a * (s.vx + 100)) / 140;
            vy = (s.vy + r - WALL_OFFSET[k]) * m / 70;
            break;
        case BURST_LEFT_WALL:
            vx = -(a * (s.vx - 100)) / 140;
            vy = (s.vy + r - WALL_OFFSET[k]) * m / 70;
            break;
        }
        // The owner is handed on, so the shards stay on the stone's side and take that side's
        // gravity.
        SpawnShot(SHOT_STONE_SHARD, cx, cy, i32(vx), i32(vy), s.owner, 0);
    }
}

} // namespace

StoneShot::StoneShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void StoneShot::Update() {
    // Owner 1's stones fall faster and have twice the top speed. The owner is read in each pass
    // because InitShot does not set it.
    if (owner == 1) {
        FallShot(*this, 1200, 1600);
    } else {
        FallShot(*this, 800, 800);
    }
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    if (!SweepTouchedAny()) return;
    // A stone already ended in this pass must not burst again, or it would throw a second set of
    // three shards.
    if (!ShotMarked(*this)) {
        // In a corner the floor wins, then the ceiling, then the right wall. The left wall needs
        // no test, as some side is known to be touched.
        const BurstSide side = g_moveHitFloor     ? BURST_FLOOR
                               : g_moveHitCeiling ? BURST_CEILING
                               : g_moveHitRight   ? BURST_RIGHT_WALL
                                                  : BURST_LEFT_WALL;
        // x and y are the swept position, so the shards start where the stone stopped and not
        // inside the tile.
        BurstStone(*this, side, i32(x + 8), i32(y + 8));
        Play(SND_BREAK2);
    }
    MarkShot(*this);
}

void StoneShot::OnHit(HitResult result) {
    switch (result) {
    case HIT_IGNORED: return;
    case HIT_SOLID:
        // On a platform or block it bursts a little above its centre, out of the object.
        if (!ShotMarked(*this)) {
            BurstStone(*this, BURST_FLOOR, i32(x + 8), i32(y + 8) - 10);
            Play(SND_BREAK2);
        }
        MarkShot(*this);
        return;
    case HIT_BLOCK_BROKEN:
    case HIT_DESTROYED:
    case HIT_HURT:
        // Hitting a creature or breaking a block gives a pop without shards.
        EndShot(*this, EFFECT_SHOT_POP, i32(x) + 8, i32(y) + 8);
        Play(SND_HIT_A);
        return;
    case HIT_REPELLED:
        EndShot(*this, EFFECT_REPEL_STONE, i32(x) + 8, i32(y) + 8);
        Play(SND_SWORD_G);
        return;
    }
}

void StoneShot::Draw() {
    DrawShotFrame(*this, PIC_SPRITES_1, 0, -1, {328, 7, 344, 26});
}

// --- StoneShardShot ------------------------------------------------------------------------------

StoneShardShot::StoneShardShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void StoneShardShot::Update() {
    if (owner == 1) {
        FallShot(*this, 1200, 1600);
    } else {
        FallShot(*this, 1050, 1450);
    }
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    if (!SweepTouchedAny()) return;
    EndShot(*this, EFFECT_SHOT_POP, i32(x) + 5, i32(y) + 5);
    Play(SND_HIT_A);
}

void StoneShardShot::OnHit(HitResult result) {
    switch (result) {
    case HIT_IGNORED: return;
    case HIT_SOLID:
        // A shard born inside the object its stone hit leaves it unharmed.
        if (age <= 8) return;
        [[fallthrough]];
    case HIT_BLOCK_BROKEN:
    case HIT_DESTROYED:
    case HIT_HURT:
        EndShot(*this, EFFECT_SHOT_POP, i32(x) + 5, i32(y) + 5);
        Play(SND_HIT_A);
        return;
    case HIT_REPELLED:
        EndShot(*this, EFFECT_SHARD_POP, i32(x) + 5, i32(y) + 5);
        Play(SND_SWORD_G);
        return;
    }
}

void StoneShardShot::Draw() {
    DrawShotFrame(*this, PIC_SPRITES_1, -3, -3, {360, 8, 376, 24});
}

// --- BoomerangShot -------------------------------------------------------------------------------

namespace {

constexpr f64 BOOMERANG_PI = 3.14159; // the turn back uses this value, not the exact pi

// Keeps exact zeros out of the angle and distance sums. A boomerang right on its target gets two
// differences of 1e-6 and so still a direction, while the distance tests do not notice so small a
// value.
f64 NonZero(f64 v) {
    return v == 0 ? 1e-6 : v;
}

} // namespace

BoomerangShot::BoomerangShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY,
                             i32 throwerSlot)
    : thrower(throwerSlot), throwerX(centreX), throwerY(centreY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
    // For -1 the table is not read and the filling stays 0. The thrower's place starts as the
    // throw's centre, so there is somewhere to return to even if the thrower is gone by the first
    // update.
    if (thrower >= 0 && thrower < SPAWN_TABLE_SIZE) throwerFilling = g_spawnTable[thrower].filling;
}

void BoomerangShot::Update() {
    const f64 dt = FrameDt();
    spinTicks += 60 * dt;

    // The target: the hero for a hero-side boomerang; else its thrower while that still lives in
    // its entry, or the thrower's last known place, where nobody catches it.
    if (owner == 1) {
        targetX = g_playerCenterX;
        targetY = g_playerCenterY;
        catchable = 1;
    } else {
        // The index must be checked before the entry is touched, and the entry must still be the
        // thrower's: a reused one has another filling, and without that test the boomerang would
        // home on a newcomer.
        const SpawnEntry* e = thrower >= 0 && thrower < SPAWN_TABLE_SIZE ? &g_spawnTable[thrower] : nullptr;
        if (e && e->active && e->object && e->filling == throwerFilling) {
            const Actor& a = *e->object;
            throwerX = a.x + a.w / 2;
            throwerY = a.y + a.h / 2;
            catchable = 1;
        } else {
            catchable = 0;
        }
        targetX = throwerX;
        targetY = throwerY;
    }

    if (outbound) {
        const f64 speed2 = vx * vx + vy * vy;
        // Compares the squared speed, so the way out ends below about 9 px/s.
        if (speed2 > 80) {
            f64 s = std::sqrt(speed2);
            if (s == 0) s = 1e-6;
            // Brakes against the direction of flight, which keeps the path straight while it
            // slows. From 650 px/s it takes half a second.
            const f64 nx = vx - vx / s * 1300 * dt;
            const f64 ny = vy - vy / s * 1300 * dt;
            // At a dt of 1/60 a pass takes off about 21.7, so a vx of 15 would become -6.7; it is
            // set to 0 instead, and the next pass makes the turn.
            vx = (nx > 0) != (vx > 0) ? 0 : nx; // never carried across 0
            vy = (ny > 0) != (vy > 0) ? 0 : ny;
        } else {
            vx = 0;
            vy = 0;
            outbound = 0;
            // The first angle is taken here because a boomerang that turns within 80 px of its
            // target locks at once on the next pass and would otherwise have no direction to keep.
            homingAngle = std::atan2(NonZero(y + 16 - targetY), NonZero(x + 16 - targetX));
        }
    } else {
        // Measured from the target to the boomerang's centre, so the angle points away from the
        // target and half a turn is added below to fly towards it.
        const f64 dx = NonZero(x + 16 - targetX);
        const f64 dy = NonZero(y + 16 - targetY);
        // 6400 is 80 squared. The lock is set before the angle is renewed, so the angle of the
        // pass before is kept, and a target that steps aside can be missed.
        if (!steerLocked && dx * dx + dy * dy <= 6400) steerLocked = 1;
        if (!steerLocked) homingAngle = std::atan2(dy, dx);
        // Speeds up from rest by 800 a second and reaches the limit of 950 after about 1.2
        // seconds.
        f64 speed = std::sqrt(vx * vx + vy * vy) + 800 * dt;
        if (speed > 950) speed = 950;
        vx = std::cos(homingAngle + BOOMERANG_PI) * speed;
        vy = std::sin(homingAngle + BOOMERANG_PI) * speed;
    }

    const f64 cdx = NonZero(x + 16 - targetX);
    const f64 cdy = NonZero(y + 16 - targetY);
    // Caught within 32 px (1024 is 32 squared), and not in the first 12 ticks, when it is still
    // close to the hand that threw it. A catch sets the mark alone, without effect or sound.
    if (cdx * cdx + cdy * cdy <= 1024 && spinTicks > 12 && catchable) MarkShot(*this);

    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    // Only the middle 16 px of the 32 px box meet tiles, so the rim may pass over corners.
    SweepShotInset(*this, 8);
    if (!SweepTouchedAny()) return;
    // One caught or ended earlier in this pass does not also show a crash.
    if (!ShotMarked(*this)) {
        SpawnEffect(EFFECT_SPARK, i32(x) + 16, i32(y) + 16);
        SpawnEffect(EFFECT_BOOMERANG, i32(x) + 16, i32(y) + 16);
        Play(SND_SHOCK01);
    }
    MarkShot(*this);
}

// Anything but an ignored hit ends it, on the way out and on the way back; the cases differ in
// effects and sound.
void BoomerangShot::OnHit(HitResult result) {
    switch (result) {
    case HIT_IGNORED: return;
    case HIT_DESTROYED:
    case HIT_HURT:
    case HIT_BLOCK_BROKEN:
        EndShot(*this, EFFECT_SHOT_POP, i32(x) + 16, i32(y) + 16);
        Play(SND_DAMAGE);
        return;
    case HIT_REPELLED:
        EndShot2(*this, EFFECT_SPARK, EFFECT_BOOMERANG, i32(x) + 16, i32(y) + 16);
        Play(SND_SWORD_G);
        return;
    case HIT_SOLID:
        EndShot2(*this, EFFECT_SPARK, EFFECT_BOOMERANG, i32(x) + 16, i32(y) + 16);
        Play(SND_SHOCK01);
        return;
    }
}

void BoomerangShot::Draw() {
    // Eight pictures of two ticks each: spinTicks 13 gives picture 6. The 48 px picture hangs 8 px
    // over the box on each side.
    const i32 f = (i32(spinTicks) % 16) / 2;
    DrawShotFrame(*this, PIC_SPRITES_1, -8, -8, {48 * f, 32, 48 * f + 48, 80});
}

// --- FireTrapShot --------------------------------------------------------------------------------

FireTrapShot::FireTrapShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void FireTrapShot::Update() {
    const f64 dt = FrameDt();
    ++animCount;
    // A landed flame falls more gently, for instance when it leaves an edge.
    if (landed) {
        FallShot(*this, 500, 700);
    } else {
        FallShot(*this, 750, 900);
    }
    // From the first stage of going out the flame no longer moves by itself or with a belt.
    if (fizzleStep == 0) {
        MoveShot(*this);
        if (landed) {
            // Looked up anew in each pass at the place just reached, so the flame takes on the
            // speed of whatever it now stands on.
            conveyorSpeed = ConveyorUnderBox(x, y, w, h);
            x += conveyorSpeed * dt;
        }
    }
    // Stops dead where it touches: pressed onto a floor, or dropping along a wall.
    SweepLandingFlame(*this, &landed);
    if (!fizzling) {
        // Burns out by itself at age 250, well inside its lifetime of 400, which leaves time for
        // the stages. landed is forced so that a flame still in the air also takes the landed
        // pictures and fall. The return puts the first burn-out step in the next pass.
        if (age >= 250) {
            fizzling = 1;
            landed = 1;
        }
        return;
    }
    // Going out in four steps; the bottom edge stays where it was while the flame shrinks.
    BurnOutFlame(*this, &fizzleTicks, &fizzleStep);
}

void FireTrapShot::OnHit(HitResult result) {
    // Whatever it meets, it keeps burning and hurting until it has gone out.
    if (result != HIT_IGNORED) fizzling = 1;
}

void FireTrapShot::Draw() {
    // The other side's flames lie 256 px further right on the sheet in the same layout, so one set
    // of rectangles serves both.
    const i32 side = owner == 1 ? 0 : 256;
    i32 dx, dy;
    SpriteRect r;
    switch (fizzleStep) {
    // The first stage reuses the second picture of the landed flicker.
    case 1: dx = -1, dy = -12, r = {32, 88, 64, 128}; break;
    case 2: dx = -2, dy = -11, r = {64, 96, 88, 128}; break;
    case 3: dx = -1, dy = -10, r = {88, 104, 104, 128}; break;
    case 4: dx = -1, dy = 0, r = {104, 120, 112, 128}; break;
    default:
        if (landed) {
            // The two landed pictures change every two passes.
            if (animCount % 4 < 2) {
                dx = -2, dy = -12, r = {0, 88, 32, 128};
            } else {
                dx = -1, dy = -12, r = {32, 88, 64, 128};
            }
        } else {
            // Four flight pictures of two passes each: animCount 5 gives 2, so the rectangle
            // starts at 192.
            const i32 f = i32(animCount % 8) / 2;
            dx = -2, dy = -2, r = {128 + 32 * f, 96, 160 + 32 * f, 128};
        }
        break;
    }
    DrawShotFrame(*this, PIC_SPRITES_1, dx, dy, {r.left + side, r.top, r.right + side, r.bottom});
}
