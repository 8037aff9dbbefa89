/*
 * Tells a creature which side the hero is on, and whether map pixels would carry its feet or close
 * off a ceiling.
 */
#include "actors/brawler_rules.h"

#include "actors/creature_rules.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/pickup_list.h"
#include "world/tile_layer.h"

u8 FacingToHero(const Actor& a) {
    return a.x + a.w / 2 < g_playerCenterX ? 0 : 1;
}

u8 FloorAtPixel(i32 px, i32 py) {
    const i32 code = GetTileAtPixel(px, py);
    // A one-way floor may count as passable and still carry feet, so it is tested separately.
    return !IsPassableTile(code) || IsOneWayTile(code) ? 1 : 0;
}

u8 CeilingAtPixel(i32 px, i32 py) {
    return IsPassableTile(GetTileAtPixel(px, py)) ? 0 : 1;
}

void ProbeFloorBeyondEdges(const Actor& a, u8& supportLeft, u8& supportRight) {
    const i32 feetY = i32(a.y) + a.h + 2;
    supportLeft = FloorAtPixel(i32(a.x) - 1, feetY);
    supportRight = FloorAtPixel(i32(a.x) + a.w + 1, feetY);
}
