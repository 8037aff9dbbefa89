/*
 * Counts ticks in two kinds of stationary actor and releases a creature whenever the count passes
 * the period, turned to the hero's side. The gate fixes that side ahead of the release and shows
 * it as a blinking sign; the other generator reads it at the release itself. Both ignore hits.
 */
#include "actors/generators.h"

#include "actors/machine_rules.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "world/effects.h"
#include "world/map_objects.h"

namespace {

constexpr f64 DEVIL_KID_PERIOD = 120; // ticks between releases
constexpr f64 DEVIL_KID_DECIDE = 80;  // the facing is fixed this long after the last release
constexpr f64 AIR_FORCE_KID_PERIOD = 180;

} // namespace

// ---- DevilKidSpawner

DevilKidSpawner::DevilKidSpawner(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    // Raising the top by 16 puts the bottom of the 48-pixel gate at cellY + 32, the cell's bottom
    // edge.
    SetUpMachine(this, kind, slot, cellX, cellY - 16, 48, 48, 0);
}

void DevilKidSpawner::Update() {
    const f64 ticks = 60.0 * g_frameSeconds;
    animTicks += ticks;
    spawnTicks += ticks;
    if (spawnTicks > DEVIL_KID_PERIOD) {
        spawnTicks = 0;
        sideDecided = 0;
        SpawnEffect(EFFECT_PUFF, i32(x) + 24, i32(y) + 33);
        PlaySoundId(SND_RPG_05);
        SpawnActor(i32(x) + 16, i32(y) + 16, OBJ_DEVIL_KID, releaseFacing);
    } else if (spawnTicks > DEVIL_KID_DECIDE && !sideDecided) {
        // Faces the hero's side of the gate's centre as it is now, not at the release.
        sideDecided = 1;
        releaseFacing = x + 24 > g_playerCenterX ? 1 : 0;
    }
}

HitResult DevilKidSpawner::TakeHit(i32, HitSource) {
    return HIT_IGNORED;
}

void DevilKidSpawner::Draw() {
    PictureSlot* sheet = &g_pictures[PIC_CHARSET_1];
    // Five frames of 4 ticks each: at 13 ticks, 13 / 4 is 3 and the row starts at 144.
    const i32 top = 48 * ((i32(animTicks) % 20) / 4);
    DrawSpriteWorld(i32(x), i32(y), sheet, 160, top, 208, top + 48);
    if (sideDecided && i32(spawnTicks) % 4 < 2) {
        const i32 signTop = releaseFacing == 1 ? 240 : 288;
        DrawSpriteWorld(i32(x), i32(y), sheet, 160, signTop, 208, signTop + 48);
    }
}

// ---- AirForceKidSpawner

AirForceKidSpawner::AirForceKidSpawner(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex)
    : variant(variantIndex) {
    SetUpMachine(this, kind, slot, cellX, cellY, 32, 32, 0);
    // A random head start shortens the first wait, so generators created together need not release
    // together.
    spawnTicks = RandomRange(0, 60);
}

void AirForceKidSpawner::Update() {
    spawnTicks += 60.0 * g_frameSeconds;
    if (spawnTicks <= AIR_FORCE_KID_PERIOD) return;
    spawnTicks = 0;
    const u8 side = x + 16 > g_playerCenterX ? 1 : 0;
    // Any other variant releases nothing, though its timer still restarts.
    if (variant == 1) SpawnActor(i32(x) + 16, i32(y) + 40, OBJ_AIR_FORCE_KID_CHARGER_V1, side);
    if (variant == 2) SpawnActor(i32(x) + 16, i32(y) - 40, OBJ_AIR_FORCE_KID_CHARGER_V2, side);
}

HitResult AirForceKidSpawner::TakeHit(i32, HitSource) {
    return HIT_IGNORED;
}

void AirForceKidSpawner::Draw() {}
