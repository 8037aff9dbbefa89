// The pickup list: every item of the area, the dropped items and their loot, and the passes.
#pragma once
#include "platform/types.h"
#include "world/map_objects.h"
#include "world/tile_layer.h"

// Every item. Each class's constructor takes the item's centre and sets all these fields (x, y the
// centre less half the box, prevX, prevY equal to x, y, age 0); an item never deletes itself.
class Pickup {
  public:
    virtual ~Pickup() = default;
    virtual void Update() = 0;
    virtual void Collect() = 0; // its effect, just before the list deletes it
    virtual void Draw() = 0;

    i32 listIndex = 0; // the item's own entry of g_pickupList
    f64 x = 0, y = 0;  // top-left of the box in world pixels
    f64 prevX = 0, prevY = 0;
    i32 w = 0, h = 0;
    f64 vx = 0, vy = 0; // pixels per second
    i32 lifetime = 0;   // age in ticks at which a dropped item vanishes; 9999999 never
    f64 age = 0;        // ticks; advanced only for dropped items
};

struct PickupEntry {
    i32 code = 0;            // MapObjectCode; 0 empty or collected
    i32 column = 0, row = 0; // the cell of a stage item
    Pickup* object = nullptr;
};

constexpr int PICKUP_LIST_SIZE = 350;
constexpr int FIRST_DROPPED_PICKUP = 300; // 0 .. 299 stage items, 300 .. 349 dropped items
extern PickupEntry g_pickupList[PICKUP_LIST_SIZE];
extern u32 g_pickupCursor;   // the next entry for a dropped item, 300 to 349
extern u8 g_pickupCollected; // an item was collected in this pass

void UpdatePickups();
void CollectPickups();
void SpawnPickupsInView();
void DrawPickups();
// Deletes every item and empties every entry.
void DeleteAllPickups();

// The item factory: the item of the map object code centred at (x, y), or null; never writes the list.
Pickup* CreatePickup(i32 listIndex, i32 code, i32 x, i32 y, f64 vx, f64 vy);
// Drops an item centred at (x, y) into the next entry of the ring, deleting the item still there.
void SpawnPickup(i32 code, i32 x, i32 y, f64 vx, f64 vy);
// The random loot of a defeated actor at (x, y).
void DropLoot(i32 x, i32 y);
// The loot of a broken block whose code was code, at the cell centre (x, y).
void DropBlockLoot(TileCode code, i32 x, i32 y);
