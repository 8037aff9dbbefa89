/*
 * Moves a leaping creature and its two summoned copies with shared templates, which work on types
 * that have the same field names. A pass takes three steps in order: the state step on the last
 * footing, the vertical step, then belt and sweep, which set the new footing and may turn a leap
 * into a cling. The copies add a lifetime and hold back the state step until they have touched a
 * floor. Damage and drawing are shared too.
 */
#include "actors/octo_jelly.h"

#include "actors/brawler_rules.h"
#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"
#include "world/tile_layer.h"

namespace {

constexpr CreatureStats OCTO_JELLY_STATS = {FORM_OCTO_JELLY, 200, 1, 28, 28, 2};
constexpr f64 LEAP_VY = -450;
constexpr f64 LEAP_SPEED = 150;
constexpr f64 GRAVITY = 850;
constexpr f64 FALL_CAP = 580;
constexpr f64 REST_TICKS = 75;
constexpr f64 CROUCH_TICKS = 15;
constexpr f64 LANDED_TICKS = 15;
constexpr f64 CLING_TICKS = 15;
constexpr f64 CLING_READY_TICKS = 20;
constexpr f64 CEILING_DROP_VY = 100;

// Relies on the four cling states being numbered in one run, 4 to 7; a state inserted among them
// would be held in the air too.
bool Clinging(i32 state) {
    return state >= OctoJelly::CLING_LEFT && state <= OctoJelly::CLING_RIGHT_READY;
}

// The wall of a cling is gone once both its cells, level with the top and just below the bottom of
// the box, beside it, are passable.
template <class J> bool ClingWallGone(const J& j) {
    const bool onLeft = j.state == OctoJelly::CLING_LEFT || j.state == OctoJelly::CLING_LEFT_READY;
    const i32 wallX = onLeft ? i32(j.x) - 1 : i32(j.x) + j.w + 1;
    // One solid cell is enough to hold on.
    return IsPassableTile(GetTileAtPixel(wallX, i32(j.y))) &&
           IsPassableTile(GetTileAtPixel(wallX, i32(j.y) + j.h));
}

template <class J> void BackToRest(J& j) {
    // A random head start on the 75 ticks of rest: drawing 30 leaves about 45 to wait.
    j.stateTicks = RandomRange(0, 40);
    j.state = OctoJelly::REST;
    j.facing = FacingToHero(j);
}

template <class J> void TakeOff(J& j) {
    j.stateTicks = 0;
    j.state = OctoJelly::LEAP;
    j.vy = LEAP_VY;
    // Needed for the leap to start: with onGround still 1, StepVertical would replace the upward
    // speed by 200 in this same pass.
    j.onGround = 0;
}

// The state step, on the footing of the previous pass.
template <class J> void StepState(J& j) {
    j.stateTicks += 60 * FrameDt();
    switch (j.state) {
    case OctoJelly::REST:
        if (j.stateTicks > REST_TICKS && j.onGround) {
            j.stateTicks = 0;
            j.state = OctoJelly::CROUCH;
        }
        break;
    case OctoJelly::CROUCH:
        if (j.stateTicks > CROUCH_TICKS && j.onGround) TakeOff(j);
        break;
    case OctoJelly::LEAP:
        // The sideways move starts one pass after TakeOff. Over level ground the flight lasts
        // about 2 * 450 / 850 = 1.06 s and covers some 159 px.
        j.x += (j.facing ? -LEAP_SPEED : LEAP_SPEED) * FrameDt();
        if (j.onGround) {
            j.stateTicks = 0;
            j.state = OctoJelly::LANDED;
        }
        break;
    case OctoJelly::LANDED:
        if (j.stateTicks > LANDED_TICKS && j.onGround) BackToRest(j);
        break;
    case OctoJelly::CLING_LEFT:
    case OctoJelly::CLING_RIGHT:
        if (ClingWallGone(j)) {
            BackToRest(j); // drops off
        } else if (j.stateTicks > CLING_TICKS) {
            j.stateTicks = 0;
            j.state =
                j.state == OctoJelly::CLING_LEFT ? OctoJelly::CLING_LEFT_READY : OctoJelly::CLING_RIGHT_READY;
        }
        break;
    case OctoJelly::CLING_LEFT_READY:
    case OctoJelly::CLING_RIGHT_READY:
        if (ClingWallGone(j)) {
            BackToRest(j);
        } else if (j.stateTicks > CLING_READY_TICKS) {
            // Kicks off away from the wall.
            j.facing = j.state == OctoJelly::CLING_LEFT_READY ? 0 : 1;
            TakeOff(j);
        }
        break;
    default: break;
    }
}

// The vertical step: pressed into the floor on the ground, held by a cling, else falling with the
// given gravity.
template <class J> void StepVertical(J& j, f64 gravity, f64 cap) {
    if (j.onGround) {
        // Pressing one pixel down lets the sweep find the floor again; vy 200 is the speed it
        // starts falling with when the floor ends.
        j.vy = 200;
        j.y += 1;
    } else if (Clinging(j.state)) {
        j.vy = 0;
    } else {
        FallCreature(j.y, j.vy, gravity, cap);
    }
}

// The belt at its full speed while resting, crouching or pausing, then the sweep and what a leap
// meets: a ceiling drops it away, a wall makes it cling (also when it lands in the same pass).
template <class J> void DriftAndSweep(J& j) {
    if (j.state == OctoJelly::REST || j.state == OctoJelly::CROUCH || j.state == OctoJelly::LANDED) {
        j.conveyorSpeed = ConveyorUnderBox(j.x, j.y, j.w, j.h);
        j.x += FrameDt() * j.conveyorSpeed;
    }
    SweepCreature(j);
    j.onGround = g_moveHitFloor ? 1 : 0;
    if (j.state != OctoJelly::LEAP) return;
    // Replaces the rest of the upward speed, or it would stay against the ceiling until gravity
    // used it up.
    if (g_moveHitCeiling) j.vy = CEILING_DROP_VY;
    // With walls on both sides the right one wins, as it is tested last.
    if (g_moveHitLeft) {
        j.stateTicks = 0;
        j.state = OctoJelly::CLING_LEFT;
    }
    if (g_moveHitRight) {
        j.stateTicks = 0;
        j.state = OctoJelly::CLING_RIGHT;
    }
}

// Every copy: vanishing, the jelly's behaviour once landed, the drop-in before.
template <class J> void UpdateCopy(J& j) {
    AgeSummonedCopy(j, j.lifeTicks);
    // Before the first floor the state stays REST and its timer stands still.
    if (j.landed) StepState(j);
    if (j.landed)
        StepVertical(j, GRAVITY, FALL_CAP);
    else
        StepVertical(j, SUMMON_DROP_GRAVITY, SUMMON_DROP_CAP);
    DriftAndSweep(j);
    // Set after the sweep and not cleared again, so the first state step comes in the next pass
    // and later falls use the normal gravity.
    if (j.onGround) j.landed = 1;
}

// Ignores enemy shots; other hits defeat it at once, whatever their damage.
HitResult TakeJellyHit(Actor& a, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    return DefeatCreatureWith(a, EFFECT_BUBBLE, DEFEAT_BURST_SOUND | DEFEAT_LOOT);
}

template <class J> void DrawJelly(const J& j) {
    const bool left = j.facing == 1;
    const auto cling = [&](i32 l, i32 top) {
        DrawCreatureFrame(j, PIC_CHARSET_10, -2, -10, {l, top, l + 32, top + 48});
    };
    switch (j.state) {
    case OctoJelly::CLING_LEFT: cling(96, 48); return;
    case OctoJelly::CLING_LEFT_READY: cling(96, 144); return;
    case OctoJelly::CLING_RIGHT: cling(128, 48); return;
    case OctoJelly::CLING_RIGHT_READY: cling(128, 144); return;
    default: break;
    }
    // In the air the frame follows vy: a leap starts at -450 with the rising frame, changes to 96
    // between about -130 and 130, then falls in the standing frame.
    i32 top;
    if (j.onGround)
        top = j.state == OctoJelly::CROUCH || j.state == OctoJelly::LANDED ? 240 : 48;
    else
        top = j.vy > 130 ? 48 : j.vy > -130 ? 96 : 144;
    const i32 l = left ? 0 : 48;
    DrawCreatureFrame(j, PIC_CHARSET_10, -10, -18, {l, top, l + 48, top + 48});
}

} // namespace

OctoJelly::OctoJelly(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side), stateTicks(RandomRange(0, 40)) {
    InitCreature(*this, OCTO_JELLY_STATS, cellX, cellY, kind, slot);
}

void OctoJelly::Update() {
    StepState(*this);
    StepVertical(*this, GRAVITY, FALL_CAP);
    DriftAndSweep(*this);
}

HitResult OctoJelly::TakeHit(i32, HitSource source) {
    return TakeJellyHit(*this, source);
}

void OctoJelly::Draw() {
    DrawJelly(*this);
}

// Starts upward at vy -200 and without footing, so it hops before it drops in; the other copy
// starts at vy 0.
SummonedOctoJelly::SummonedOctoJelly(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side), stateTicks(RandomRange(0, 40)) {
    InitCreature(*this, OCTO_JELLY_STATS, cellX, cellY, kind, slot);
}

void SummonedOctoJelly::Update() {
    UpdateCopy(*this);
}

HitResult SummonedOctoJelly::TakeHit(i32, HitSource source) {
    return TakeJellyHit(*this, source);
}

void SummonedOctoJelly::Draw() {
    if (SummonedCopyHidden(lifeTicks)) return;
    DrawJelly(*this);
}

SummonedOctoJellyRain::SummonedOctoJellyRain(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side), stateTicks(RandomRange(0, 40)) {
    InitCreature(*this, OCTO_JELLY_STATS, cellX, cellY, kind, slot);
}

void SummonedOctoJellyRain::Update() {
    UpdateCopy(*this);
}

HitResult SummonedOctoJellyRain::TakeHit(i32, HitSource source) {
    return TakeJellyHit(*this, source);
}

void SummonedOctoJellyRain::Draw() {
    if (SummonedCopyHidden(lifeTicks)) return;
    DrawJelly(*this);
}
