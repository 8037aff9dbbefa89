#include "world/shot_ring.h"

ShotSlot g_shotRing[SHOT_RING_SIZE];

void UpdateShots() {}
void ResolveShotHits() {}
void DrawShots() {}

void DeleteAllShots() {
    for (ShotSlot& s : g_shotRing) {
        delete s.shot;
        s = ShotSlot{};
    }
}
