// A small tile area, one distinct sound per slot and one pass of a shot as the ring runs it, for
// the tests of the hero's own shots.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "actors/object_fixture.h"
#include "flow/stage_session.h"
#include "platform/app_shell.h"
#include "platform/sound.h"
#include "sys/record.h"
#include "sys/sound.h"
#include "world/effects.h"
#include "world/shot_ring.h"
#include "world/tile_area.h"

namespace hero_shots {

using objects::DT;
using objects::Marked;
using objects::StepShot;
using objects::TICKS_PER_PASS;

// Puts a shot into ring slot `slot` as SpawnShot would, deleting the one there.
template <class T> T* PlaceShot(int slot, T* shot, u8 owner = 1) {
    delete g_shotRing[slot].shot;
    g_shotRing[slot].shot = nullptr;
    return objects::PlaceShot(slot, shot, owner);
}

// How often the sound of a slot was started since the record was last cleared.
inline int Played(int sound) {
    int n = 0;
    for (const void* b : g_sysRecord.sounds) n += b == g_sounds[sound] ? 1 : 0;
    return n;
}

struct SpawnedEffect {
    int type, x, y;
    bool operator==(const SpawnedEffect&) const = default;
};

// The effects spawned since the ring's cursor stood at `from`.
inline std::vector<SpawnedEffect> EffectsSince(u32 from) {
    std::vector<SpawnedEffect> out;
    for (u32 i = from; i != g_effectCursor; i = (i + 1) % EFFECT_RING_SIZE) {
        out.push_back({g_effects[i].type, g_effects[i].x, g_effects[i].y});
    }
    return out;
}

// Every test starts from a reset stage on an empty area 60 x 20 cells, with a sound in every slot.
class HeroShotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetStageState();
        tile_area::Make(60, 20);
        g_frameSeconds = f32(DT);
        static const u8 silence[4] = {128, 128, 128, 128};
        for (int s = 1; s < SOUND_SLOT_COUNT; ++s) {
            g_sounds[s] = SysCreateSoundBuffer({1, 22050, 8}, silence, sizeof silence);
        }
        g_sysRecord.Clear();
        g_sysRecord.enabled = true;
    }
    void TearDown() override {
        g_sysRecord.enabled = false;
        DeleteAllShots();
        for (int s = 1; s < SOUND_SLOT_COUNT; ++s) {
            SysReleaseSoundBuffer(g_sounds[s]);
            g_sounds[s] = nullptr;
        }
    }
};

} // namespace hero_shots
