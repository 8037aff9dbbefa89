// The shot ring: every projectile in flight, the shot factory and the passes over the ring.
#pragma once
#include "platform/types.h"
#include "world/hit_types.h"

// The first argument of SpawnShot; each enumerator is its class name behind SHOT_. Type 9 has no class.
enum ShotType : i32 {
    SHOT_BONE = 1,
    SHOT_ENERGY_BALL = 2,
    SHOT_BUSTER_GATLING = 3,
    SHOT_STONE = 4,
    SHOT_STONE_SHARD = 5,
    SHOT_BOOMERANG = 6,
    SHOT_FIRE_TRAP = 7,
    SHOT_PIKO_HEAD = 8,
    SHOT_CREEPING_FIRE = 10,
    SHOT_RUNE_SABER = 11,
    SHOT_FIREBALL = 12,
    SHOT_BUBBLE = 13,
    SHOT_GROUND_SHOCK = 14,
    SHOT_TORCH_FIRE = 15,
    SHOT_SNOW_CRYSTAL = 16,
    SHOT_SNOW_CLOUD = 17,
    SHOT_STRANGE_SIGNAL = 18,
    SHOT_COSMO_LASER = 19,
    SHOT_CANNON_SHELL = 20,
    SHOT_PETIT_BREATH = 21,
    SHOT_PETIT_TORNADO = 22,
    SHOT_PETIT_FREEZE = 23,
    SHOT_BULLET = 24,
    SHOT_BUSTER_CHARGE = 25,
    SHOT_ICE_SHARD = 26,
    SHOT_TOWER_SIGNAL = 27,
    SHOT_TOWER_ORB = 28,
    SHOT_ROLLING_BOMB = 29,
    SHOT_BIG_TORNADO = 30,
    SHOT_CANNON_FLAME = 31,
    SHOT_SUMMON_ORB = 32,
    SHOT_BEAM_PILLAR = 33,
    SHOT_PAPA_ORB = 34,
    SHOT_SPEAR = 35,
    SHOT_FEAR_FLAME = 36,
    SHOT_FEAR_WIND_FLAME = 37,
    SHOT_FEAR_FIREBALL = 38,
    SHOT_SPARK = 39,
};
constexpr int SHOT_TYPE_LAST = 39;

// Every projectile. Each class's constructor takes its centre and sets all these fields but owner
// (x, y the centre less half the box, prevX, prevY equal to x, y, hitKind 0, age 0). A shot never
// deletes itself: it sets the removeMark of its slot, g_shotRing[ringSlot].
class Shot {
  public:
    virtual ~Shot() = default;
    virtual void Update() = 0; // calls BreakBlocksAlongShot(ringSlot) first
    virtual void OnHit(HitResult result) = 0;
    virtual void Draw() = 0;

    i32 ringSlot = 0; // the shot's own slot of g_shotRing
    u8 owner = 0;     // 1 the hero's side, 0 the enemy side; written by SpawnShot
    f64 x = 0, y = 0; // top-left of the box in world pixels
    f64 prevX = 0, prevY = 0;
    i32 w = 0, h = 0;
    f64 vx = 0, vy = 0; // pixels per second
    i32 damage = 0;
    i32 hitKind = 0;  // the HitSource a hero-side shot passes to TakeHit
    i32 lifetime = 0; // age in ticks after which the shot is removed
    f64 age = 0;      // ticks since creation
};

struct ShotSlot {
    u8 removeMark = 0; // delete the shot at the next removal loop of UpdateShots
    Shot* shot = nullptr;
};

constexpr int SHOT_RING_SIZE = 100;
extern ShotSlot g_shotRing[SHOT_RING_SIZE];
extern i32 g_playerShotCount; // hero-side shots alive in the ring
extern u32 g_shotCursor;      // the slot of the latest shot

// Creates a shot centred at (x, y) in the next slot, replacing the shot there. An enemy-side
// request (owner 0) far outside the view is dropped.
void SpawnShot(ShotType type, i32 x, i32 y, f64 vx, f64 vy, u8 owner, i32 extra);
void UpdateShots();
void ResolveShotHits();
void DrawShots();
// Breaks the breakable blocks the shot's box swept through since the start of the pass; 1 when
// one broke. Every shot class's Update calls it first.
u8 BreakBlocksAlongShot(i32 ringSlot);
// Deletes every shot and empties every slot.
void DeleteAllShots();
