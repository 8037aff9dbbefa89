// The object tables full: 150 actors, 100 shots, 350 items, 100 effects and 35 hit boxes through
// one pass's updates, hit resolution and drawing on a full-screen tile area, next to one bare
// full-screen copy measured in the same run. Small classes stand in for the game's own.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "ratio_reporter.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "sys/window.h"
#include "world/actor_factory.h"
#include "world/effects.h"
#include "world/hit_boxes.h"
#include "world/item_factory.h"
#include "world/pickup_list.h"
#include "world/shot_factory.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

#include "actors/devil_kid.h"
#include "shots/chip_cross_key.h"
#include "shots/heart_soul.h"
#include "shots/thrown_shots.h"

namespace {

SysSurface* g_screenPicture = nullptr; // a 640 x 480 picture for the bare copy

void FillPicture(SysSurface* s) {
    for (int y = 0; y < s->height; ++y) {
        uint16_t* row = SysSurfaceRow(s, y);
        for (int x = 0; x < s->width; ++x) row[x] = uint16_t(x * 31 + y * 7);
    }
    s->hasColorKey = true;
    s->colorKey = SysRgb565(0, 0, 143);
}

// A creature pacing back and forth, hurt by every hit but never defeated.
class BenchActor : public Actor {
  public:
    BenchActor(i32 x0, i32 y0, ContactKind kind, i32 slot, u8 side) {
        contactKind = kind;
        spawnSlot = slot;
        lastHitter = -99;
        x = prevX = x0;
        y = prevY = y0;
        w = 32;
        h = 32;
        hp = 3;
        vx = side ? -60 : 60;
    }
    void Update() override {
        x += vx * g_frameSeconds;
        if (x < prevX - 40 || x > prevX + 40) vx = -vx;
    }
    HitResult TakeHit(i32, HitSource source) override {
        return source == SOURCE_ENEMY_SHOT ? HIT_IGNORED : HIT_HURT;
    }
    void Draw() override { DrawSpriteWorld(i32(x), i32(y), &g_pictures[PIC_CHARSET_2], 0, 0, 32, 32); }
    f64 vx;
};

// A shot swinging around its start, passing through what it hits.
class BenchShot : public Shot {
  public:
    BenchShot(i32 slot, ShotType, i32 cx, i32 cy, f64 vx0, f64 vy0) {
        ringSlot = slot;
        w = 16;
        h = 16;
        x = prevX = cx - 8;
        y = prevY = cy - 8;
        vx = vx0;
        vy = vy0;
        damage = 1;
        lifetime = 9999;
    }
    void Update() override {
        x += vx * g_frameSeconds;
        y += vy * g_frameSeconds;
        BreakBlocksAlongShot(ringSlot);
        vx = -vx;
        vy = -vy;
        age = 0;
    }
    void OnHit(HitResult) override {}
    void Draw() override { DrawSpriteWorld(i32(x), i32(y), &g_pictures[PIC_SPRITES_1], 0, 0, 16, 16); }
};

class BenchItem : public Pickup {
  public:
    BenchItem(i32 index, MapObjectCode, i32 cx, i32 cy, f64 vx0, f64 vy0) {
        listIndex = index;
        w = 16;
        h = 16;
        x = prevX = cx - 8;
        y = prevY = cy - 8;
        vx = vx0;
        vy = vy0;
        lifetime = 9999999;
    }
    void Update() override {}
    void Collect() override {}
    void Draw() override { DrawSpriteWorld(i32(x), i32(y), &g_pictures[PIC_SPRITES_2], 0, 0, 16, 16); }
};

constexpr int CAM_X = 20 * 32 + 5, CAM_Y = 15 * 32 + 20; // the screen shows world x 326 .. 965

// Effects of every drawn type, started at times spread over their lifetimes.
void RefreshEffects() {
    int k = 0;
    for (Effect& e : g_effects) {
        e.elapsed = (k * 37) % 200;
        e.duration = 1e9;
        ++k;
    }
}

bool SetUpWorld() {
    if (!SysCreateWindow("objects bench") || !InitDirectDraw()) return false;
    for (int id : {PIC_EFFECT_1, PIC_EFFECT_2, PIC_SPRITES_1, PIC_SPRITES_2, PIC_CHARSET_2, PIC_CHARSET_13,
                   PIC_CHARSET_18, PIC_CHARSET_25, PIC_CHARSET_30, PIC_CHIPSET_1}) {
        g_pictures[id].surface = SysCreateSurface(512, 512);
        FillPicture(g_pictures[id].surface);
    }
    g_screenPicture = SysCreateSurface(SCREEN_WIDTH, SCREEN_HEIGHT);
    FillPicture(g_screenPicture);
    g_tileWidth = g_tileHeight = 32;
    ResetStageState();
    g_stageFrozen = 0;
    g_mapWidth = 40;
    g_mapHeight = 30;
    for (int c = 0; c < 40; ++c) {
        for (int r = 0; r < 30; ++r) g_tileLayer[c * LAYER_ROWS + r] = u8(1 + (c + r) % 60);
    }
    g_cameraX = g_prevCameraX = CAM_X;
    g_cameraY = g_prevCameraY = CAM_Y;
    g_playerX = CAM_X - 14;
    g_playerY = CAM_Y - 22;
    g_playerWidth = 28;
    g_playerHeight = 45;
    g_playerCenterX = CAM_X;
    g_playerCenterY = CAM_Y + 0.5;
    g_playerFacing = 1;
    g_invulnerable = 1; // so that the passes leave the hero's state alone
    g_frameSeconds = 1.0f / 60;

    FindActorRow(OBJ_DEVIL_KID)->make = Make<BenchActor>;
    g_shotFactory[SHOT_BONE - 1].make = Make<BenchShot>;
    FindPickupRow(OBJ_SOUL)->make = Make<BenchItem>;
    // Every entry of the table and its ring holds an actor spread over the view.
    for (int i = 0; i < SPAWN_TABLE_SIZE; ++i) {
        SpawnEntry& e = g_spawnTable[i];
        e = SpawnEntry{OBJ_DEVIL_KID, 340 + (i * 53) % 600, 250 + (i * 29) % 440, 1, 0, nullptr};
        FillSpawnEntry(i, CreateActor(i, e.code, u8(i % 2)));
    }
    for (int k = 0; k < SHOT_RING_SIZE; ++k) {
        SpawnShot(SHOT_BONE, 340 + (k * 71) % 600, 250 + (k * 43) % 440, 240, 60, u8(k % 2), 0);
    }
    for (int i = 0; i < FIRST_DROPPED_PICKUP; ++i) {
        g_pickupList[i] = PickupEntry{OBJ_SOUL, 11 + i % 20, 8 + (i / 20) % 14, nullptr};
        PickupEntry& e = g_pickupList[i];
        e.object = CreatePickup(i, e.code, e.column * 32 + 16, e.row * 32 + 16, 0, 0);
    }
    for (int k = 0; k < 50; ++k) SpawnPickup(OBJ_SOUL, 340 + (k * 97) % 600, 250 + (k * 61) % 440, 0, 0);
    int type = 1;
    for (int k = 0; k < EFFECT_RING_SIZE; ++k) {
        while (type == 5 || type == 6 || type == 10 || type == 18 || type == 20 || type == 40) ++type;
        SpawnEffect(EffectType(type), 340 + (k * 89) % 600, 250 + (k * 47) % 440);
        type = type % 59 + 1;
    }
    RefreshEffects();
    return true;
}

// Keeps the 35 boxes effective: ten of the hero's biggest attack and 25 of actors.
void RefreshHitBoxes() {
    for (int k = 0; k < PLAYER_HIT_BOX_COUNT; ++k) AddPlayerHitBox(-60 + 12 * k, -40, 64, 64, 1, 0, 1000, 0);
    for (int k = 0; k < ACTOR_HIT_BOX_COUNT; ++k) AddActorHitBox(-8, -8, 48, 48, 1, 0, 1000, 0, 5 * k);
}

void BareFullScreenCopy(benchmark::State& state) {
    for (auto _ : state) {
        SysBlit(g_backBuffer, 0, 0, g_screenPicture, SysRect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BareFullScreenCopy);

// One pass over the full tables: the object passes of a logic pass, then their drawing.
void RunCrowdedPass() {
    // The stage pass begins by keeping every position as the previous one; without that an actor's
    // move would be swept from where it stood when it was made, farther every pass.
    UpdateStageTimers();
    RefreshHitBoxes();
    RefreshEffects();
    UpdateActors();
    UpdateShots();
    ResolveShotHits();
    ResolvePlayerHitBoxes();
    ResolveActorHitBoxes();
    UpdateSpawnTable();
    UpdateEffects();
    UpdatePickups();
    CollectPickups();
    SpawnPickupsInView();
    DrawPickups();
    DrawActors();
    DrawShots();
    DrawEffects();
    benchmark::ClobberMemory();
}

// What the tables hold after the last pass.
void CountObjects(benchmark::State& state) {
    state.counters["actors"] = 0;
    for (const SpawnEntry& e : g_spawnTable) state.counters["actors"] += e.object != nullptr;
    state.counters["shots"] = 0;
    for (const ShotSlot& s : g_shotRing) state.counters["shots"] += s.shot != nullptr;
    state.counters["items"] = 0;
    for (const PickupEntry& e : g_pickupList) state.counters["items"] += e.object != nullptr;
}

void CrowdedPass(benchmark::State& state) {
    for (auto _ : state) {
        RunCrowdedPass();
    }
    CountObjects(state);
}
BENCHMARK(CrowdedPass);

// The same pass with the game's own classes in every slot: devil kids (one in ten a summoned copy)
// walking on floors, the thrown shots of both sides, and every kind of item but the chip (which
// writes the save file when it is collected). Whatever the pass removed is put back outside the
// timing, so every table is full at the start of each pass.
constexpr i32 REAL_ITEM_CODES[] = {OBJ_SILVER_CROSS, OBJ_GREAT_CROSS, OBJ_HEART,     OBJ_BIG_HEART,
                                   OBJ_SOUL,         OBJ_KEY_1,       OBJ_FIXED_SOUL};
constexpr ShotType REAL_SHOT_TYPES[] = {SHOT_BONE, SHOT_STONE, SHOT_BOOMERANG, SHOT_FIRE_TRAP,
                                        SHOT_STONE_SHARD};

void UseRealClasses() {
    FindActorRow(OBJ_DEVIL_KID)->make = Make<DevilKid>;
    g_shotFactory[SHOT_BONE - 1].make = Make<BoneShot>;
    FindPickupRow(OBJ_SOUL)->make = Make<Soul>;
    // A floor every fourth row, so that the kids walk, turn and fall as in a stage.
    for (int c = 0; c < 40; ++c) {
        for (int r = 0; r < 30; ++r) g_tileLayer[c * LAYER_ROWS + r] = r % 4 == 3 ? 100 : 0;
    }
    DeleteAllActors();
    DeleteAllShots();
    DeleteAllPickups();
}

void RefillWithRealObjects() {
    for (int i = 0; i < SPAWN_TABLE_SIZE; ++i) {
        SpawnEntry& e = g_spawnTable[i];
        if (e.object) continue;
        const i32 code = i % 10 == 9 ? OBJ_SUMMONED_DEVIL_KID : OBJ_DEVIL_KID;
        e = SpawnEntry{code, 340 + (i * 53) % 600, (8 + (i * 7) % 20) / 4 * 128 + 64, 1, 0, nullptr};
        FillSpawnEntry(i, CreateActor(i, code, u8(i % 2)));
    }
    for (int k = 0; k < SHOT_RING_SIZE; ++k) {
        ShotSlot& slot = g_shotRing[k];
        if (slot.shot) continue;
        const ShotType type = REAL_SHOT_TYPES[k % std::size(REAL_SHOT_TYPES)];
        const u8 owner = u8(k % 2);
        slot.removeMark = 0;
        slot.shot = CreateShot(k, type, 340 + (k * 71) % 600, 250 + (k * 43) % 440, owner ? 240 : -240, -200,
                               owner ? -1 : k % SPAWN_TABLE_SIZE);
        if (!slot.shot) continue;
        slot.shot->owner = owner;
        if (owner == 1) g_playerShotCount += 1;
    }
    for (int i = 0; i < PICKUP_LIST_SIZE; ++i) {
        PickupEntry& e = g_pickupList[i];
        if (e.object) continue;
        const i32 code = i < FIRST_DROPPED_PICKUP ? REAL_ITEM_CODES[i % std::size(REAL_ITEM_CODES)]
                                                  : (i % 2 ? OBJ_HEART : OBJ_SOUL);
        const i32 column = 11 + i % 20, row = 8 + (i / 20) % 14;
        e = PickupEntry{i < FIRST_DROPPED_PICKUP ? code : 0, column, row, nullptr};
        e.object = CreatePickup(i, code, column * 32 + 16, row * 32 + 16, 0, 0);
    }
    for (u8& taken : g_keyTaken) taken = 0; // keys collected in a pass come back
    g_stageFrozen = 0;                      // nor does a heart's heal stop the next pass
}

void CrowdedPassReal(benchmark::State& state) {
    UseRealClasses();
    for (auto _ : state) {
        state.PauseTiming();
        RefillWithRealObjects();
        state.ResumeTiming();
        RunCrowdedPass();
    }
    CountObjects(state);
}
BENCHMARK(CrowdedPassReal);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!SetUpWorld()) {
        std::fprintf(stderr, "no back buffer\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("a crowded pass", "CrowdedPass", "BareFullScreenCopy", 40);
    reporter.PrintRatio("a crowded pass of the game's own classes", "CrowdedPassReal", "BareFullScreenCopy",
                        20);
    benchmark::Shutdown();
    return 0;
}
