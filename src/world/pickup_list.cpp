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
