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

i32 g_playerShotCount = 0;
u32 g_shotCursor = 0;
