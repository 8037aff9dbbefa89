/*
 * Steps a 32-bit linear congruential state and returns its bits 16 to 30.
 */
#include "sys/random.h"

static uint32_t s_randomState = 1;

void SysSeedRandom(uint32_t seed) { s_randomState = seed; }

int SysRandom() {
    s_randomState = s_randomState * 214013u + 2531011u;
    return int((s_randomState >> 16) & 0x7FFF);
}
