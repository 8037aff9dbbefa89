// Counts the sounds that objects play: each slot asked for gets a tiny buffer while the probe
// lives, and the headless backend records every start.
#pragma once
#include <initializer_list>
#include <vector>

#include "platform/sound.h"
#include "sys/record.h"
#include "sys/sound.h"

namespace objects {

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

} // namespace objects
