// The real backend's audio: an SDL device whose callback runs the mixer.
#include <SDL.h>

#include <cstdio>

#include "sys/mixer.h"
#include "sys/sound.h"

static SDL_AudioDeviceID s_device = 0;

// SDL gives the length in bytes; a stereo 16-bit frame takes 4, so 4096 bytes ask for 1024 frames.
static void MixCallback(void*, Uint8* stream, int length) {
    // SDL holds the device lock around the callback.
    SysMixAudio(reinterpret_cast<int16_t*>(stream), length / int(2 * sizeof(int16_t)));
}

bool SysOpenAudio() {
    if (s_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "game: audio: %s; the game runs without sound\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = SYS_MIXER_DEFAULT_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = MixCallback;
    SDL_AudioSpec have{};
    // Only the rate may differ from what was asked; SDL converts the rest, so the callback can
    // write stereo 16-bit samples whatever the device takes.
    s_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!s_device) {
        std::fprintf(stderr, "game: audio: %s; the game runs without sound\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device opens paused, so the mixer has its rate before the first callback runs.
    SysSetMixerRate(have.freq);
    SDL_PauseAudioDevice(s_device, 0);
    return true;
}

void SysCloseAudio() {
    SysShutdownMusic();
    if (!s_device) return;
    SDL_CloseAudioDevice(s_device);
    s_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SysAudioOpen() {
    return s_device != 0;
}

void SysLockAudio() {
    // Without a device no callback runs, so there is nothing to lock against.
    if (s_device) SDL_LockAudioDevice(s_device);
}

void SysUnlockAudio() {
    if (s_device) SDL_UnlockAudioDevice(s_device);
}
