#include "actors/piko.h"

#include "actors/brawler_rules.h"
#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/box_move.h"
#include "world/map_objects.h"
#include "world/tile_layer.h"

namespace {

constexpr CreatureStats PIKO_STATS = {FORM_PIKO, 100, 1, 24, 20, 2};
constexpr f64 WALK_SPEED = 87;
constexpr f64 GRAVITY = 600;
constexpr f64 FALL_CAP = 700;
constexpr f64 SIGHT_SQUARED = 36864; // 192 px, centre to centre
constexpr f64 HEAD_OFF_TICKS = 10;   // the head leaves in the first pass past this
constexpr f64 THROW_TICKS = 17;

// The Piko's own behaviour, the same on a floor and on a ceiling but for these.
struct Surface {
    i32 headDY;          // where the head's centre leaves, below the box top
    i32 headCodeLeft;    // the head thrown facing left; the next code facing right
    i32 spriteTopOffset; // the upside-down frames lie 256 px lower in the sheet
    i32 spriteDY;
};

template <class P> void SightAndThrowOrWalk(P& p, const Surface& s) {
    const f64 dt = FrameDt();
    if (!p.throwing && p.hasHead) {
        const f64 heroX = g_playerX + g_playerWidth / 2, heroY = g_playerY + g_playerHeight / 2;
        const f64 cx = p.x + p.w / 2, cy = p.y + p.h / 2;
        const f64 dx = heroX - cx, dy = heroY - cy;
        if (dx * dx + dy * dy < SIGHT_SQUARED) {
            p.throwing = 1;
            p.facing = cx > heroX ? 1 : 0;
        }
    }
    if (p.throwing) {
        p.walkAnimTicks = 0;
        p.throwTicks += 60 * dt;
        if (p.throwTicks > THROW_TICKS) {
            p.throwing = 0;
        } else if (p.throwTicks > HEAD_OFF_TICKS && p.hasHead) {
            // Headless even when the run-time table has no room for the head.
            p.hasHead = 0;
            SpawnActor(i32(p.x) + 12, i32(p.y) + s.headDY, s.headCodeLeft + (p.facing ? 0 : 1), 1);
        }
    } else {
        p.walkAnimTicks += 100 * dt;
        p.x += (p.facing ? -WALK_SPEED : WALK_SPEED) * dt;
    }
}

// A Piko on a floor: pressed into it, falling off it, the belt under its feet, the ledges.
void FloorMotion(Piko& p) {
    if (p.onGround) {
        p.vy = 200;
        p.y += 1;
    } else {
        FallCreature(p.y, p.vy, GRAVITY, FALL_CAP);
    }
    RideBeltAtHalfSpeed(p, p.conveyorSpeed);
    SweepCreature(p);
    ReadWalkerSides(p.onGround, p.facing);
    if (!p.onGround) return;
    ProbeFloorBeyondEdges(p, p.supportLeft, p.supportRight);
}

// A Piko on a ceiling: everything mirrored, and a one-way floor is no ceiling.
void CeilingMotion(PikoCeiling& p) {
    const f64 dt = FrameDt();
    if (p.onGround) {
        p.vy = -200;
        p.y -= 1;
    } else {
        p.vy -= GRAVITY * dt;
        if (p.vy < -FALL_CAP) p.vy = -FALL_CAP;
        p.y += p.vy * dt;
    }
    const i32 aboveY = i32(p.y) - 3;
    i32 belt = GetConveyorSpeed(GetTileAtPixel(i32(p.x), aboveY));
    if (belt == 0) belt = GetConveyorSpeed(GetTileAtPixel(i32(p.x) + p.w, aboveY));
    p.conveyorSpeed = belt;
    p.x += dt * p.conveyorSpeed / 2;
    SweepCreature(p);
    p.onGround = g_moveHitCeiling ? 1 : 0;
    if (g_moveHitLeft) p.facing = 0;
    if (g_moveHitRight) p.facing = 1;
    if (!p.onGround) return;
    p.supportLeft = CeilingAtPixel(i32(p.x) - 1, i32(p.y) - 2);
    p.supportRight = CeilingAtPixel(i32(p.x) + p.w + 1, i32(p.y) - 2);
}

// Turning where the walking surface ends, except while throwing.
template <class P> void TurnAtEnds(P& p) {
    if (!p.onGround || p.throwing) return;
    if (!p.supportLeft) p.facing = 0;
    if (!p.supportRight) p.facing = 1;
}

HitResult TakePikoHit(Actor& a, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    return DefeatCreatureWith(a, EFFECT_EXPLOSION, DEFEAT_BURST_SOUND | DEFEAT_LOOT);
}

template <class P> void DrawPiko(const P& p, const Surface& s) {
    const bool left = p.facing == 1;
    const auto frame = [&](i32 leftX, i32 rightX, i32 top, i32 width, i32 dx) {
        const i32 l = left ? leftX : rightX;
        const i32 t = top + s.spriteTopOffset;
        DrawCreatureFrame(p, PIC_CHARSET_5, dx, s.spriteDY, {l, t, l + width, t + 40});
    };
    if (p.throwing) {
        const i32 top = p.throwTicks <= 5 ? 0 : p.throwTicks <= 10 ? 40 : 80;
        frame(96, 256, top, 64, left ? -30 : -12);
        return;
    }
    const i32 k = i32(p.walkAnimTicks) % 60;
    const i32 base = p.hasHead ? 0 : 120;
    if (!p.onGround)
        frame(48, 208, base + 40, 48, -12);
    else if (k < 15)
        frame(0, 160, base, 48, -12);
    else if (k < 30 || k >= 45)
        frame(0, 160, base + 40, 48, -12);
    else
        frame(0, 160, base + 80, 48, -12);
}

// The head leaves 2 px above the middle of the top edge, or 8 px above that of the bottom edge.
constexpr Surface FLOOR = {-2, OBJ_ENEMY_PIKO_HEAD_V0, 0, -20};
constexpr Surface CEILING = {PIKO_STATS.h - 8, OBJ_ENEMY_PIKO_HEAD_V2, 256, 0};

} // namespace

Piko::Piko(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, PIKO_STATS, cellX, cellY, kind, slot);
}

void Piko::Update() {
    SightAndThrowOrWalk(*this, FLOOR);
    FloorMotion(*this);
    TurnAtEnds(*this);
}

HitResult Piko::TakeHit(i32, HitSource source) {
    return TakePikoHit(*this, source);
}

void Piko::Draw() {
    DrawPiko(*this, FLOOR);
}

PikoCeiling::PikoCeiling(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, PIKO_STATS, cellX, cellY, kind, slot);
}

void PikoCeiling::Update() {
    SightAndThrowOrWalk(*this, CEILING);
    CeilingMotion(*this);
    TurnAtEnds(*this);
}

HitResult PikoCeiling::TakeHit(i32, HitSource source) {
    return TakePikoHit(*this, source);
}

void PikoCeiling::Draw() {
    DrawPiko(*this, CEILING);
}

// --- the thrown head ------------------------------------------------------------------------------

namespace {

struct HeadThrow {
    f64 vx, vy;
    u8 facing, fallsDown;
};
constexpr HeadThrow HEAD_THROWS[4] = {
    {-180, -320, 1, 1},
    {180, -320, 0, 1},
    {-180, 320, 1, 0},
    {180, 320, 0, 0},
};

} // namespace

EnemyPikoHead::EnemyPikoHead(i32 centreX, i32 centreY, ContactKind kind, i32 slot, i32 variant) {
    const HeadThrow& t = HEAD_THROWS[variant >= 0 && variant < 4 ? variant : 0];
    contactKind = kind;
    spawnSlot = slot;
    formId = 0;
    score = 100;
    hp = 0; // its hits are not counted
    lastHitter = -99;
    w = 30;
    h = 20;
    contactDamage = 1;
    // The given point is the head's centre.
    x = prevX = centreX - 15;
    y = prevY = centreY - 10;
    vx = t.vx;
    vy = t.vy;
    facing = t.facing;
    fallsDown = t.fallsDown;
    PlaySoundBuffer(g_sounds[SND_OTHER01]);
}

void EnemyPikoHead::Update() {
    const f64 dt = FrameDt();
    if (fallsDown) {
        vy += GRAVITY * dt;
        if (vy > FALL_CAP) vy = FALL_CAP;
    } else {
        vy -= GRAVITY * dt;
        if (vy < -FALL_CAP) vy = -FALL_CAP;
    }
    x += vx * dt;
    y += vy * dt;
    SweepCreature(*this);
    // Any tile it touches, from any side, bursts it; the hero's touch does not.
    if (g_moveHitCeiling || g_moveHitFloor || g_moveHitLeft || g_moveHitRight)
        BurstCreature(*this, EFFECT_EXPLOSION);
}

HitResult EnemyPikoHead::TakeHit(i32, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    return DefeatCreatureWith(*this, EFFECT_EXPLOSION, DEFEAT_PLAIN);
}

void EnemyPikoHead::Draw() {
    const i32 left = fallsDown ? 256 : 320;
    const i32 top = facing ? 128 : 160;
    DrawCreatureFrame(*this, PIC_SPRITES_1, -1, -6, {left, top, left + 32, top + 32});
}
