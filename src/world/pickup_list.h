// The pickup list: every item of the area and the passes over it.
#pragma once
#include "platform/types.h"

class Pickup {
public:
    virtual ~Pickup() = default;
    virtual void Update() = 0;
    virtual void Collect() = 0;
    virtual void Draw() = 0;

    i32 listIndex = 0;
    f64 x = 0, y = 0;
    f64 prevX = 0, prevY = 0;
    i32 w = 0, h = 0;
    f64 vx = 0, vy = 0;
    i32 lifetime = 0;
    f64 age = 0;
};

struct PickupEntry {
    i32 code = 0;
    i32 column = 0, row = 0;
    Pickup* object = nullptr;
};

constexpr int PICKUP_LIST_SIZE = 350;
extern PickupEntry g_pickupList[PICKUP_LIST_SIZE];

void UpdatePickups();
void CollectPickups();
void SpawnPickupsInView();
void DrawPickups();
// Deletes every item and empties every entry.
void DeleteAllPickups();
#include "world/tile_layer.h"
// The loot of a broken block whose code was code, at the cell centre (x, y).
void DropBlockLoot(TileCode code, i32 x, i32 y);

extern u32 g_pickupCursor;   // the next entry for a dropped item, 300 to 349
extern u8 g_pickupCollected; // an item was collected in this pass

// The item factory: the item of the map object code centred at (x, y), or none.
Pickup* CreatePickup(i32 listIndex, i32 code, i32 x, i32 y, f64 vx, f64 vy);
