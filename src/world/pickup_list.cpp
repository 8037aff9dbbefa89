#include "world/pickup_list.h"

PickupEntry g_pickupList[PICKUP_LIST_SIZE];

void UpdatePickups() {}
void CollectPickups() {}
void SpawnPickupsInView() {}
void DrawPickups() {}

void DeleteAllPickups() {
    for (PickupEntry& e : g_pickupList) {
        delete e.object;
        e = PickupEntry{};
    }
}
void DropBlockLoot(TileCode, i32, i32) {}

u32 g_pickupCursor = 300;
u8 g_pickupCollected = 0;

Pickup* CreatePickup(i32, i32, i32, i32, f64, f64) { return nullptr; }
