/*
 * Weak do-nothing defaults, which give way to ordinary definitions at link time.
 */
#include "shots/pending_object_tables.h"

[[gnu::weak]] void SpawnShot(ShotType, i32, i32, f64, f64, u8, i32) {}
[[gnu::weak]] u8 BreakBlocksAlongShot(i32) {
    return 0;
}
[[gnu::weak]] void StartPlayerAttack(i32) {}
