/*
 * Runs a spear knight and its summoned copy through templates that need the same member names in
 * both classes. One activity runs per pass, in the priority thrust, stagger, turn, rest, walk, and
 * its timers and flags live in the creature. After that step come the fall, the belt and the
 * sweep, whose wall contacts and floor probes request turns for later passes. A hurting hit
 * replaces whatever is running with a stagger. Drawing picks its pose from the same flags and
 * timers, so they must be changed together.
 */
#include "actors/guardian.h"

#include "actors/brawler_rules.h"
#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/hit_boxes.h"

namespace {

constexpr CreatureStats GUARDIAN_STATS = {FORM_GUARDIAN, 500, 3, 24, 60, 2};
constexpr f64 WALK_SPEED = 35;
constexpr f64 STAGGER_SPEED = 20;
constexpr f64 GRAVITY = 1200;
constexpr f64 FALL_CAP = 1100;
constexpr f64 REACH_SQUARED = 30976; // 176 px, centre to centre
constexpr f64 THRUST_TICKS = 85;
constexpr f64 STRIKE_TICKS = 60;
constexpr f64 GLINT_TICKS = 8;
constexpr f64 STAGGER_TICKS = 30;
constexpr f64 TURN_TICKS = 65;
constexpr f64 REST_TICKS = 25;

// The knight's own behaviour, shared by the creature and its copy: the thrust trigger and the
// activity (steps the copy runs only once landed).
template <class G> void ThrustOrActivity(G& g) {
    const f64 dt = FrameDt(), ticks = 60 * dt;
    // A pending turn does not hold back a thrust, but a rest does, so a finished thrust is
    // followed by a pause before the next.
    if (!g.thrusting && !g.flinching && !g.resting) {
        const f64 heroX = g_playerX + g_playerWidth / 2, heroY = g_playerY + g_playerHeight / 2;
        const f64 cx = g.x + 12, cy = g.y + 30;
        const bool inFront = g.facing ? heroX < cx : heroX >= cx;
        const f64 dx = heroX - cx, dy = heroY - cy;
        // The first test fails once the hero's top is below the knight's feet. The distance test
        // is strict: dx 176 with dy 0 gives 30976 and starts nothing, while 175 gives 30625 and
        // passes.
        if (g.y + g.h >= g_playerY && inFront && dx * dx + dy * dy < REACH_SQUARED) {
            // A thrust clears every other activity, a pending turn too.
            g.thrusting = 1;
            g.thrustTicks = g.flinchTicks = g.turnTicks = g.restTicks = 0;
            g.flinching = g.turning = g.resting = g.flashDone = g.strikeDone = 0;
        }
    }
    if (g.thrusting) {
        // A walkCycle of 0 is also what selects the standing pose when drawing on the ground.
        g.walkCycle = 0;
        g.thrustTicks += ticks;
        // Stages are tested latest first, at most one per pass: the end past 85 ticks, the strike
        // past 60, the glint past 8. strikeDone and flashDone keep later passes from repeating
        // them.
        if (g.thrustTicks > THRUST_TICKS) {
            g.thrusting = 0;
            g.thrustTicks = 0;
            g.resting = 1;
            g.restTicks = 0;
        } else if (!g.strikeDone && g.thrustTicks > STRIKE_TICKS) {
            // The two box offsets mirror each other about the 24-pixel-wide body: 24 + 28 = 52 to
            // the right, -28 - 80 = -108 to the left.
            g.strikeDone = 1;
            PlaySoundBuffer(g_sounds[SND_THROW01]);
            // 80 x 50, 28 px beyond the front edge, for 9 ticks at once, 2 damage.
            AddActorHitBox(g.facing ? -108 : 52, 15, 80, 50, 2, EFFECT_HIT, 9, 0, g.spawnSlot);
        } else if (!g.flashDone && g.thrustTicks > GLINT_TICKS) {
            g.flashDone = 1;
            SpawnEffect(EFFECT_FLASH, g.facing ? i32(g.x) - 61 : i32(g.x) + 85, i32(g.y) + 20);
        }
    } else if (g.flinching) {
        g.walkCycle = 0;
        g.flinchTicks += ticks;
        // The hit has already turned the knight to the hero, so moving against its facing carries
        // it away from the hero, about 10 px in 30 ticks.
        g.x += (g.facing ? STAGGER_SPEED : -STAGGER_SPEED) * dt;
        if (g.flinchTicks > STAGGER_TICKS) {
            g.flinching = 0;
            g.flinchTicks = 0;
            g.resting = 1;
            g.restTicks = 0;
        }
    } else if (g.turning) {
        g.walkCycle = 0;
        // This branch stands before the rest, so a turn requested during a thrust is served first;
        // resting stays set meanwhile and holds back a new thrust.
        g.turnTicks += ticks;
        if (g.turnTicks > TURN_TICKS) {
            g.turning = 0;
            g.turnTicks = 0;
            g.facing = 1 - g.facing;
        }
    } else if (g.resting) {
        g.walkCycle = 0;
        g.restTicks += ticks;
        if (g.restTicks > REST_TICKS) {
            g.resting = 0;
            g.restTicks = 0;
        }
    } else {
        g.walkCycle += 100 * dt;
        g.x += (g.facing ? -WALK_SPEED : WALK_SPEED) * dt;
    }
}

// The belt at a third of its speed, the sweep, and the turns at walls and at ledges in front.
template <class G> void DriftSweepAndTurn(G& g) {
    g.conveyorSpeed = ConveyorUnderBox(g.x, g.y, g.w, g.h);
    g.x += FrameDt() * g.conveyorSpeed / 3;
    SweepCreature(g);
    g.onGround = g_moveHitFloor ? 1 : 0;
    if (g_moveHitLeft || g_moveHitRight) {
        // Also during a thrust or a stagger: served once they are over.
        g.turning = 1;
        g.turnTicks = 0;
    }
    // The floor is not probed in the air, so no ledge turn starts during a fall.
    if (!g.onGround) return;
    ProbeFloorBeyondEdges(g, g.floorLeft, g.floorRight);
    const bool floorInFront = g.facing ? g.floorLeft : g.floorRight;
    // The knight stands at the ledge while it turns; without the turning test each pass would zero
    // turnTicks and the turn would never end.
    if (!floorInFront && !g.thrusting && !g.flinching && !g.turning && !g.resting) {
        g.turning = 1;
        g.turnTicks = 0;
    }
}

template <class G> HitResult TakeGuardianHit(G& g, i32 damage, HitSource source) {
    const HitResult result = TakeTaggedHit(g, g.hitters, damage, source);
    if (result == HIT_DESTROYED) return DefeatCreature(g);
    if (result == HIT_HURT) {
        // Turned to the hero; a running thrust is cut off (a spear box already out lives on).
        g.facing = FacingToHero(g);
        g.thrusting = g.turning = g.resting = 0;
        g.thrustTicks = g.turnTicks = g.restTicks = 0;
        g.flinching = 1;
        g.flinchTicks = 0;
    }
    return result;
}

// The spear, the body over it and, at the strike, the burst.
template <class G> void DrawGuardian(const G& g) {
    if (g.flinching && g_framePhase == 1) return;
    const bool left = g.facing == 1;
    const bool ground = g.onGround && !g.thrusting && !g.flinching;
    const f64 t = g.thrustTicks;
    const i32 walk = i32(g.walkCycle) % 140;

    // The spear: (left, top, right, bottom) and (dx, dy) for each facing.
    struct Spear {
        SpriteRect left;
        i32 dxLeft, dyLeft;
        SpriteRect right;
        i32 dxRight, dyRight;
    };
    Spear s;
    if (g.flinching) {
        s = {{392, 0, 416, 128}, -16, -69, {424, 128, 448, 256}, 16, -69};
    } else if (g.thrusting) {
        // The stage past 60 ticks matches the strike box: facing right, the spear spans 4 to 132,
        // and the box also ends at 52 + 80 = 132.
        if (t <= 8)
            s = {{320, 256, 416, 352}, -61, -27, {416, 256, 512, 352}, -11, -27};
        else if (t <= 52)
            s = {{256, 480, 384, 512}, -73, 26, {384, 480, 512, 512}, -31, 26};
        else if (t <= 56)
            s = {{256, 432, 384, 464}, -81, 16, {384, 432, 512, 464}, -23, 16};
        else if (t <= 60)
            s = {{256, 384, 384, 416}, -92, 12, {384, 384, 512, 416}, -12, 12};
        else if (t <= 80)
            s = {{256, 352, 384, 384}, -108, 12, {384, 352, 512, 384}, 4, 12};
        else
            s = {{320, 256, 416, 352}, -81, -31, {416, 256, 512, 352}, 9, -31};
    } else if (ground) {
        // Walking lowers the spear by 1 px in two of the four 35-tick quarters: walk 20 gives -67,
        // walk 50 gives -68.
        const i32 bob = g.walkCycle != 0 && (walk < 35 || (walk >= 70 && walk < 105)) ? -67 : -68;
        s = {{352, 0, 368, 128}, -14, bob, {472, 128, 488, 256}, 22, bob};
    } else if (g.vy > 120) {
        s = {{464, 0, 504, 128}, -28, -71, {336, 128, 376, 256}, 12, -71};
    } else if (g.vy > -120) {
        s = {{432, 0, 456, 128}, -18, -70, {384, 128, 408, 256}, 18, -70};
    } else {
        s = {{392, 0, 416, 128}, -16, -69, {424, 128, 448, 256}, 16, -69};
    }
    if (left)
        DrawCreatureFrame(g, PIC_CHARSET_12, s.dxLeft, s.dyLeft, s.left);
    else
        DrawCreatureFrame(g, PIC_CHARSET_12, s.dxRight, s.dyRight, s.right);

    // The body: the row by activity, the columns by facing (other columns while thrusting).
    i32 top;
    if (g.flinching)
        top = 432;
    else if (g.thrusting)
        top = t <= 8 ? 72 : t <= 52 ? 0 : t <= 56 ? 72 : t <= 60 ? 144 : t <= 80 ? 216 : 144;
    else if (ground)
        top = g.walkCycle == 0 ? 0 : walk < 35 ? 72 : walk < 70 ? 0 : walk < 105 ? 144 : 0;
    else
        top = g.vy > 120 ? 360 : g.vy > -120 ? 288 : 216;
    const i32 column = (g.thrusting ? 128 : 0) + (left ? 0 : 64);
    // An offset of -20 centres the 64-pixel frame on the 24-pixel box; a thrust moves it 8 px
    // forward, to -28 or -12.
    const i32 bodyDX = g.thrusting ? (left ? -28 : -12) : -20;
    DrawCreatureFrame(g, PIC_CHARSET_12, bodyDX, -11, {column, top, column + 64, top + 72});

    // Three pictures of 3 ticks each cover the 9 ticks of the strike box; t = 65 takes the second.
    if (g.thrusting && t > 60 && t <= 69) {
        SpriteRect r;
        if (t <= 63)
            r = left ? SpriteRect{128, 192, 224, 256} : SpriteRect{224, 256, 320, 320};
        else if (t <= 66)
            r = left ? SpriteRect{224, 192, 320, 256} : SpriteRect{128, 320, 224, 384};
        else
            r = left ? SpriteRect{128, 256, 224, 320} : SpriteRect{224, 320, 320, 384};
        DrawCreatureFrame(g, PIC_CHARSET_13, left ? -116 : 44, 4, r);
    }
}

} // namespace

Guardian::Guardian(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, GUARDIAN_STATS, cellX, cellY, kind, slot);
    ClearHitterTags(hitters);
}

void Guardian::Update() {
    AgeHitterTags(hitters);
    ThrustOrActivity(*this);
    WalkerFall(y, vy, onGround, GRAVITY, FALL_CAP);
    DriftSweepAndTurn(*this);
}

HitResult Guardian::TakeHit(i32 damage, HitSource source) {
    return TakeGuardianHit(*this, damage, source);
}

void Guardian::Draw() {
    DrawGuardian(*this);
}

SummonedGuardian::SummonedGuardian(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, GUARDIAN_STATS, cellX, cellY, kind, slot);
    ClearHitterTags(hitters);
}

void SummonedGuardian::Update() {
    AgeHitterTags(hitters);
    AgeSummonedCopy(*this, lifeTicks);
    // Until it lands the copy cannot walk or thrust, but a wall met in the drop already sets
    // turning, which waits for the landing.
    if (landed) ThrustOrActivity(*this);
    if (onGround)
        WalkerFall(y, vy, onGround, GRAVITY, FALL_CAP);
    else if (landed)
        FallCreature(y, vy, GRAVITY, FALL_CAP);
    else
        FallCreature(y, vy, SUMMON_DROP_GRAVITY, SUMMON_DROP_CAP);
    DriftSweepAndTurn(*this);
    // Set after the sweep, so the knight's behaviour starts in the next pass; later falls use the
    // normal gravity.
    if (onGround) landed = 1;
}

HitResult SummonedGuardian::TakeHit(i32 damage, HitSource source) {
    return TakeGuardianHit(*this, damage, source);
}

void SummonedGuardian::Draw() {
    if (SummonedCopyHidden(lifeTicks)) return;
    DrawGuardian(*this);
}
