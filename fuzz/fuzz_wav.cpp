// The WAV reader and the mixer fed arbitrary bytes: no crash, no read out of bounds, no hang.
#include <cstddef>
#include <cstdint>

#include "platform/sound.h"
#include "sys/headless_audio.h"
#include "sys/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveFile wave;
    if (ReadWaveFile(data, size, &wave)) return 0;
    // What LoadSound does with a file that reads well, without the message boxes of those that don't.
    SysSoundFormat format;
    format.channels = wave.channels;
    format.samplesPerSecond = int(wave.samplesPerSec > 0x7FFFFFFFu ? 0 : wave.samplesPerSec);
    format.bitsPerSample = wave.bitsPerSample;
    SysSoundBuffer* buffer = SysCreateSoundBuffer(format, wave.data, wave.dataSize);
    if (!buffer) return 0;
    SysPlaySound(buffer);
    int16_t out[512 * 2];
    SysHeadlessRenderAudio(out, 512);
    SysReleaseSoundBuffer(buffer);
    return 0;
}
