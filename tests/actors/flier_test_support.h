// What the tests of the fliers, hoppers, lizards and their shots share: a probe counting the sounds
// that objects play, and the check of the one rectangle an object draws.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <typeinfo>
#include <vector>

#include "actors/object_fixture.h"
#include "platform/sound.h"
#include "sys/record.h"
#include "sys/sound.h"

namespace objects {

// Each slot asked for gets a tiny buffer while the probe lives, and the headless backend records
// every start.
class SoundProbe {
  public:
    explicit SoundProbe(std::initializer_list<int> slots) {
        static const unsigned char SILENCE[4] = {128, 128, 128, 128};
        for (int s : slots) {
            if (g_sounds[s]) continue;
            g_sounds[s] = SysCreateSoundBuffer({1, 8000, 8}, SILENCE, sizeof SILENCE);
            made_.push_back(s);
        }
        g_sysRecord.enabled = true;
        g_sysRecord.Clear();
    }
    ~SoundProbe() {
        for (int s : made_) {
            SysReleaseSoundBuffer(g_sounds[s]);
            g_sounds[s] = nullptr;
        }
        g_sysRecord.enabled = false;
    }
    // How often the slot's sound has started since the probe began.
    static int Played(int slot) {
        int n = 0;
        for (const void* b : g_sysRecord.sounds) n += b == g_sounds[slot];
        return n;
    }

  private:
    std::vector<int> made_;
};

// The shots of class T in the ring, in slot order.
template <class T> std::vector<const T*> ShotsOf() {
    std::vector<const T*> found;
    for (const ShotSlot& s : g_shotRing)
        if (s.shot && typeid(*s.shot) == typeid(T)) found.push_back(static_cast<const T*>(s.shot));
    return found;
}

// Draws the object (under a DrawRecorder) and checks that it drew exactly the rectangle
// (left, top)-(right, bottom) of its sheet with its top-left at world (x, y).
template <class T> void ExpectDrawn(T& object, SysRect rect, int x, int y) {
    g_sysRecord.Clear();
    object.Draw();
    const SysBlitRecord* b = DrawRecorder::Only();
    ASSERT_NE(b, nullptr) << "not one rectangle drawn";
    EXPECT_EQ(b->rect.left, rect.left);
    EXPECT_EQ(b->rect.top, rect.top);
    EXPECT_EQ(b->rect.right, rect.right);
    EXPECT_EQ(b->rect.bottom, rect.bottom);
    EXPECT_EQ(b->x, x);
    EXPECT_EQ(b->y, y);
}

} // namespace objects
