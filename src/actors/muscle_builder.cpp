/*
 * Runs a ground charger as a small state machine in which a flinch overrides the current state.
 * Update applies the fall and the belt first, then steps the state, smashes blocks and sweeps the
 * box against the tiles; the sweep's result sets the footing that the next pass reads. TakeHit
 * only sets up the flinch; Update plays it out and turns it into a new wind-up. Times are counted
 * in ticks of a sixtieth of a second, scaled by the frame time.
 */
#include "actors/muscle_builder.h"

#include <cmath>

#include "actors/brawler_rules.h"
#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/block_break.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/screen_shake.h"

namespace {

constexpr CreatureStats MUSCLE_BUILDER_STATS = {FORM_MUSCLE_BUILDER, 800, 4, 48, 94, 2};
constexpr f64 GRAVITY = 1000;
constexpr f64 FALL_CAP = 850;
constexpr f64 CHARGE_SPEED = 185;
constexpr f64 BACK_SPEED = 70; // the flinch's slide and the recoil's drift
constexpr f64 SIGHT_X = 192;   // the hero's centre closer than this horizontally ...
constexpr f64 SIGHT_Y = 96;    // ... and than this vertically starts the wind-up
constexpr f64 FLINCH_TICKS = 30;
constexpr f64 WIND_UP_TICKS = 20;
constexpr f64 CHARGE_TICKS = 80;
constexpr f64 STRIDE_TICKS = 4;
constexpr f64 WALL_GRACE_TICKS = 10; // a wall met earlier in a charge does not stop it
constexpr f64 HOP_BACK_VY = -220;

} // namespace

MuscleBuilder::MuscleBuilder(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, MUSCLE_BUILDER_STATS, cellX, cellY, kind, slot);
    ClearHitterTags(hitters);
}

void MuscleBuilder::Update() {
    const f64 dt = FrameDt(), ticks = 60 * dt;
    // Away from the faced side: facing 1 looks left, so back is +70 and pushes right.
    const f64 back = facing ? BACK_SPEED : -BACK_SPEED;
    AgeHitterTags(hitters);
    WalkerFall(y, vy, onGround, GRAVITY, FALL_CAP);
    RideBeltAtHalfSpeed(*this, conveyorSpeed);

    // Tested before the state, so the WATCHING that TakeHit stores does not act while the 30 ticks
    // of the flinch run.
    if (flinching) {
        flinchTicks += ticks;
        x += back * dt;
        if (flinchTicks > FLINCH_TICKS) {
            // The wind-up and the charge go the way it faced when hit.
            flinchTicks = 0;
            flinching = 0;
            stateTicks = 0;
            state = WIND_UP;
        }
    } else if (state == WIND_UP) {
        stateTicks += ticks;
        if (stateTicks > WIND_UP_TICKS) {
            stateTicks = 0;
            state = CHARGE;
        }
    } else if (state == CHARGE) {
        chargeAnimTicks += ticks;
        stateTicks += ticks;
        // At 185 px/s a full charge of 80 ticks covers about 247 px.
        if (stateTicks > CHARGE_TICKS) {
            stateTicks = 0;
            state = WATCHING;
        }
        dustTicks += ticks;
        // At one tick a pass this fires on the fifth pass, as 4 is not yet more than 4; in mid-air
        // the count restarts without shake, sound or dust.
        if (dustTicks > STRIDE_TICKS) {
            dustTicks = 0;
            if (onGround) {
                StartScreenShake(1, 4);
                PlaySoundBuffer(g_sounds[SND_HIT_A]);
                SpawnEffect(EFFECT_DUST, i32(x + w / 2), i32(y + h + 4));
            }
        }
        // Also in the pass in which the charge ran out.
        x += (facing ? -CHARGE_SPEED : CHARGE_SPEED) * dt;
    } else if (state == RECOIL) {
        if (onGround) {
            facing = 1 - facing;
            stateTicks = 0;
            state = WATCHING;
        } else {
            x += back * dt;
        }
    } else {
        idleAnimTicks += ticks;
        facing = FacingToHero(*this);
        const f64 centreX = x + w / 2, centreY = y + h / 2;
        if (onGround && std::fabs(centreX - g_playerCenterX) < SIGHT_X &&
            centreY > g_playerCenterY - SIGHT_Y && centreY < g_playerCenterY + SIGHT_Y) {
            stateTicks = 0;
            state = WIND_UP;
        }
    }

    // The charging body smashes the blocks in its box and at its front edges, not the floor.
    if (state == CHARGE) SmashBlocksAroundBox(x, y, w, h, false);
    // The smash has to come first: a block still standing here would count as a wall and could set
    // off the recoil.
    SweepCreature(*this);
    onGround = g_moveHitFloor ? 1 : 0;
    if (state == CHARGE && stateTicks > WALL_GRACE_TICKS && (g_moveHitLeft || g_moveHitRight)) {
        stateTicks = 0;
        state = RECOIL;
        PlaySoundBuffer(g_sounds[SND_DAMAGE]);
        // With onGround still 1 the next pass would end the recoil at once, so the hop clears it.
        // At 220 px/s against gravity 1000 it rises about 24 px.
        if (onGround) {
            vy = HOP_BACK_VY;
            y -= 1;
            onGround = 0;
        }
    }
}

HitResult MuscleBuilder::TakeHit(i32 damage, HitSource source) {
    const HitResult result = TakeTaggedHit(*this, hitters, damage, source);
    if (result == HIT_DESTROYED) return DefeatCreature(*this);
    if (result == HIT_HURT) {
        // A hit ends a wind-up or a charge.
        flinching = 1;
        // A second hit during a flinch starts its 30 ticks afresh.
        flinchTicks = 0;
        dustTicks = 0;
        state = WATCHING;
        stateTicks = 0;
    }
    return result;
}

void MuscleBuilder::Draw() {
    const bool left = facing == 1;
    // The 128-pixel frames of the action sheet; the 96-pixel standing frames of the other sheet.
    const auto action = [&](i32 top) {
        // This frame starts at -40 and is 128 wide, the standing one at -24 and 96 wide; both
        // centre on 24, so changing sheets does not shift the body.
        DrawCreatureFrame(*this, PIC_CHARSET_7, -40, -18, {left ? 0 : 128, top, left ? 128 : 256, top + 112});
    };
    const auto standing = [&](int picture, i32 leftX, i32 rightX, i32 top) {
        const i32 l = left ? leftX : rightX;
        DrawCreatureFrame(*this, picture, -24, -18, {l, top, l + 96, top + 112});
    };
    if (flinching) {
        if (i32(flinchTicks) % 4 < 2) action(0);
        return;
    }
    switch (state) {
    case WIND_UP: action(112); return;
    case CHARGE: {
        const i32 p = i32(chargeAnimTicks) % 16;
        // A 16-tick stride of four frames; the one at 112, shared with the wind-up, comes between
        // the other two.
        action(p < 4 ? 224 : p < 8 ? 112 : p < 12 ? 336 : 112);
        return;
    }
    case RECOIL: action(0); return;
    default: break;
    }
    if (!onGround) {
        standing(PIC_CHARSET_6, 320, 416, 0);
        return;
    }
    const i32 p = i32(idleAnimTicks) % 32;
    if (p < 8)
        standing(PIC_CHARSET_6, 128, 224, 0);
    else if (p < 16 || p >= 24)
        standing(PIC_CHARSET_7, 256, 352, 0);
    else
        standing(PIC_CHARSET_7, 256, 352, 112);
}
