/*
 * Moves a cloud that drops crystals, and the crystals themselves as separate shots. The cloud's
 * phase goes once from 0 to 1; from then on a counter spawns crystals that inherit the cloud's
 * owner, which sets both the drop rate and the gravity. Both updates set the speed, move, try to
 * break blocks, sweep and then read the touched sides, in that order.
 */
#include "shots/snow_shots.h"

#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"
#include "world/box_move.h"

namespace {

constexpr f64 CLOUD_RISE_BRAKE = 900;
constexpr f64 CLOUD_ACCEL = 600;
constexpr f64 CLOUD_TURN_BRAKE = 1200;
constexpr f64 CLOUD_SPEED = 400;
constexpr f64 CLOUD_INSET = 5; // the tile sweep leaves 5 px out at each side
constexpr f64 DROP_AT = 11.5;
constexpr f64 CRYSTAL_DROP_VY = 50;
constexpr f64 CRYSTAL_CAP = 800;
constexpr f64 CRYSTAL_HOP_VY = -160;

// The sound plays on every call; the mark holds back the effect alone. 28 and 12 are half of the
// 56 by 24 box.
void EndCloud(Shot& s) {
    PlaySoundBuffer(g_sounds[SND_ACT_WAV10]);
    EndShot(s, EFFECT_SNOW_CLOUD, i32(s.x) + 28, i32(s.y) + 12);
}

void ShatterCrystal(Shot& s) {
    EndShot(s, EFFECT_ICE_SPARKLE, i32(s.x) + 12, i32(s.y) + 12);
}

} // namespace

SnowCloudShot::SnowCloudShot(i32 slot, ShotType type, i32 cx, i32 cy, f64 svx, f64 svy, i32 toRight)
    : goLeft(toRight == 0 ? 1 : 0) {
    InitShot(*this, slot, type, cx, cy, svx, svy);
}

void SnowCloudShot::Update() {
    const f64 dt = FrameDt();
    if (phase == 0) {
        vy += CLOUD_RISE_BRAKE * dt;
        // The rise is cut off below 50 px/s. From -500 the brake of 900 gets there in half a
        // second.
        if (vy > -50) {
            vy = 0;
            phase = 1;
        }
    } else {
        // Towards its side; a cloud turned the other way brakes twice as hard first.
        if (goLeft) {
            vx -= (vx <= 0 ? CLOUD_ACCEL : CLOUD_TURN_BRAKE) * dt;
            if (vx < -CLOUD_SPEED) vx = -CLOUD_SPEED;
        } else {
            vx += (vx >= 0 ? CLOUD_ACCEL : CLOUD_TURN_BRAKE) * dt;
            if (vx > CLOUD_SPEED) vx = CLOUD_SPEED;
        }
        // At a dt of 1/60 the counter gains 2.67 a pass for owner 1 and passes 11.5 on the 5th;
        // otherwise it gains 0.67 and does so on the 18th.
        dropTicks += (owner == 1 ? 160 : 40) * dt;
        if (dropTicks > DROP_AT) {
            dropTicks = 0;
            // 24 is the cloud's height and 12 half a crystal, so the crystal's top starts at the
            // cloud's bottom edge.
            SpawnShot(SHOT_SNOW_CRYSTAL, i32(x + 28), i32(y + 24 + 12), 0, CRYSTAL_DROP_VY, owner, 0);
        }
    }
    // Each phase moves along one axis. A starting vx survives only if cruising begins in the first
    // pass.
    if (phase == 0) {
        vx = 0;
    } else {
        vy = 0;
    }
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    // Inset at the sides alone, 46 px wide at full height, so SweepShotInset would not do.
    MoveBoxThroughTiles(prevX + CLOUD_INSET, prevY, w - 2 * i32(CLOUD_INSET), h, x + CLOUD_INSET, y);
    x = g_moveResultX - CLOUD_INSET;
    y = g_moveResultY;
    if (SweepTouchedAny()) EndCloud(*this);
}

void SnowCloudShot::OnHit(HitResult result) {
    if (result != HIT_IGNORED) EndCloud(*this);
}

void SnowCloudShot::Draw() {
    DrawShotFrame(*this, PIC_SPRITES_1, -4, -4, {256, 288, 320, 320});
}

SnowCrystalShot::SnowCrystalShot(i32 slot, ShotType type, i32 cx, i32 cy, f64 svx, f64 svy) {
    InitShot(*this, slot, type, cx, cy, svx, svy);
}

void SnowCrystalShot::Update() {
    const f64 dt = FrameDt();
    trailTicks += 60 * dt;
    if (trailTicks > 9) {
        // The restart first, then the y offset, then the x offset.
        trailTicks = RandomRange(0, 3);
        const i32 oy = RandomRange(0, 12) - 6;
        const i32 ox = RandomRange(0, 12) - 6;
        SpawnEffect(EFFECT_ICE_POP, i32(x + 12 + ox), i32(y + 12 + oy));
    }
    FallShot(*this, owner == 1 ? 620 : 430, CRYSTAL_CAP);
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    if (!SweepTouchedAny()) return;
    // A floor touched together with a wall still counts as the hop. It rises about 21 px under
    // gravity 620 and 30 px under 430; the lift of 1 px takes the box off the floor.
    if (g_moveHitFloor && !hopped) {
        hopped = 1;
        vy = CRYSTAL_HOP_VY;
        y -= 1;
    } else {
        ShatterCrystal(*this);
    }
}

void SnowCrystalShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    PlaySoundBuffer(g_sounds[SND_ICE]);
    ShatterCrystal(*this);
}

void SnowCrystalShot::Draw() {
    // The global phase makes all crystals switch pictures together.
    if (g_framePhase == 1) {
        DrawShotFrame(*this, PIC_SPRITES_1, -4, -4, {320, 288, 352, 320});
    } else {
        DrawShotFrame(*this, PIC_SPRITES_1, -4, -4, {352, 288, 384, 320});
    }
}
