#include "actors/torch_flower.h"

#include "actors/brawler_rules.h"
#include "actors/creature_rules.h"
#include "flow/form_params.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats TORCH_FLOWER_STATS = {FORM_TORCH_FLOWER, 400, 1, 48, 22, 2};
constexpr f64 WALK_SPEED = 50;
constexpr f64 GRAVITY = 380;
constexpr f64 FALL_CAP = 150;
constexpr f64 WALK_END = 220;    // then the pause
constexpr f64 SPRAY_START = 250; // then a drop every 7 ticks
constexpr f64 SPRAY_STEP = 7;
constexpr f64 CYCLE_END = 450;

} // namespace

TorchFlower::TorchFlower(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 kindVariant)
    : facing(side), cycleTicks(RandomRange(30, 120)), variant(kindVariant == 0 ? 0 : 1) {
    InitCreature(*this, TORCH_FLOWER_STATS, cellX, cellY, kind, slot);
    // The 48-pixel box is centred over its 32-pixel cell.
    x -= 8;
    prevX = x;
}

void TorchFlower::Update() {
    const f64 dt = FrameDt(), ticks = 60 * dt;
    // The cycle runs on the footing of the previous pass.
    if (onGround) {
        cycleTicks += ticks;
        if (cycleTicks > CYCLE_END) {
            cycleTicks = RandomRange(0, 90);
            sprayCount = 0;
            walkAnimTicks = 0;
            facing = FacingToHero(*this);
        } else if (cycleTicks > SPRAY_START) {
            // At most one drop a pass; a long pass is made up by the following ones.
            if ((cycleTicks - SPRAY_START) / SPRAY_STEP > sprayCount) {
                ++sprayCount;
                const f64 dropVY = -RandomRange(530, 580);
                const f64 dropVX = RandomRange(0, 160) - 80;
                SpawnShot(SHOT_TORCH_FIRE, i32(x) + 24, i32(y), dropVX, dropVY, 0, 0);
            }
        } else if (cycleTicks < WALK_END) {
            if (variant == 0) {
                walkAnimTicks += 240 * dt;
                x += (facing ? -WALK_SPEED : WALK_SPEED) * dt;
            }
        }
    } else if (cycleTicks > WALK_END) {
        // Footing lost in the pause or the spray: walk again after landing.
        cycleTicks = RandomRange(30, 120);
        sprayCount = 0;
        walkAnimTicks = 0;
        facing = FacingToHero(*this);
    }

    if (onGround) {
        vy = 0;
        y += 1;
        airAnimTicks = 0;
    } else {
        FallCreature(y, vy, GRAVITY, FALL_CAP);
        airAnimTicks += 240 * dt;
    }
    onGround = 0;
    SweepCreature(*this);
    ReadWalkerSides(onGround, facing);
    if (!onGround) return;
    ProbeFloorBeyondEdges(*this, supportLeft, supportRight);
    if (cycleTicks <= WALK_END) {
        // On a single cell with drops on both sides it ends facing left.
        if (!supportLeft) facing = 0;
        if (!supportRight) facing = 1;
    }
}

HitResult TorchFlower::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void TorchFlower::Draw() {
    // The flower looks the same both ways.
    const auto frame = [&](i32 top, i32 bottom, i32 dy) {
        DrawCreatureFrame(*this, PIC_CHARSET_13, -8, dy, {320, top, 384, bottom});
    };
    if (cycleTicks > WALK_END) {
        frame(312, 352, -17);
    } else if (!onGround) {
        const i32 p = i32(airAnimTicks) % 75;
        if (p < 25)
            frame(112, 152, -9);
        else if (p < 50)
            frame(232, 272, -9);
        else
            frame(272, 312, -9);
    } else if (walkAnimTicks == 0) {
        frame(40, 72, -9);
    } else {
        const i32 p = i32(walkAnimTicks) % 100;
        if (p < 25)
            frame(0, 32, -9);
        else if (p < 50 || p >= 75)
            frame(40, 72, -9);
        else
            frame(80, 112, -9);
    }
}
