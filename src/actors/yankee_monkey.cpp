#include "actors/yankee_monkey.h"

#include <cmath>

#include "actors/brawler_rules.h"
#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/block_break.h"
#include "world/box_move.h"
#include "world/effects.h"

namespace {

constexpr CreatureStats YANKEE_MONKEY_STATS = {FORM_YANKEE_MONKEY, 400, 1, 24, 36, 2};
constexpr f64 SIGHT_X = 256; // the hero closer than this horizontally starts the charge-up
constexpr f64 GRAVITY = 1000;
constexpr f64 DASH_GRAVITY = 2000;
constexpr f64 FALL_CAP = 1000;
constexpr f64 LEAPER_CHARGE_TICKS = 45;
constexpr f64 DASHER_CHARGE_TICKS = 60;
constexpr f64 DASH_TICKS = 100;
constexpr f64 REST_TICKS = 30;
constexpr f64 DASH_SPEED = 400;

// The dash's take-off and every bounce: a puff at the feet and the jet sound.
void DashPuff(const Actor& a) {
    SpawnEffect(EFFECT_DASH, i32(a.x + a.w / 2), i32(a.y + a.h));
    PlaySoundBuffer(g_sounds[SND_JET2]);
}

} // namespace

YankeeMonkey::YankeeMonkey(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 variant)
    : facing(side), leaper(variant == 0 ? 1 : 0) {
    InitCreature(*this, YANKEE_MONKEY_STATS, cellX, cellY, kind, slot);
}

void YankeeMonkey::Update() {
    const f64 dt = FrameDt(), ticks = 60 * dt;
    const f64 heroDX = x + w / 2 - g_playerCenterX; // the centre minus the hero's centre
    switch (state) {
    case HOPPING:
        if (!onGround) break;
        facing = FacingToHero(*this);
        if (std::fabs(heroDX) < SIGHT_X) {
            state = CHARGE_UP;
            if (!leaper) PlaySoundBuffer(g_sounds[SND_BOOM_A]);
        } else {
            vy = -320 - RandomRange(0, 80); // on the spot: vx is 0 here
            onGround = 0;
            y -= 1;
        }
        break;
    case CHARGE_UP:
        timer += ticks;
        if (leaper && timer > LEAPER_CHARGE_TICKS && onGround) {
            // The rest after landing counts on from the preset.
            timer = RandomRange(8, 15);
            state = LEAP;
            vy = -707;
            onGround = 0;
            y -= 1;
            // The drop from 250 px above the centre to the hero's centre under 1000 px/s^2 takes
            // f seconds; the rise counts one second.
            f64 f = g_playerCenterY - (y + h / 2 - 250);
            if (f <= 0) f = 0.1;
            f = std::sqrt(f / 500);
            vx = std::fabs(heroDX) / (1 + f);
            if (facing) vx = -vx;
        } else if (!leaper && timer > DASHER_CHARGE_TICKS) {
            timer = 0;
            state = DASH;
            vx = facing ? -DASH_SPEED : DASH_SPEED;
            vy = -500;
            onGround = 0;
            y -= 1;
            DashPuff(*this);
        }
        break;
    case LEAP:
        if (onGround) {
            state = REST;
            vx = 0;
        }
        break;
    case DASH:
        timer += ticks;
        if (!onGround) break;
        if (timer > DASH_TICKS) {
            timer = RandomRange(0, 10);
            state = REST;
            vx = 0;
        } else {
            vy = -400;
            onGround = 0;
            y -= 1;
            DashPuff(*this);
        }
        break;
    case REST:
        timer += ticks;
        if (timer > REST_TICKS && onGround) {
            timer = RandomRange(5, 10);
            state = leaper && std::fabs(heroDX) < SIGHT_X ? CHARGE_UP : HOPPING;
            facing = FacingToHero(*this);
        }
        break;
    default: break;
    }

    if (onGround) {
        vy = 200;
        y += 1;
    } else {
        vy += (state == DASH ? DASH_GRAVITY : GRAVITY) * dt;
        if (vy > FALL_CAP) vy = FALL_CAP;
        y += vy * dt;
    }
    x += vx * dt;
    conveyorSpeed = ConveyorUnderBox(x, y, w, h);
    x += dt * conveyorSpeed; // the full belt speed
    // The dashing body smashes the blocks in its box, under its feet and at its front edges.
    if (state == DASH) SmashBlocksAroundBox(x, y, w, h, true);
    SweepCreature(*this);
    onGround = g_moveHitFloor ? 1 : 0;
    if (g_moveHitCeiling && vy < 0) vy *= -0.05;
    if (state == DASH && (g_moveHitLeft || g_moveHitRight)) {
        timer = 0;
        state = REST;
        vx = 0;
        if (vy < -200) vy = -200;
    }
    // While dashing it hurts on contact but cannot be taken.
    contactKind = state == DASH ? CONTACT_HAZARD : CONTACT_ENEMY;
}

HitResult YankeeMonkey::TakeHit(i32, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    if (state == DASH) return HIT_REPELLED;
    return DefeatCreature(*this);
}

void YankeeMonkey::Draw() {
    const bool left = facing == 1;
    const i32 dx = left ? -12 : -28;
    // A 64 x 48 frame of the standing sheet, the left-facing one at leftX, the other 64 px on.
    const auto frame = [&](i32 leftX, i32 top) {
        const i32 l = left ? leftX : leftX + 64;
        DrawCreatureFrame(*this, PIC_CHARSET_10, dx, -11, {l, top, l + 64, top + 48});
    };
    if (state == HOPPING || state == LEAP) {
        frame(160, vy > 100 ? 240 : vy > -100 ? 192 : 144);
    } else if (state == CHARGE_UP || state == REST) {
        const bool flash = state == CHARGE_UP && !leaper && i32(timer) % 4 < 2;
        if (onGround)
            frame(160, flash ? 432 : 336);
        else if (flash)
            frame(288, 0);
        else
            frame(160, 384);
    } else if (state == DASH) {
        // The bounce's rows by vertical speed: (top, dy, dx facing left, dx facing right).
        struct Row {
            f64 below;
            i32 top, dy, dxLeft, dxRight;
        };
        static constexpr Row ROWS[] = {
            {-400, 0, -12, -10, -30},  {-200, 64, -15, -6, -34},    {-100, 128, -18, -4, -36},
            {100, 192, -20, -2, -38},  {200, 256, -18, -5, -35},    {400, 320, -20, -8, -32},
            {600, 384, -22, -12, -28}, {1e300, 448, -24, -19, -21},
        };
        const Row* row = &ROWS[0];
        while (!(vy < row->below) && row != &ROWS[7]) ++row;
        const i32 column = (left ? 0 : 64) + (g_framePhase == 1 ? 0 : 128);
        DrawCreatureFrame(*this, PIC_CHARSET_11, left ? row->dxLeft : row->dxRight, row->dy,
                          {column, row->top, column + 64, row->top + 64});
    }
}
