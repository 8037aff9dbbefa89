// The last boss's fight on the boss fixture: the rings driven pass by pass, and a model of the
// game's generator (the C library's: s = s * 214013 + 2531011, 15 bits from bit 16) with which a
// test foresees what the next draws will be.
#pragma once
#include <cstdint>

#include "boss_fixture.h"
#include "bosses/heart_rings.h"
#include "sys/random.h"

namespace fear {

struct RandomModel {
    uint32_t s;
    explicit RandomModel(uint32_t seed) : s(seed) {}
    int Next() {
        s = s * 214013u + 2531011u;
        return int((s >> 16) & 0x7FFF);
    }
    int Range(int lo, int hi) { return int(Next() / 32767.1 * (hi - lo + 1) + lo); }
};

// A seed whose first draw of RandomRange(lo, hi) is `value`.
inline uint32_t SeedGiving(int lo, int hi, int value) {
    for (uint32_t seed = 1; seed < 1000000; ++seed)
        if (RandomModel(seed).Range(lo, hi) == value) return seed;
    ADD_FAILURE() << "no seed gives " << value;
    return 1;
}

// Ring r's array index.
constexpr int K(i32 ring) {
    return ring - 1;
}

class FearTest : public bosses::BossTest {
  protected:
    FearRings r{};

    void SetUp() override {
        BossTest::SetUp();
        ClearRing(r, RING_ALL);
    }

    // One logic pass of one ring.
    template <class Update> void Pass(Update update, int passes = 1) {
        for (int i = 0; i < passes; ++i) update(r);
    }
    // Passes until the ring's clock first exceeds t.
    template <class Update> void PassTo(Update update, i32 ring, f64 t) {
        for (int i = 0; i < 2000 && r.ringTicks[K(ring)] <= t; ++i) update(r);
    }
};

} // namespace fear
