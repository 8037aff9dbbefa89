/*
 * Accepts a spawn request and does nothing, so no actor appears.
 */
#include "actors/pending_machinery.h"

void SpawnActor(i32, i32, i32, u8) {}
