// What the tests of the creatures that fight at range share: a floor, the camera over the area so
// that their shots are made, the hero put where a case needs him, and the shots they fired.
#pragma once
#include <vector>

#include "actors/object_fixture.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "sys/random.h"
#include "sys/record.h"
#include "sys/sound.h"

namespace ranged {

constexpr int FLOOR_ROW = 10; // floor cells from y 320
constexpr int SLOT = 7;

// The hero's box with its centre at (cx, cy), as the hero's own update leaves it.
inline void PutHero(f64 cx, f64 cy, i32 w = 16, i32 h = 30) {
    g_playerWidth = w;
    g_playerHeight = h;
    g_playerX = cx - w / 2;
    g_playerY = cy - h / 2;
    g_playerCenterX = cx;
    g_playerCenterY = cy;
}

// The shots of class T in the ring, in slot order.
template <class T> std::vector<T*> ShotsOf() {
    std::vector<T*> found;
    for (ShotSlot& s : g_shotRing)
        if (T* t = dynamic_cast<T*>(s.shot)) found.push_back(t);
    return found;
}

// The actors of class T in the spawn table.
template <class T> std::vector<T*> ActorsOf() {
    std::vector<T*> found;
    for (SpawnEntry& e : g_spawnTable)
        if (T* t = dynamic_cast<T*>(e.object)) found.push_back(t);
    return found;
}

// A silent buffer in every sound slot and the record on, so that a case can count what played.
class SoundRecorder {
  public:
    SoundRecorder() {
        const u8 pcm[2] = {128, 128};
        for (SysSoundBuffer*& slot : g_sounds) slot = SysCreateSoundBuffer({1, 8000, 8}, pcm, 2);
        g_sysRecord.enabled = true;
        g_sysRecord.Clear();
    }
    ~SoundRecorder() {
        g_sysRecord.enabled = false;
        for (SysSoundBuffer*& slot : g_sounds) {
            SysReleaseSoundBuffer(slot);
            slot = nullptr;
        }
    }
    // How often the slot has been played since the last Clear.
    static int Played(int soundId) {
        int n = 0;
        for (const void* b : g_sysRecord.sounds)
            if (b == g_sounds[soundId]) ++n;
        return n;
    }
};

class RangedTest : public objects::ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        tile_area::FillRow(FLOOR_ROW, 100);
        g_cameraX = 320;
        g_cameraY = 240;
        PutHero(600, 305);
        SysSeedRandom(1);
    }
};

} // namespace ranged
