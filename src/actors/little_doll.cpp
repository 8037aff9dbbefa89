/*
 * The stage doll and the summoned copy run through the same templates, and a DollRules value
 * supplies what differs. An update moves the doll sideways, applies gravity or a push into the
 * floor, and sweeps it through the tiles. The g_moveHit flags of that sweep then decide landing,
 * turning and jumping, so they must be read before anything else sweeps. The onGround left behind
 * selects speed and gravity in the next update.
 */
#include "actors/little_doll.h"

#include "actors/creature_rules.h"
#include "actors/ledge_probe.h"
#include "bosses/boss_state.h"
#include "flow/form_params.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"

namespace {

constexpr CreatureStats DOLL_STATS = {FORM_LITTLE_DOLL_RED, 100, 1, 16, 36, 2};
constexpr f64 BLUE_AIR_SPEED = 90;
constexpr f64 SUMMONED_SPEED = 120;
constexpr f64 RED_JUMP_VY = -530;
constexpr f64 BLUE_JUMP_VY = -650;
constexpr f64 GRAVITY = 1100;
constexpr f64 FALL_CAP = 1000;

// What differs between the stage doll and the summoned copy.
struct DollRules {
    bool summoned;
    f64 dropGravity, dropCap;  // the fall before the first landing
    f64 lifeLimit, blinkAfter; // of the jumping-in dolls
};
constexpr DollRules STAGE_DOLL = {false, 680, 660, 360, 300};
constexpr DollRules SUMMONED_DOLL = {true, SUMMON_DROP_GRAVITY, SUMMON_DROP_CAP, SUMMON_LIFE_TICKS,
                                     SUMMON_BLINK_TICKS};

// The blue air speed is tested first, so a summoned blue doll also flies at 90 instead of 120.
f64 WalkSpeed(i32 colour, u8 onGround, bool summoned) {
    if (colour == DOLL_BLUE && !onGround) return BLUE_AIR_SPEED;
    if (summoned) return SUMMONED_SPEED;
    return colour == DOLL_RED ? 135 : colour == DOLL_GREEN ? 180 : 115;
}

// The variant packs colour and entrance: 4 gives colour 1, green, with jumpIn set. The form ids of
// the three colours must stay consecutive in DollColour order.
template <class D> void InitDoll(D& d, i32 x, i32 y, ContactKind kind, i32 slot, i32 variant, f64 jumpVy) {
    InitCreature(d, DOLL_STATS, x, y, kind, slot);
    d.colour = variant % 3;
    d.formId = FORM_LITTLE_DOLL_RED + d.colour;
    d.jumpIn = variant >= 3 ? 1 : 0;
    d.onGround = d.jumpIn ? 0 : 1;
    d.vy = d.jumpIn ? jumpVy : 200;
}

// onGround must be cleared here, or the next update would replace the jump speed with 200.
template <class D> void Jump(D& d, f64 vy) {
    d.vy = vy;
    d.y -= 1;
    d.onGround = 0;
}

template <class D> void TurnAtWalls(D& d) {
    if (g_moveHitLeft) d.facing = 0;
    if (g_moveHitRight) d.facing = 1;
}

template <class D> void UpdateDoll(D& d, const DollRules& rules) {
    const f64 dt = FrameDt();
    d.walkAnimTicks += 100 * dt;
    d.lifeTicks += 60 * dt;
    // A doll that jumps in falls straight down at first. landed is never cleared, so later jumps
    // keep their sideways movement.
    if (!d.jumpIn || d.landed) {
        const f64 speed = WalkSpeed(d.colour, d.onGround, rules.summoned);
        d.x += (d.facing ? -speed : speed) * dt;
    }
    if (d.onGround) {
        d.vy = 200;
        // The 1 px push lets the sweep meet the floor again; when it meets none, onGround is
        // cleared below and the doll falls from the next update on.
        d.y += 1;
    } else if (!d.landed) {
        FallCreature(d.y, d.vy, rules.dropGravity, rules.dropCap);
    } else {
        FallCreature(d.y, d.vy, GRAVITY, FALL_CAP);
    }
    RideBeltAtHalfSpeed(d, d.conveyorSpeed);
    SweepCreature(d);
    if (g_moveHitFloor) {
        d.landed = 1;
        d.onGround = 1;
    } else {
        d.onGround = 0;
    }
    // A rise at -400 becomes a fall at 20.
    if (g_moveHitCeiling && d.vy < 0) d.vy *= -0.05; // drops away from the ceiling
    if (d.colour == DOLL_RED) {
        // A red doll jumps at a wall, unless it is still within 8 px of where it last jumped:
        // then the jump did not get it over, and it turns about.
        const bool mayJump = !rules.summoned && (d.lastJumpX - d.x > 8 || d.lastJumpX - d.x < -8);
        // After a jump at x = 200, a wall met at 205 turns the doll, while one at 209 makes it
        // jump again. The -999 start value leaves the first wall free for a jump. A summoned red
        // doll only turns.
        if (mayJump) {
            if (d.onGround && (g_moveHitLeft || g_moveHitRight)) {
                Jump(d, RED_JUMP_VY);
                d.lastJumpX = d.x;
            }
        } else if (d.onGround) {
            TurnAtWalls(d);
        }
    } else {
        TurnAtWalls(d);
    }
    if (d.onGround) {
        ProbeLedges(d.x, d.y, d.w, d.h, d.supportLeft, d.supportRight);
        if (d.colour == DOLL_GREEN) {
            // With no floor on either side the second test wins and the doll faces left.
            if (!d.supportLeft) d.facing = 0;
            if (!d.supportRight) d.facing = 1;
        } else if (d.colour == DOLL_BLUE) {
            // Only a drop on the side it faces counts, after any turn at a wall; one behind it is
            // ignored.
            const bool ledgeAhead = (!d.supportLeft && d.facing == 1) || (!d.supportRight && d.facing == 0);
            if (ledgeAhead) Jump(d, BLUE_JUMP_VY);
        }
    }
    // lifeTicks counts from creation at 60 a second, the entrance included, so 360 ticks are 6
    // seconds.
    if (d.jumpIn && d.lifeTicks > rules.lifeLimit) VanishCreature(d);
}

template <class D> void DrawDoll(const D& d, const DollRules& rules) {
    if (d.jumpIn && SummonedCopyHidden(d.lifeTicks, rules.blinkAfter)) return;
    // Each colour takes 64 px of the sheet, the left-facing half first: green facing right starts
    // at 96.
    const i32 left = d.colour * 64 + (d.facing ? 0 : 32);
    i32 top = 288;
    if (d.onGround) {
        const i32 step = i32(d.walkAnimTicks) % 40;
        // A 40-tick cycle of four equal steps with tops 48, 96, 48 and 144; tick 25 shows 48
        // again. At 100 ticks a second a step lasts a tenth of a second.
        top = step < 10 || (step >= 20 && step < 30) ? 48 : step < 20 ? 96 : 144;
    }
    DrawCreatureFrame(d, PIC_CHARSET_16, -8, -11, {left, top, left + 32, top + 48});
}

} // namespace

LittleDoll::LittleDoll(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 variant)
    : facing(side) {
    InitDoll(*this, cellX, cellY, kind, slot, variant, -300);
}

void LittleDoll::Update() {
    UpdateDoll(*this, STAGE_DOLL);
}

HitResult LittleDoll::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void LittleDoll::Draw() {
    DrawDoll(*this, STAGE_DOLL);
}

SummonedLittleDoll::SummonedLittleDoll(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 variant)
    : facing(side) {
    InitDoll(*this, cellX, cellY, kind, slot, variant, SUMMON_START_VY);
    // The copy always jumps in, whatever variant it is given.
    jumpIn = 1;
    // InitDoll leaves variants 0 to 2 standing with vy 200, so the airborne start is set again
    // here.
    onGround = 0;
    vy = SUMMON_START_VY;
}

void SummonedLittleDoll::Update() {
    if (g_bossDefeated) VanishCreature(*this);
    UpdateDoll(*this, SUMMONED_DOLL);
}

HitResult SummonedLittleDoll::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void SummonedLittleDoll::Draw() {
    DrawDoll(*this, SUMMONED_DOLL);
}
