// The test backend's audio: no device; the mix is rendered when a test asks for it.
#include <mutex>

#include "sys/headless_audio.h"
#include "sys/mixer.h"
#include "sys/sound.h"

static std::recursive_mutex s_lock;
static bool s_open = false;
static bool s_fail = false;

bool SysOpenAudio() {
    if (s_fail) return false;
    SysSetMixerRate(SYS_MIXER_DEFAULT_RATE);
    s_open = true;
    return true;
}

void SysCloseAudio() {
    SysShutdownMusic();
    s_open = false;
}

bool SysAudioOpen() {
    return s_open;
}
void SysLockAudio() {
    s_lock.lock();
}
void SysUnlockAudio() {
    s_lock.unlock();
}

void SysHeadlessRenderAudio(int16_t* out, int frames) {
    std::lock_guard<std::recursive_mutex> lock(s_lock);
    SysMixAudio(out, frames);
}

void SysHeadlessFailAudio(bool fail) {
    s_fail = fail;
}
