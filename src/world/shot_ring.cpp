#include "world/shot_ring.h"

#include <cmath>
#include <vector>

#include "flow/form_params.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/block_break.h"
#include "world/effects.h"
#include "world/hero_calls.h"
#include "world/shot_factory.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

ShotSlot g_shotRing[SHOT_RING_SIZE];
i32 g_playerShotCount = 0;
u32 g_shotCursor = 0;

namespace {

// While a pass over the ring runs, some shot's code may be running (a stone bursting into shards,
// an actor answering a shot's hit). A shot replaced by SpawnShot then only leaves its slot; it is
// freed once the outermost pass is over.
i32 g_shotPassDepth = 0;
std::vector<Shot*> g_replacedShots;

void FreeReplacedShots() {
    for (Shot* shot : g_replacedShots) delete shot;
    g_replacedShots.clear();
}

struct ShotPass {
    ShotPass() { ++g_shotPassDepth; }
    ~ShotPass() {
        if (--g_shotPassDepth == 0) FreeReplacedShots();
    }
    ShotPass(const ShotPass&) = delete;
    ShotPass& operator=(const ShotPass&) = delete;
};

// After code of the shot that held slot i: true when the shot still holds its slot. A shot that
// lost it meanwhile may have set the slot's mark meaning its own; the slot's new shot starts clear.
bool StillHolds(i32 i, const Shot* shot) {
    if (g_shotRing[i].shot == shot) return true;
    g_shotRing[i].removeMark = 0;
    return false;
}

// Takes the shot out of its slot, lowering the hero's count for a hero-side shot.
void RemoveFromSlot(ShotSlot& slot) {
    Shot* shot = slot.shot;
    if (shot->owner == 1) g_playerShotCount -= 1;
    slot.removeMark = 0;
    slot.shot = nullptr;
    if (g_shotPassDepth > 0) {
        g_replacedShots.push_back(shot);
    } else {
        delete shot;
    }
}

// Far outside the area (more than five tiles) or far from the camera (more than twelve tiles).
bool OutOfReach(const Shot& s) {
    const f64 tw = g_tileWidth, th = g_tileHeight;
    const f64 right = s.x + s.w, bottom = s.y + s.h;
    return right < -5 * tw || bottom < -5 * th || s.x > (f64(g_mapWidth) + 5) * tw ||
           s.y > (f64(g_mapHeight) + 5) * th || right < g_cameraX - 12 * tw || bottom < g_cameraY - 12 * th ||
           s.x > g_cameraX + 12 * tw || s.y > g_cameraY + 12 * th;
}

// The hero's plasma field turns an enemy shot back when its centre is near his.
void ReflectIfNear(Shot& s) {
    const f64 dx = (g_playerX + g_playerWidth / 2) - (s.x + s.w / 2);
    const f64 dy = (g_playerY + g_playerHeight / 2) - (s.y + s.h / 2);
    if (dx * dx + dy * dy >= 1200) return;
    s.vx *= -1;
    s.vy *= -1;
    s.owner = 1;
    g_playerShotCount += 1;
    PlaySoundBuffer(g_sounds[SND_SWORD_G]);
    PlaySoundBuffer(g_sounds[SND_FLASH_B]);
    SpawnEffect(EFFECT_SPARK, i32(s.x + s.w / 2), i32(s.y + s.h / 2));
}

// The hero's part of a shot's hits; false when the shot lost its slot.
bool HitHero(i32 i, Shot* s) {
    if (s->owner != 0 || g_invulnerable != 0) return true;
    if (g_plasmaField == 1) {
        ReflectIfNear(*s);
        return true;
    }
    if (!BoxesTouch(g_playerX, g_playerY, g_playerWidth, g_playerHeight, s->x, s->y, s->w, s->h)) return true;
    const u8 faceRight = s->x + s->w / 2 > g_playerCenterX ? 1 : 0;
    const i32 damage = s->damage;
    s->OnHit(g_playerForm == FORM_STAR_KID ? HIT_REPELLED : HIT_HURT);
    const bool holds = StillHolds(i, s);
    DamagePlayer(damage, faceRight);
    return holds;
}

// The boxes of the live actors in table order, gathered for a pass over the ring: each shot looks
// through these side by side instead of through every actor object. Only an actor's or a shot's own
// code can move, add or remove actors, so the boxes stay true until the next such call; after one
// they are gathered again.
struct ActorBoxes {
    i32 count = 0;
    bool stale = true;
    i32 slot[SPAWN_TABLE_SIZE];
    f64 x[SPAWN_TABLE_SIZE], y[SPAWN_TABLE_SIZE], w[SPAWN_TABLE_SIZE], h[SPAWN_TABLE_SIZE];

    void Gather() {
        count = 0;
        for (i32 j = 0; j < SPAWN_TABLE_SIZE; ++j) {
            const Actor* a = LiveActor(j);
            if (!a) continue;
            slot[count] = j;
            x[count] = a->x;
            y[count] = a->y;
            w[count] = a->w;
            h[count] = a->h;
            ++count;
        }
        stale = false;
    }
};

// Every live actor from spawn slot `from` on that the shot touches and that it did not hit last, in
// table order, answers the hit; false when the shot lost its slot.
void HitActors(i32 i, Shot* s, ActorBoxes& boxes) {
    i32 from = 0;
    while (from < SPAWN_TABLE_SIZE) {
        if (boxes.stale) boxes.Gather();
        i32 k = 0;
        while (k < boxes.count && boxes.slot[k] < from) ++k;
        const f64 sx = s->x, sy = s->y, sw = s->w, sh = s->h;
        while (k < boxes.count && !BoxesTouch(boxes.x[k], boxes.y[k], boxes.w[k], boxes.h[k], sx, sy, sw, sh))
            ++k;
        if (k == boxes.count) return;
        const i32 j = boxes.slot[k];
        from = j + 1;
        Actor* a = LiveActor(j);
        if (!a || a->lastHitter == i) continue;
        // Written before the call, so that the actor can find the shot that hits it.
        a->lastHitter = i;
        boxes.stale = true;
        const HitResult result =
            a->TakeHit(s->damage, s->owner == 1 ? HitSource(s->hitKind) : SOURCE_ENEMY_SHOT);
        if (g_shotRing[i].shot != s) return; // the answer replaced the shot
        s->OnHit(result);
        if (!StillHolds(i, s)) return;
    }
}

} // namespace

void SpawnShot(ShotType type, i32 x, i32 y, f64 vx, f64 vy, u8 owner, i32 extra) {
    if (owner == 0) {
        const bool inX = g_cameraX - 336 <= x && x <= g_cameraX + 336;
        const bool inY = g_cameraY - 256 <= y && y <= g_cameraY + 256;
        if (!inX || !inY) return;
    }
    g_shotCursor += 1;
    if (g_shotCursor >= u32(SHOT_RING_SIZE)) g_shotCursor = 0;
    const i32 index = i32(g_shotCursor);
    ShotSlot& slot = g_shotRing[index];
    if (slot.shot) RemoveFromSlot(slot);
    Shot* shot = CreateShot(index, type, x, y, vx, vy, extra);
    if (!shot) return;
    slot.shot = shot;
    shot->owner = owner;
    if (owner == 1) g_playerShotCount += 1;
}

void UpdateShots() {
    const ShotPass pass;
    const f64 ticks = 60.0 * g_frameSeconds;
    for (i32 i = 0; i < SHOT_RING_SIZE; ++i) {
        Shot* s = g_shotRing[i].shot;
        if (!s) continue;
        s->prevX = s->x;
        s->prevY = s->y;
        s->Update();
        if (!StillHolds(i, s)) continue;
        s->age += ticks;
        if (s->age > s->lifetime || OutOfReach(*s)) g_shotRing[i].removeMark = 1;
    }
    for (ShotSlot& slot : g_shotRing) {
        if (slot.shot && slot.removeMark == 1) RemoveFromSlot(slot);
    }
}

void ResolveShotHits() {
    const ShotPass pass;
    ActorBoxes boxes;
    for (i32 i = 0; i < SHOT_RING_SIZE; ++i) {
        Shot* s = g_shotRing[i].shot;
        if (!s) continue;
        // Only a shot of the enemy's side meeting a hero who can be hit calls anybody's code here.
        if (s->owner == 0 && g_invulnerable == 0) boxes.stale = true;
        if (!HitHero(i, s)) continue;
        HitActors(i, s, boxes);
    }
}

void DrawShots() {
    const ShotPass pass;
    for (ShotSlot& slot : g_shotRing) {
        if (slot.shot) slot.shot->Draw();
    }
}

u8 BreakBlocksAlongShot(i32 ringSlot) {
    if (ringSlot < 0 || ringSlot >= SHOT_RING_SIZE || !g_shotRing[ringSlot].shot) return 0;
    const ShotPass pass;
    Shot* s = g_shotRing[ringSlot].shot;
    const f64 fromX = s->prevX, fromY = s->prevY;
    const f64 dx = s->x - fromX, dy = s->y - fromY;
    const i32 w = s->w, h = s->h;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return 0;
    const i32 n = i32(std::fabs(dx) + std::fabs(dy) + 1);
    u8 broke = 0;
    bool holds = true;
    for (i32 t = 0; t <= n; ++t) {
        const f64 bx = fromX + dx * t / n, by = fromY + dy * t / n;
        ForEachPointUnderBox(bx, by, w, h, [&](f64 px, f64 py) {
            // A shot breaks every block on its path, even after its answer marked it.
            if (!BreakBlockAtPixel(i32(px), i32(py), s->owner == 1 ? BLOCK_POINTS : 0)) return;
            if (holds) {
                s->OnHit(HIT_BLOCK_BROKEN);
                holds = StillHolds(ringSlot, s);
            }
            broke = 1;
        });
    }
    return broke;
}

void DeleteAllShots() {
    for (ShotSlot& s : g_shotRing) {
        if (s.shot && g_shotPassDepth > 0) {
            g_replacedShots.push_back(s.shot);
        } else {
            delete s.shot;
        }
        s = ShotSlot{};
    }
    if (g_shotPassDepth == 0) FreeReplacedShots();
}
