#include "shots/pending_world.h"

void SpawnShot(ShotType, i32, i32, f64, f64, u8, i32) {}
void SpawnPickup(i32, i32, i32, f64, f64) {}
void DropLoot(i32, i32) {}
u8 BreakBlocksAlongShot(i32) {
    return 0;
}
void AwardExtraLife(i32, i32) {}
void AwardThreeLives(i32, i32) {}
