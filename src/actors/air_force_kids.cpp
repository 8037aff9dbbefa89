#include "actors/air_force_kids.h"

#include "actors/creature_rules.h"
#include "actors/flier_rules.h"
#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/hit_boxes.h"

namespace {

constexpr CreatureStats AIR_FORCE_STATS = {FORM_AIR_FORCE_KID, 200, 1, 16, 30, 2};
constexpr f64 FLIGHT_SPEED = 200;
constexpr f64 KID_LEAVES = 400;
constexpr f64 KID_BLINKS = 320;
constexpr f64 CLIMB_SPEED = 120;
constexpr f64 APPROACH_TICKS = 320;
constexpr f64 CHARGE_ACCELERATION = 400;
constexpr f64 CHARGE_TOP_SPEED = 300;
constexpr f64 CHARGER_LEAVES = 250;
constexpr f64 CHARGER_BLINKS = 170;

// The spear: a 12 x 20 box held 32 px ahead of the kid's leading edge, as long as the kid lives.
void HoldOutSpear(const Actor& a, u8 facing) {
    AddActorHitBox(facing ? -44 : 48, 4, 12, 20, 2, EFFECT_HIT, 1000, 0, a.spawnSlot);
}

// The companions of each squadron variant, as offsets from the leader for a flight to the right;
// a flight to the left mirrors x.
struct Offset {
    i32 dx, dy;
};
constexpr int MAX_COMPANIONS = 4;
struct Formation {
    int count;
    Offset at[MAX_COMPANIONS];
};
constexpr Formation FORMATIONS[5] = {
    {0, {}},
    {1, {{64, -64}}},
    {2, {{128, 128}, {64, 64}}},
    {3, {{0, -64}, {0, 64}, {0, 128}}},
    {4, {{128, -128}, {64, -64}, {64, 64}, {128, 128}}},
};

// Blinks over the last stretch of a life, then leaves without an effect.
void LiveOut(Actor& a, f64& lifeTicks, u8& visible, f64 leaves, f64 blinks) {
    lifeTicks += 60 * FrameDt();
    if (lifeTicks > leaves) {
        MarkActorDefeated(a);
    } else if (lifeTicks > blinks) {
        visible = !visible;
    }
}

// The flying frame: 128 x 64, 56 px left of and 32 px above the box.
void DrawFlying(const Actor& a, u8 facing, u8 flameFrame) {
    const i32 top = (facing ? 192 : 256) + (flameFrame ? 128 : 0);
    DrawCreatureFrame(a, PIC_CHARSET_8, -56, -32, {128, top, 256, top + 64});
}

} // namespace

// --- AirForceKid ---------------------------------------------------------------------------------

AirForceKid::AirForceKid(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 v)
    : facing(side), variant(v) {
    InitCreature(*this, AIR_FORCE_STATS, cellX, cellY, kind, slot);
    HoldOutSpear(*this, facing);
    if (variant < 1 || variant > 5) return;
    // Each companion is a lone kid of the same facing, placed ahead of the leader in its flight
    // (variant 4: a column above and below it); its own constructor puts it 2 px lower still.
    const Formation& f = FORMATIONS[variant - 1];
    for (int i = 0; i < f.count; ++i) {
        const i32 dx = facing ? -f.at[i].dx : f.at[i].dx;
        SpawnActor(i32(x) + dx, i32(y) + f.at[i].dy, OBJ_AIR_FORCE_KID_V1, facing);
    }
}

void AirForceKid::Update() {
    x += (facing ? -FLIGHT_SPEED : FLIGHT_SPEED) * FrameDt();
    SweepCreature(*this);
    BurstOnTile(*this);
    LiveOut(*this, lifeTicks, visible, KID_LEAVES, KID_BLINKS);
    flameFrame = !flameFrame;
}

HitResult AirForceKid::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void AirForceKid::Draw() {
    if (!visible) return;
    DrawFlying(*this, facing, flameFrame);
}

// --- AirForceKidCharger --------------------------------------------------------------------------

AirForceKidCharger::AirForceKidCharger(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 v)
    : facing(side), variant(v) {
    InitCreature(*this, AIR_FORCE_STATS, cellX, cellY, kind, slot);
}

void AirForceKidCharger::Update() {
    const f64 dt = FrameDt();
    if (!charging) {
        approachTicks += 60 * dt;
        facing = x + 8 < g_playerCenterX ? 0 : 1;
        bool level;
        if (variant == 1) {
            y -= CLIMB_SPEED * dt;
            level = y + 15 < g_playerCenterY + 2;
        } else {
            y += CLIMB_SPEED * dt;
            level = y + 15 > g_playerCenterY - 2;
        }
        if (level || approachTicks > APPROACH_TICKS) {
            charging = 1;
            PlaySoundBuffer(g_sounds[SND_WIND1]);
            HoldOutSpear(*this, facing);
        }
    }
    // The charge keeps its side: a hero who passes behind it is not followed.
    if (charging) {
        if (facing) {
            vx -= CHARGE_ACCELERATION * dt;
            if (vx < -CHARGE_TOP_SPEED) vx = -CHARGE_TOP_SPEED;
        } else {
            vx += CHARGE_ACCELERATION * dt;
            if (vx > CHARGE_TOP_SPEED) vx = CHARGE_TOP_SPEED;
        }
        x += vx * dt;
        LiveOut(*this, lifeTicks, visible, CHARGER_LEAVES, CHARGER_BLINKS);
    }
    SweepCreature(*this);
    BurstOnTile(*this);
    flameFrame = !flameFrame;
}

HitResult AirForceKidCharger::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void AirForceKidCharger::Draw() {
    if (!visible) return;
    if (charging) {
        DrawFlying(*this, facing, flameFrame);
        return;
    }
    // The approach frame: 64 x 64, 24 px left of and 32 px above the box.
    const i32 column = facing ? 0 : 64;
    const i32 left = flameFrame ? 128 + column : column;
    const i32 top = flameFrame ? (variant == 1 ? 0 : 128) : (variant == 1 ? 192 : 320);
    DrawCreatureFrame(*this, PIC_CHARSET_8, -24, -32, {left, top, left + 64, top + 64});
}
