#include "actors/lizard_man.h"

#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats LIZARD_STATS = {FORM_LIZARD_MAN, 500, 1, 26, 46, 2};
constexpr f64 GRAVITY = 1000;
constexpr f64 FALL_CAP = 900;
constexpr f64 JUMP_SPEED = -550;
constexpr f64 JUMP_AFTER = 180;   // ticks of standing near the camera
constexpr f64 CAMERA_REACH = 288; // how far from the camera centre it counts towards a jump
constexpr f64 THROW_POSE_TICKS = 12;

// The lizard's state, shared by the creature and its copy.
struct LizardBody {
    Actor& a;
    u8& facing;
    u8& onGround;
    u8& thrown;
    f64& idleAnimTicks;
    f64& throwPoseTicks;
    f64& jumpTicks;
    f64& vy;
};

// A hero exactly above its centre is faced on the left.
void FaceHero(LizardBody b) {
    b.facing = b.a.x + 13 < g_playerCenterX ? 0 : 1;
}

// The pose countdown, then on the ground either the take-off or the wait for it: the 1-pixel
// push into the floor, the standing animation and, near the camera, the jump timer.
void PoseAndGround(LizardBody b) {
    b.throwPoseTicks -= 60 * FrameDt();
    if (b.throwPoseTicks < 0) b.throwPoseTicks = 0;
    if (!b.onGround) return;
    if (b.jumpTicks > JUMP_AFTER) {
        b.jumpTicks = RandomRange(0, 90);
        b.vy = JUMP_SPEED;
        b.thrown = 0;
        return;
    }
    b.idleAnimTicks += 60 * FrameDt();
    b.vy = 200;
    b.a.y += 1;
    const f64 centre = b.a.x + 13;
    if (g_cameraX - CAMERA_REACH <= centre && centre <= g_cameraX + CAMERA_REACH) {
        b.jumpTicks += 60 * FrameDt();
    }
}

// Near the top of the jump, once per jump, the boomerang towards the side it faces.
void ThrowWhenSlowed(LizardBody b) {
    if (b.thrown || b.vy <= -100) return;
    b.thrown = 1;
    b.throwPoseTicks = THROW_POSE_TICKS;
    const i32 x0 = b.facing ? i32(b.a.x) - 17 : i32(b.a.x) + 43;
    const f64 vx = b.facing ? -600 : 600;
    SpawnShot(SHOT_BOOMERANG, x0, i32(b.a.y) + 17, vx, 480, 0, b.a.spawnSlot);
}

// The sweep: a ceiling met while rising turns the jump into a slow fall; a floor stands it.
void SweepAndLand(LizardBody b) {
    b.onGround = 0;
    SweepCreature(b.a);
    if (g_moveHitCeiling && b.vy < 0) b.vy *= -0.05;
    if (g_moveHitFloor) b.onGround = 1;
}

void DrawLizard(const Actor& a, u8 facing, u8 onGround, f64 idleAnimTicks, f64 tp, f64 vy) {
    // The throwing pose: three frames of 4 ticks each, columns 160 (ground) and 352 (air).
    if (tp > 0) {
        const i32 left = onGround ? 160 : 352;
        const i32 frame = tp > 8 ? 0 : tp > 4 ? 1 : 2;
        const i32 top = (facing ? 0 : 192) + 64 * frame;
        DrawCreatureFrame(a, PIC_CHARSET_3, -19, -14, {left, top, left + 64, top + 64});
        return;
    }
    if (!onGround) {
        const i32 frame = vy > 100 ? 0 : vy > -100 ? 1 : 2;
        const i32 top = (facing ? 0 : 192) + 64 * frame;
        DrawCreatureFrame(a, PIC_CHARSET_3, -19, -14, {96, top, 160, top + 64});
        return;
    }
    static const i32 STAND_TOP[4] = {192, 256, 320, 256};
    const i32 top = STAND_TOP[(i32(idleAnimTicks) % 20) / 5];
    const i32 left = facing ? 0 : 48;
    DrawCreatureFrame(a, PIC_CHARSET_3, -11, -14, {left, top, left + 48, top + 64});
}

} // namespace

// --- LizardMan -----------------------------------------------------------------------------------

LizardMan::LizardMan(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side), jumpTicks(RandomRange(0, 150)) {
    InitCreature(*this, LIZARD_STATS, cellX, cellY, kind, slot);
}

void LizardMan::Update() {
    const LizardBody b{*this, facing, onGround, thrown, idleAnimTicks, throwPoseTicks, jumpTicks, vy};
    FaceHero(b);
    PoseAndGround(b);
    if (!onGround) {
        idleAnimTicks = 0;
        vy += GRAVITY * FrameDt();
        if (vy > FALL_CAP) vy = FALL_CAP;
        ThrowWhenSlowed(b);
        y += vy * FrameDt();
    }
    SweepAndLand(b);
}

HitResult LizardMan::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void LizardMan::Draw() {
    DrawLizard(*this, facing, onGround, idleAnimTicks, throwPoseTicks, vy);
}

// --- SummonedLizardMan ---------------------------------------------------------------------------

SummonedLizardMan::SummonedLizardMan(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side), jumpTicks(RandomRange(0, 150)) {
    InitCreature(*this, LIZARD_STATS, cellX, cellY, kind, slot);
}

void SummonedLizardMan::Update() {
    AgeSummonedCopy(*this, lifeTicks);
    const LizardBody b{*this, facing, onGround, thrown, idleAnimTicks, throwPoseTicks, jumpTicks, vy};
    if (landed) FaceHero(b);
    PoseAndGround(b);
    if (!onGround) {
        idleAnimTicks = 0;
        if (landed) {
            vy += GRAVITY * FrameDt();
            if (vy > FALL_CAP) vy = FALL_CAP;
            ThrowWhenSlowed(b);
        } else {
            vy += SUMMON_DROP_GRAVITY * FrameDt();
            if (vy > SUMMON_DROP_CAP) vy = SUMMON_DROP_CAP;
        }
        y += vy * FrameDt();
    }
    SweepAndLand(b);
    if (onGround) landed = 1;
}

HitResult SummonedLizardMan::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void SummonedLizardMan::Draw() {
    if (SummonedCopyHidden(lifeTicks)) return;
    DrawLizard(*this, facing, onGround, idleAnimTicks, throwPoseTicks, vy);
}
