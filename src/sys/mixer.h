// What the audio backends and the music player share with the mixer.
#pragma once
#include <cstdint>

// The mixer's output: interleaved stereo 16-bit frames at SysMixerRate().
constexpr int SYS_MIXER_DEFAULT_RATE = 44100;

// Mixes every playing buffer and the music into out (frames x 2 samples), clipping the sum.
// The caller holds the audio lock.
void SysMixAudio(int16_t* out, int frames);
// Set by the backend when its device is opened with a rate of its own.
void SysSetMixerRate(int rate);

// The audio lock (each backend defines it): the audio side mixes only while it holds it, and the
// game changes mixer and music state only while holding it.
void SysLockAudio();
void SysUnlockAudio();

struct SysAudioLock {
    SysAudioLock() { SysLockAudio(); }
    ~SysAudioLock() { SysUnlockAudio(); }
    SysAudioLock(const SysAudioLock&) = delete;
    SysAudioLock& operator=(const SysAudioLock&) = delete;
};

// The music's share of the mix (defined with the sequencer): adds the synthesiser's output to the
// accumulator (frames x 2) and notices the end of the piece. Called under the audio lock.
void SysMixMusic(int32_t* accumulator, int frames);
// Drops the synthesiser and any open piece (the device is closing).
void SysShutdownMusic();
