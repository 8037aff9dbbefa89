/*
 * Runs a creature that flies first and flees on foot later. Update picks one routine by state: Fly
 * while she is on the broom, FallOff once she is thrown off, RunAway after that, and no step leads
 * back to the broom. Each routine changes the position first, then calls SweepCreature, then reads
 * the g_moveHit flags that the sweep leaves behind, so that order must stay. KnockOff is the one
 * way off the broom and is reached from a wall in Fly or from a light hit in TakeHit.
 */
#include "actors/rune_princess.h"

#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"
#include "platform/sound.h"
#include "hero/player_move.h"
#include "world/effects.h"

namespace {

constexpr CreatureStats RUNE_PRINCESS_STATS = {FORM_RUNE_PRINCESS, 400, 2, 28, 48, 2};
constexpr i32 FOOT_WIDTH = 20;
constexpr f64 BROOM_ACCEL = 270;
constexpr f64 BROOM_SPEED = 270;
constexpr f64 STEER_ACCEL = 200;
constexpr f64 STEER_CAP = 150;
constexpr f64 STEER_ABOVE_HERO = 32;
constexpr f64 RISE_ACCEL = 130;
constexpr f64 RISE_CAP = 200;
constexpr f64 SUMMON_TICKS = 50;
constexpr i32 OBJ_LITTLE_DOLL_V3 = 61;
constexpr f64 FLIGHT_TICKS = 560;
constexpr f64 FLIGHT_BLINK_TICKS = 480;
constexpr f64 FALL_TICKS = 40;
constexpr f64 FLEE_TICKS = 40;
constexpr f64 GRAVITY = 650;
constexpr f64 FALL_CAP = 550;

f64 CentreX(const RunePrincess& p) {
    return p.x + p.w / 2;
}
f64 CentreY(const RunePrincess& p) {
    return p.y + p.h / 2;
}
bool OnBroom(const RunePrincess& p) {
    return p.state == PRINCESS_FLIGHT_LEFTWARD || p.state == PRINCESS_FLIGHT_RIGHTWARD;
}

// Off the broom: the box keeps its back edge and loses 8 px at its front.
void KnockOff(RunePrincess& p) {
    p.flightTicks = 0;
    p.blinkOff = 0;
    p.vx = 0;
    p.vy = 200;
    p.state = PRINCESS_THROWN_OFF;
    p.w = FOOT_WIDTH;
    // Facing left, her back edge is the right one: a box from 100 to 128 becomes 108 to 128.
    // Facing right, x stays and the width alone shrinks.
    if (p.facing) p.x += 8;
}

// Towards her facing at 270 px/s^2, up to 270 px/s.
void Accelerate(RunePrincess& p, f64 dt) {
    if (p.facing) {
        p.vx -= BROOM_ACCEL * dt;
        // After a turn at full speed she glides on for a second, about 135 px, before vx changes
        // sign.
        if (p.vx < -BROOM_SPEED) p.vx = -BROOM_SPEED;
    } else {
        p.vx += BROOM_ACCEL * dt;
        if (p.vx > BROOM_SPEED) p.vx = BROOM_SPEED;
    }
}

// Variant 0: one turn back after passing the hero, and the height steered to 32 px above him until
// she has passed him a second time or while he rides her after the turn.
void Dive(RunePrincess& p, f64 dt) {
    const f64 cx = CentreX(p);
    const bool leftward = p.state == PRINCESS_FLIGHT_LEFTWARD;
    // The state keeps the direction she was created with while facing changes, so each of these
    // tests can succeed only once in a flight.
    if (leftward && p.facing == 1 && cx < g_playerCenterX) p.facing = 0;
    if (!leftward && p.facing == 0 && cx > g_playerCenterX) p.facing = 1;
    Accelerate(p, dt);
    const bool turned = leftward ? p.facing == 0 : p.facing == 1;
    const bool passedAgain = leftward ? cx > g_playerCenterX : cx < g_playerCenterX;
    // Returning here leaves vy as it is, so she holds her last climb or descent instead of
    // levelling out.
    if (turned && (passedAgain || g_standingOnSlot == p.spawnSlot)) return;
    // y grows downwards: with the hero's centre at 300 the target is 268, and from 268 on down she
    // is pushed up. There is no dead zone, so she swings around that height.
    if (g_playerCenterY - STEER_ABOVE_HERO <= CentreY(p)) {
        p.vy -= STEER_ACCEL * dt;
        if (p.vy < -STEER_CAP) p.vy = -STEER_CAP;
    } else {
        p.vy += STEER_ACCEL * dt;
        if (p.vy > STEER_CAP) p.vy = STEER_CAP;
    }
}

// Variant 1: across and rising, a doll every 50 ticks while she is below the top of the view.
void CrossAndSummon(RunePrincess& p, f64 dt) {
    Accelerate(p, dt);
    p.vy -= RISE_ACCEL * dt;
    if (p.vy < -RISE_CAP) p.vy = -RISE_CAP;
    p.summonTicks -= 60 * dt;
    if (p.summonTicks >= 0) return;
    // The timer restarts before the view test, so a doll that falls due above the view is dropped,
    // not postponed.
    p.summonTicks = SUMMON_TICKS;
    if (!(g_cameraY - 240 < CentreY(p))) return;
    const i32 tx = i32(p.x);
    const i32 ty = i32(p.y);
    SpawnEffect(EFFECT_PUFF, tx + 14, ty + 24);
    PlaySoundBuffer(g_sounds[SND_RPG_05]);
    p.summonPick = RandomRange(0, 2);
    SpawnActor(tx + 14, ty + 24, OBJ_LITTLE_DOLL_V3 + p.summonPick, CentreX(p) < g_playerCenterX ? 0 : 1);
}

void Fly(RunePrincess& p, f64 dt) {
    if (p.variant == 0) {
        Dive(p, dt);
    } else {
        CrossAndSummon(p, dt);
    }
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    SweepCreature(p); // floors and ceilings only stop the box
    if (g_moveHitLeft || g_moveHitRight) {
        // KnockOff picks the edge to keep by facing, and FallOff the drift direction, so facing
        // must be set before the call.
        p.facing = g_moveHitLeft ? 1 : 0; // she faces the wall
        KnockOff(p);
        SpawnEffect(EFFECT_SPARK, p.facing ? i32(p.x) - 12 : i32(p.x) + 32, i32(p.y) + 32);
        PlaySoundBuffer(g_sounds[SND_DAMAGE]);
    }
    p.flightTicks += 60 * dt;
    // Ticks run at 60 a second: she blinks after 8 seconds and is gone after about 9.3.
    if (p.flightTicks > FLIGHT_TICKS) {
        // She leaves: no points, no effect, no loot.
        MarkActorDefeated(p);
    } else if (p.flightTicks > FLIGHT_BLINK_TICKS) {
        p.blinkOff = 1 - p.blinkOff;
    }
}

// Off the broom: the fall, the belt drift at half its speed and the sweep.
void FootFallAndSweep(RunePrincess& p) {
    WalkerFall(p.y, p.vy, p.onGround, GRAVITY, FALL_CAP);
    RideBeltAtHalfSpeed(p, p.conveyorSpeed);
    SweepCreature(p);
    // RunAway reads this in its next pass to choose between the ground speed and the slower air
    // speed.
    p.onGround = g_moveHitFloor ? 1 : 0;
}

void FallOff(RunePrincess& p, f64 dt) {
    p.contactDamage = 0;
    p.x += (p.facing ? 60 : -60) * dt; // drifts away from the wall
    FootFallAndSweep(p);
    p.blinkOff = 1 - p.blinkOff;
    p.fallTicks += 60 * dt;
    if (p.fallTicks > FALL_TICKS) {
        // The blink may have stopped on a hidden pass, and RunAway never touches blinkOff, so
        // without this she could stay invisible.
        p.blinkOff = 0;
        p.state = PRINCESS_ON_FOOT;
    }
}

void RunAway(RunePrincess& p, f64 dt) {
    p.contactDamage = 0;
    p.walkAnimTicks += 60 * dt;
    const f64 speed = p.onGround ? 120 : 80;
    p.x += (p.facing ? -speed : speed) * dt;
    FootFallAndSweep(p);
    if (g_moveHitLeft) p.facing = 0;
    if (g_moveHitRight) p.facing = 1;
    p.fleeTicks += 60 * dt;
    // fleeTicks starts at 40, so the first pass on foot already chooses a direction. A turn at a
    // wall does not restart the count.
    if (p.fleeTicks > FLEE_TICKS) {
        p.fleeTicks = 0;
        p.facing = CentreX(p) < g_playerCenterX ? 1 : 0; // her back to the hero
    }
}

} // namespace

RunePrincess::RunePrincess(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 v)
    : facing(side), variant(v) {
    InitCreature(*this, RUNE_PRINCESS_STATS, cellX, cellY, kind, slot);
    vx = facing ? -300 : 300;
    // Variant 1 starts downwards and loses 130 px/s each second, so she dips for about 1.2
    // seconds, nearly 100 px, before she climbs.
    vy = variant == 1 ? 160 : 0;
    state = facing ? PRINCESS_FLIGHT_LEFTWARD : PRINCESS_FLIGHT_RIGHTWARD;
    summonTicks = RandomRange(10, 25);
}

void RunePrincess::Update() {
    const f64 dt = FrameDt();
    if (OnBroom(*this)) {
        Fly(*this, dt);
    } else if (state == PRINCESS_THROWN_OFF) {
        FallOff(*this, dt);
    } else {
        RunAway(*this, dt);
    }
    animTicks += 300 * dt;
}

HitResult RunePrincess::TakeHit(i32 damage, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    // A light hit on the broom costs no hp. Two points or more, or a hit of any strength once she
    // is off it, defeat her.
    if (damage < 2 && OnBroom(*this)) {
        KnockOff(*this);
        return HIT_HURT;
    }
    return DefeatCreature(*this);
}

void RunePrincess::Draw() {
    if (blinkOff) return;
    const bool left = facing == 1;
    const bool phaseA = i32(animTicks) % 50 < 25;
    if (state == PRINCESS_THROWN_OFF) {
        DrawCreatureFrame(*this, PIC_CHARSET_9, -14, -31,
                          left ? SpriteRect{96, 80, 144, 160} : SpriteRect{144, 80, 192, 160});
        return;
    }
    if (OnBroom(*this)) {
        // The 64 px frame reaches 14 px past the front of the 28 px box and 22 px past its back,
        // whichever way she faces.
        const i32 dx = left ? -14 : -22;
        DrawCreatureFrame(*this, PIC_CHARSET_9, dx, 25,
                          left ? SpriteRect{192, 384, 256, 416} : SpriteRect{320, 384, 384, 416});
        // False while she still glides the old way after a turn, which selects the other row of
        // frames.
        const bool withFacing = (facing == 1 && vx <= 0) || (facing == 0 && vx > 0);
        const i32 l = (left ? 192 : 320) + (phaseA ? 0 : 64);
        const i32 top = withFacing ? 0 : 192;
        DrawCreatureFrame(*this, PIC_CHARSET_9, dx, -7, {l, top, l + 64, top + 64});
        return;
    }
    SpriteRect r;
    if (!onGround) {
        r = phaseA ? (left ? SpriteRect{0, 400, 48, 480} : SpriteRect{48, 400, 96, 480})
                   : (left ? SpriteRect{96, 0, 144, 80} : SpriteRect{144, 0, 192, 80});
    } else {
        const i32 step = i32(walkAnimTicks) % 32;
        // The cycle is 80, 0, 160, 0 with 8 ticks each: step 20 gives 160, step 28 gives 0 again.
        const i32 top = step < 8 ? 80 : step < 16 || step >= 24 ? 0 : 160;
        r = left ? SpriteRect{0, top, 48, top + 80} : SpriteRect{48, top, 96, top + 80};
    }
    DrawCreatureFrame(*this, PIC_CHARSET_9, -14, -31, r);
}
