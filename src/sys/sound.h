// Sound buffers and the mixer: PCM 8/16-bit, mono/stereo, any rate; one voice per buffer.
#pragma once
#include <cstddef>
#include <cstdint>

struct SysSoundBuffer;

struct SysSoundFormat {
    int channels = 0;         // 1 or 2
    int samplesPerSecond = 0; // frames per second
    int bitsPerSample = 0;    // 8 (unsigned) or 16 (signed, little-endian)
};

// Opens the audio device and starts mixing into it. False when there is no device: the mixer then
// keeps its state but nothing is heard.
bool SysOpenAudio();
void SysCloseAudio();
bool SysAudioOpen();
// The rate the mixer produces, in frames per second.
int SysMixerRate();

// A buffer holding a copy of the PCM bytes (whole frames only); nullptr when the format is not
// one the mixer plays or the data holds no whole frame.
SysSoundBuffer* SysCreateSoundBuffer(const SysSoundFormat& format, const void* pcm, size_t bytes);
void SysReleaseSoundBuffer(SysSoundBuffer* buffer);
// Stops the voice; the play position stays where it is.
void SysStopSound(SysSoundBuffer* buffer);
// Sets the play position in bytes from the start of the data (clamped to the end).
void SysSetSoundPosition(SysSoundBuffer* buffer, uint32_t byteOffset);
// Plays once from the current position, at unity gain, centred, at the buffer's own rate.
// A buffer that plays already goes on from where it is.
void SysPlaySound(SysSoundBuffer* buffer);
bool SysSoundPlaying(const SysSoundBuffer* buffer);
