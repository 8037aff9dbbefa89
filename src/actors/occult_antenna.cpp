#include "actors/occult_antenna.h"

#include "actors/creature_rules.h"
#include "actors/flier_rules.h"
#include "bosses/boss_state.h"
#include "flow/form_params.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats ANTENNA_STATS = {FORM_OCCULT_ANTENNA, 200, 1, 24, 46, 2};
// The bobs: rate, limit, inner band and speed, middle band and speed, outer speed.
constexpr SwingValues DRIFTER_BOB = {60, 30, 10, 145, 20, 90, 40}; // about 91.7 px a half swing
constexpr SwingValues CASTER_BOB = {60, 30, 10, 80, 20, 45, 20};   // about 48.3 px
constexpr f64 DRIFT_SPEED = 65;
constexpr f64 DRIFTER_LEAVES = 830;
constexpr f64 DRIFTER_BLINKS = 730;

// The drifter's pass, the same for the creature and its copy: the bob, the drift, the burst on
// any tile, then the blinking and the quiet leaving at the end of its life.
void Drift(Actor& a, u8 facing, f64& swingY, u8& swingUp, f64& animTicks, f64& lifeTicks, u8& visible) {
    animTicks += 60 * FrameDt();
    a.y += SwingStep(swingY, swingUp, DRIFTER_BOB);
    a.x += (facing ? -DRIFT_SPEED : DRIFT_SPEED) * FrameDt();
    SweepCreature(a);
    BurstOnTile(a);
    lifeTicks += 60 * FrameDt();
    if (lifeTicks > DRIFTER_LEAVES) {
        MarkActorDefeated(a);
    } else if (lifeTicks > DRIFTER_BLINKS) {
        visible = !visible;
    }
}

// One 64 x 64 frame, 20 px left of and 17 px above the box; the antenna flashes every 8 ticks.
void DrawAntenna(const Actor& a, u8 facing, f64 animTicks) {
    const i32 left = facing ? 256 : 320;
    const i32 top = i32(animTicks) % 16 < 8 ? 192 : 320;
    DrawCreatureFrame(a, PIC_CHARSET_11, -20, -17, {left, top, left + 64, top + 64});
}

} // namespace

// --- OccultAntenna -------------------------------------------------------------------------------

OccultAntenna::OccultAntenna(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, ANTENNA_STATS, cellX, cellY, kind, slot);
}

void OccultAntenna::Update() {
    Drift(*this, facing, swingY, swingUp, animTicks, lifeTicks, visible);
}

HitResult OccultAntenna::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void OccultAntenna::Draw() {
    if (!visible) return;
    DrawAntenna(*this, facing, animTicks);
}

// --- SummonedOccultAntenna -----------------------------------------------------------------------

SummonedOccultAntenna::SummonedOccultAntenna(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side) {
    InitCreature(*this, ANTENNA_STATS, cellX, cellY, kind, slot);
}

void SummonedOccultAntenna::Update() {
    // Only the boss's defeat makes it vanish with an effect; its own life ends quietly at 830.
    if (g_bossDefeated) VanishCreature(*this);
    Drift(*this, facing, swingY, swingUp, animTicks, lifeTicks, visible);
}

HitResult SummonedOccultAntenna::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void SummonedOccultAntenna::Draw() {
    if (!visible) return;
    DrawAntenna(*this, facing, animTicks);
}

// --- OccultAntennaCaster -------------------------------------------------------------------------

namespace {
constexpr f64 HANGS_FROM = 225;
constexpr f64 CASTS_AFTER = 270;
constexpr f64 CYCLE_ENDS = 300;
// The fan of three signals for a cast to the right; a cast to the left mirrors vx.
constexpr f64 FAN[3][2] = {{135, -45}, {155, 0}, {135, 45}};
} // namespace

OccultAntennaCaster::OccultAntennaCaster(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side), castTicks(RandomRange(40, 80)) {
    InitCreature(*this, ANTENNA_STATS, cellX, cellY, kind, slot);
}

void OccultAntennaCaster::Update() {
    animTicks += 60 * FrameDt();
    // It bobs facing the hero until it hangs still for the cast, keeping its last side.
    if (castTicks < HANGS_FROM) {
        facing = x + 12 < g_playerCenterX ? 0 : 1;
        y += SwingStep(swingY, swingUp, CASTER_BOB);
    }
    SweepCreature(*this);
    castTicks += 60 * FrameDt();
    if (castTicks > CYCLE_ENDS) {
        castTicks = RandomRange(40, 80);
        fired = 0;
    } else if (castTicks > CASTS_AFTER && fired == 0) {
        fired = 1;
        const f64 offset = facing ? 11 : 12;
        const i32 mx = i32(x) + i32(offset);
        const i32 my = i32(y) - 1;
        // Heard only from inside the camera's window.
        const f64 sx = x + offset;
        const f64 sy = y - 1;
        if (g_cameraX - 336 <= sx && sx <= g_cameraX + 336 && g_cameraY - 256 <= sy &&
            sy <= g_cameraY + 256) {
            PlaySoundBuffer(g_sounds[SND_FLASH_D]);
        }
        for (const auto& v : FAN) SpawnShot(SHOT_STRANGE_SIGNAL, mx, my, facing ? -v[0] : v[0], v[1], 0, 0);
        SpawnEffect(EFFECT_SHOT_POP, mx, my);
    }
}

HitResult OccultAntennaCaster::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void OccultAntennaCaster::Draw() {
    DrawAntenna(*this, facing, animTicks);
}
