/*
 * Keeps the items of an area in one fixed array with two parts: low entries tied to stage cells,
 * and a ring of drops after them. A stage entry waits as a code and a cell until a camera band
 * covers it, then gets an object, which it may lose and regain as the camera moves. A drop exists
 * only as an object and is gone for good once it ages out, goes out of reach, is collected or is
 * overwritten. Objects are owned by their entry and freed here.
 */
#include "world/pickup_list.h"

#include "flow/stage_flow.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "world/camera_bands.h"
#include "world/effects.h"
#include "world/hero_calls.h"
#include "world/hit_types.h"

PickupEntry g_pickupList[PICKUP_LIST_SIZE];
u32 g_pickupCursor = FIRST_DROPPED_PICKUP;
u8 g_pickupCollected = 0;

namespace {

constexpr i32 CELL = 32;

void DeleteItem(PickupEntry& e, bool keepStageEntry) {
    delete e.object;
    e.object = nullptr;
    // Keeping the code and cell is what lets CreateInBand build the item again; clearing them sets
    // the code to 0, which it skips.
    if (!keepStageEntry) e = PickupEntry{};
}

// Far outside the area or far from the camera.
bool OutOfReach(const Pickup& p) {
    // The box's near edge is tested, so an item goes only when all of it is past a limit, such as
    // 19 * 32 = 608 pixels beside the camera.
    const f64 right = p.x + p.w, bottom = p.y + p.h;
    return right < -5 * CELL || bottom < -5 * CELL || p.x > (f64(g_mapWidth) + 5) * CELL ||
           p.y > (f64(g_mapHeight) + 5) * CELL || right < g_cameraX - 19 * CELL ||
           bottom < g_cameraY - 15 * CELL || p.x > g_cameraX + 19 * CELL || p.y > g_cameraY + 15 * CELL;
}

// Creates the items of the stage entries waiting in the band, at rest at their cell centre.
void CreateInBand(const CellBand& band) {
    for (i32 i = 0; i < FIRST_DROPPED_PICKUP; ++i) {
        PickupEntry& e = g_pickupList[i];
        // An existing object also guards against a second item when two bands cover the same cell.
        if (e.object || e.code <= 0) continue;
        if (!band.Holds(e.column, e.row)) continue;
        e.object = CreatePickup(i, e.code, i32((e.column + 0.5) * CELL), i32((e.row + 0.5) * CELL), 0.0, 0.0);
    }
}

// An item thrown up at a random speed: vy is drawn before vx.
void Throw(i32 code, i32 x, i32 y, i32 vxSpread, i32 vyLow, i32 vyHigh) {
    // Two statements fix the order of the draws, which C++ leaves open for the arguments of one
    // call. For a heart, a draw of 0 to 420 less 210 gives a vx from -210 to 210.
    const f64 vy = -RandomRange(vyLow, vyHigh);
    const f64 vx = RandomRange(0, 2 * vxSpread) - vxSpread;
    SpawnPickup(code, x, y, vx, vy);
}

void ThrowHeart(i32 x, i32 y) {
    Throw(OBJ_HEART, x, y, 210, 160, 230);
}

void ThrowBigHeart(i32 x, i32 y) {
    Throw(OBJ_BIG_HEART, x, y, 180, 130, 180);
}

} // namespace

void SpawnPickup(i32 code, i32 x, i32 y, f64 vx, f64 vy) {
    if (g_pickupCursor < u32(FIRST_DROPPED_PICKUP) || g_pickupCursor >= u32(PICKUP_LIST_SIZE)) {
        g_pickupCursor = FIRST_DROPPED_PICKUP;
    }
    const i32 index = i32(g_pickupCursor);
    PickupEntry& e = g_pickupList[index];
    delete e.object; // the oldest drop is overwritten
    // A null result leaves the entry empty, yet the cursor still moves on.
    e.object = CreatePickup(index, code, x, y, vx, vy);
    g_pickupCursor += 1;
    if (g_pickupCursor >= u32(PICKUP_LIST_SIZE)) g_pickupCursor = FIRST_DROPPED_PICKUP;
}

void DropLoot(i32 x, i32 y) {
    const i32 r = RandomRange(0, 99);
    // Below 60 nothing drops; 60 to 67 gives a heart, 68 to 70 a big heart, 71 to 97 one soul, and
    // higher rolls ten souls, which take ten ring entries.
    if (r < 60) return;
    if (r <= 67) {
        ThrowHeart(x, y);
    } else if (r <= 70) {
        ThrowBigHeart(x, y);
    } else if (r <= 97) {
        Throw(OBJ_SOUL, x, y, 120, 50, 70);
    } else {
        for (int k = 0; k < 10; ++k) Throw(OBJ_SOUL, x, y, 150, 40, 85);
    }
}

void DropBlockLoot(TileCode code, i32 x, i32 y) {
    switch (i32(code)) {
    case 153:
    case 156: ThrowHeart(x, y); break;
    case 154:
    case 157: ThrowBigHeart(x, y); break;
    case 155:
    case 158:
        SpawnEffect(EFFECT_SOUL, x, y);
        g_soulCount += 1;
        g_score += 100;
        // These souls count at once, without an item: from 99 the count reaches 100, gives the
        // life and restarts at 0.
        if (g_soulCount >= 100) {
            g_soulCount = 0;
            AwardExtraLife(i32(g_playerCenterX), i32(g_playerY));
        }
        break;
    default: break;
    }
}

void UpdatePickups() {
    const f64 ticks = 60.0 * g_frameSeconds;
    for (i32 i = 0; i < PICKUP_LIST_SIZE; ++i) {
        PickupEntry& e = g_pickupList[i];
        Pickup* p = e.object;
        if (!p) continue;
        p->prevX = p->x;
        p->prevY = p->y;
        p->Update();
        const bool dropped = i >= FIRST_DROPPED_PICKUP;
        if (dropped) {
            p->age += ticks;
            if (p->lifetime < p->age) {
                DeleteItem(e, false);
                // The item is freed by now, so the reach test below must not read it.
                continue;
            }
        }
        // A stage item keeps its entry and appears again when its cell comes back into a band.
        if (OutOfReach(*p)) DeleteItem(e, !dropped);
    }
}

void CollectPickups() {
    g_pickupCollected = 0;
    for (PickupEntry& e : g_pickupList) {
        // Ends the pass after one item; others touching the hero wait for a later call.
        if (g_pickupCollected != 0 || g_stageFrozen != 0) break;
        const Pickup* p = e.object;
        if (!p || !BoxesTouch(g_playerX, g_playerY, g_playerWidth, g_playerHeight, p->x, p->y, p->w, p->h)) {
            continue;
        }
        g_pickupCollected = 1;
        e.object->Collect();
        // A collected stage item never comes back in this visit of the area.
        DeleteItem(e, false);
    }
}

void SpawnPickupsInView() {
    CellBand bands[4];
    const int bandCount = CameraBands(bands);
    for (int b = 0; b < bandCount; ++b) CreateInBand(bands[b]);
}

void DrawPickups() {
    for (PickupEntry& e : g_pickupList) {
        if (e.object) e.object->Draw();
    }
}

void DeleteAllPickups() {
    for (PickupEntry& e : g_pickupList) DeleteItem(e, false);
}
