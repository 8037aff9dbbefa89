/*
 * Turns the hero's wanted position into an allowed one and places the camera around it.
 * ResolvePlayerMove sweeps the box from the previous corner to the wanted one and copies the
 * sweep's contact flags, which the helpers then read for landing, floor effects and squeezing. The
 * order matters: floors are sampled before the box is pushed out of tiles, the centre follows from
 * the pushed-out corner, the camera from the centre, and the view limits from the camera.
 */
#include "hero/player_move.h"

#include "flow/form_params.h"
#include "hero/player_common.h"
#include "hero/player_damage.h"
#include "hero/player_state.h"
#include "hero/player_update.h"
#include "world/box_move.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

using namespace hero;

// The camera point is the middle of the view: on a map larger than the view, PlaceCamera keeps at
// least 319 px to its left and 239 px above it.
f64 g_cameraX = 0;
f64 g_cameraY = 0;
f64 g_cameraOffsetX = 0;
f64 g_cameraOffsetY = 0;
f64 g_cameraTargetOffsetX = 0;
f64 g_cameraTargetOffsetY = 0;
u8 g_autoScroll = 0;
f64 g_autoScrollVX = 0;
f64 g_autoScrollVY = 0;
f64 g_prevCameraX = 0;
f64 g_prevCameraY = 0;

namespace {

bool Flipped() {
    return g_playerForm == FORM_PIKO && g_gravityNormal == 0;
}
i32 TileAt(f64 x, f64 y) {
    return GetTileAtPixel(i32(x), i32(y));
}

// Spikes in a sampled cell: a spark where the hero touches them and a point of damage, both only
// while he is not invulnerable.
void SpikeHit(i32 code, f64 sparkX, f64 sparkY, u32 facing) {
    if (!IsSpikeTile(code) || g_invulnerable) return;
    SpawnEffect(EFFECT_SPARK, i32(sparkX), i32(sparkY));
    DamagePlayer(1, u8(facing));
}

// The row at y under or over the hero: x = X, X + 32, ... inside the box, then X + w.
template <typename Visit> void VisitRow(f64 y, Visit visit) {
    const f64 x0 = g_playerX, right = g_playerX + g_playerWidth;
    // A 40 px wide box on 32 px tiles reads X, X + 32 and X + 40. The separate last read covers
    // the far edge, which the steps can miss.
    for (f64 x = x0; x < right; x += g_tileWidth) visit(TileAt(x, y));
    visit(TileAt(right, y));
}

// The column at x beside the hero: y = Y, Y + 32, ... inside the box, then Y + h.
template <typename Visit> void VisitColumn(f64 x, Visit visit) {
    const f64 y0 = g_playerY, bottom = g_playerY + g_playerHeight;
    for (f64 y = y0; y < bottom; y += g_tileHeight) visit(TileAt(x, y));
    visit(TileAt(x, bottom));
}

// The floor the hero stands on: the last belt and the last ice of the row win; spikes hurt.
void SampleFloor(f64 y, f64 sparkY) {
    // Starting from neutral values lets a plain floor cancel the belt or ice of the one before.
    // The two ice factors are picked independently.
    f64 conveyor = 0, accel = 1.0, brake = 1.0;
    VisitRow(y, [&](i32 code) {
        if (GetConveyorSpeed(code) != 0) conveyor = GetConveyorSpeed(code);
        if (GetIceAccelFactor(code) != 1.0) accel = GetIceAccelFactor(code);
        if (GetIceBrakeFactor(code) != 1.0) brake = GetIceBrakeFactor(code);
        SpikeHit(code, g_playerCenterX, sparkY, g_playerFacing);
    });
    g_conveyorSpeed = conveyor;
    g_groundAccelFactor = accel;
    g_groundBrakeFactor = brake;
}

// UpdatePlayer adds g_conveyorSpeed without testing for ground, so the belt must be cleared once
// the floor contact is gone.
void ClearFloor() {
    g_conveyorSpeed = 0;
    g_groundAccelFactor = 1.0;
    g_groundBrakeFactor = 1.0;
}

void SpikesInRow(f64 y, f64 sparkY) {
    VisitRow(y, [&](i32 code) { SpikeHit(code, g_playerCenterX, sparkY, g_playerFacing); });
}

void ApplyFloorEffects() {
    // The rows are read 8 px outside the box, in the cells being touched rather than those the
    // hero occupies. With flipped gravity the ceiling is his floor, so belts and ice are then read
    // above him.
    const f64 above = g_playerY - 8, below = g_playerY + g_playerHeight + 8;
    const f64 top = g_playerY, bottom = g_playerY + g_playerHeight;
    if (!Flipped()) {
        if (g_sweepHitFloor)
            SampleFloor(below, bottom);
        else
            ClearFloor();
        if (g_sweepHitCeiling) SpikesInRow(above, top);
    } else {
        if (g_sweepHitCeiling)
            SampleFloor(above, top);
        else
            ClearFloor();
        if (g_sweepHitFloor) SpikesInRow(below, bottom);
    }
    // Walls only hurt. The last argument gives the side of the hit: 0 for the left, 1 for the
    // right.
    if (g_sweepHitLeft) {
        VisitColumn(g_playerX - 8, [](i32 code) { SpikeHit(code, g_playerX, g_playerCenterY, 0); });
    }
    if (g_sweepHitRight) {
        const f64 x = g_playerX + g_playerWidth;
        VisitColumn(x + 8, [x](i32 code) { SpikeHit(code, x, g_playerCenterY, 1); });
    }
}

void PlaceCamera() {
    if (g_autoScroll) {
        g_cameraX += g_autoScrollVX * Dt();
        g_cameraY += g_autoScrollVY * Dt();
    } else {
        g_cameraX = g_playerCenterX + g_cameraOffsetX;
        g_cameraY = g_playerCenterY + g_cameraOffsetY;
    }
    // Signed sizes: on a map smaller than the screen the upper bound wins.
    const f64 width = f64(i32(g_mapWidth)) * i32(g_tileWidth);
    const f64 height = f64(i32(g_mapHeight)) * i32(g_tileHeight);
    if (g_cameraX < 319) g_cameraX = 319;
    // For a map 3200 px wide, a camera beyond 2880 is put at 2879. The clamps change the stored
    // position, so an auto-scroll also stops at the map's edge.
    if (g_cameraX > width - 320) g_cameraX = width - 321;
    if (g_cameraY < 239) g_cameraY = 239;
    if (g_cameraY > height - 240) g_cameraY = height - 241;
}

// The crushing squeeze between a wall of tiles and an actor pushing from the other side.
void CheckSqueeze() {
    // Each pair joins a tile on one side with an actor on the opposite side, such as a ceiling
    // above and an actor beneath his feet.
    const bool squeezed = (g_sweepHitCeiling && g_actorHitFloor) || (g_sweepHitFloor && g_actorHitCeiling) ||
                          (g_sweepHitLeft && g_actorHitRight) || (g_sweepHitRight && g_actorHitLeft);
    if (!squeezed || g_touchedSlot < 0 || g_touchedSlot >= SPAWN_TABLE_SIZE) return;
    const Actor* actor = g_spawnTable[g_touchedSlot].object;
    if (!actor) return;
    if (actor->contactKind != CONTACT_ENEMY && actor->contactKind != CONTACT_DAMAGING_BLOCK) return;
    DamagePlayer(actor->contactDamage, actor->x + actor->w / 2 > g_playerCenterX ? 1 : 0);
}

// In an auto-scrolling area a screen edge that pushes the hero into something solid kills him.
void CheckEdgePush(f64 columnX, f64 cornerX) {
    // With 32 px tiles a 46 px tall box is tested at its top and 32 px lower; the corner test
    // after the loop adds the row at 45. The return keeps KillPlayer from being called twice.
    const i32 top = i32(g_playerY);
    for (i32 y = top; y < top + g_playerHeight; y += i32(g_tileHeight)) {
        if (!IsPassableTile(GetTileAtPixel(i32(columnX), y))) {
            KillPlayer(0);
            return;
        }
    }
    if (!IsPassableTile(TileAt(cornerX, g_playerY + g_playerHeight - 1))) KillPlayer(0);
}

// The box is held against the camera placed in this same pass: with the camera at 1000, a hero at
// 670 is moved to 681. KillPlayer gets 0 for a crush at a screen edge and 1 for a fall out of
// view.
void KeepInView() {
    const f64 w = g_playerWidth, h = g_playerHeight;
    if (g_playerX < g_cameraX - 319) {
        g_playerX = g_cameraX - 319;
        if (g_playerVX < 0) g_playerVX = 0;
        if (g_autoScroll) {
            if (g_actorHitRight)
                KillPlayer(0);
            else
                CheckEdgePush(g_playerX + w, g_playerX + w - 1);
        }
    }
    // Flipped gravity makes the top edge the deadly one. Otherwise the hero may rise 480 px above
    // the view before he is stopped and sent back at a twentieth of his speed.
    if (Flipped()) {
        if (g_playerY + h < g_cameraY - 271) KillPlayer(1);
    } else if (g_playerY < g_cameraY - 239 - 15 * 32) {
        g_playerY = g_cameraY - 239 - 15 * 32;
        g_playerVY *= -0.05;
    }
    if (g_playerX >= g_cameraX + 321 - w) {
        g_playerX = g_cameraX + 320 - w;
        if (g_playerVX > 0) g_playerVX = 0;
        if (g_autoScroll) {
            if (g_actorHitLeft)
                KillPlayer(0);
            else
                CheckEdgePush(g_playerX, g_playerX);
        }
    }
    if (Flipped()) {
        if (g_playerY > g_cameraY + 241 - h) {
            g_playerY = g_cameraY + 241 - h;
            g_playerVY *= -0.05;
        }
    } else if (g_playerY >= g_cameraY + 273) {
        KillPlayer(1);
    }
}

} // namespace

// Needs the start of the pass in g_playerPrevX and g_playerPrevY and the wanted corner in
// g_playerX and g_playerY.
void ResolvePlayerMove() {
    MovePlayerThroughTiles(g_playerPrevX, g_playerPrevY, g_playerWidth, g_playerHeight, g_playerX, g_playerY);
    g_playerX = g_moveResultX;
    g_playerY = g_moveResultY;
    g_sweepHitCeiling = g_moveHitCeiling;
    g_sweepHitFloor = g_moveHitFloor;
    g_sweepHitLeft = g_moveHitLeft;
    g_sweepHitRight = g_moveHitRight;
    // The sweep flags are overwritten by each call, while the touch flags are only raised here and
    // keep an earlier contact.
    if (g_sweepHitLeft) g_playerTouchLeft = 1;
    if (g_sweepHitRight) g_playerTouchRight = 1;
    if (g_sweepHitCeiling) g_playerTouchCeiling = 1;

    // Clinging needs the direction held towards the wall: 1 is a wall on the left, 2 on the right.
    if (g_playerForm == FORM_OCTO_JELLY && g_wallCling == 0 && g_playerHurt == 0) {
        if (g_sweepHitLeft && Held(BUTTON_LEFT))
            g_wallCling = 1;
        else if (g_sweepHitRight && Held(BUTTON_RIGHT))
            g_wallCling = 2;
        if (g_wallCling) g_climbUp = 1;
    }

    // Hitting the side opposite his floor bounces him back weakly: a rise of -600 becomes 30.
    if (Flipped()) {
        if (g_sweepHitFloor && g_playerVY > 0) g_playerVY *= -0.05;
        if (g_sweepHitCeiling) g_playerOnGround = 1;
    } else {
        if (g_sweepHitCeiling && g_playerVY < 0) g_playerVY *= -0.05;
        if (g_sweepHitFloor) {
            // A glide that brushes the floor loses its fall but does not count as landing, so it
            // can go on.
            if (!g_glideActive)
                g_playerOnGround = 1;
            else if (g_playerVY > 0)
                g_playerVY = 0;
        }
    }
    // The belt speed tested here is still that of the previous call, because ApplyFloorEffects
    // runs afterwards.
    if ((g_sweepHitLeft || g_sweepHitRight) && g_windSpeed == 0 && g_conveyorSpeed == 0) g_playerVX = 0;

    ApplyFloorEffects();
    PushPlayerOutOfTiles();
    g_playerCenterX = g_playerX + g_playerWidth / 2;
    g_playerCenterY = g_playerY + g_playerHeight / 2;
    PlaceCamera();
    CheckSqueeze();
    KeepInView();
}
