// The game's random generator: 15-bit results, seeded once.
#pragma once
#include <cstdint>

void SysSeedRandom(uint32_t seed);
int SysRandom(); // 0..32767
