// The mixer: every buffer is one voice, resampled to the output rate by linear interpolation.
//
// A voice played from its start reaches output frame j at source position j x step. Those frames
// are worked out once, when the buffer is made, so that mixing such a voice is a plain sum; a
// voice moved to a position off that grid is interpolated as it plays. Both give the same samples.
#include <algorithm>
#include <vector>

#include "sys/mixer.h"
#include "sys/record.h"
#include "sys/sound.h"

struct SysSoundBuffer {
    int channels = 1;
    int rate = 0;
    int bytesPerFrame = 0;
    std::vector<int16_t> samples; // interleaved, channels per frame
    uint32_t frames = 0;
    uint64_t position = 0; // in frames, 32.32 fixed point
    bool playing = false;
    // The output frames from the start at mixerRate (interleaved like the samples); empty when
    // that would take too much memory, and not needed at the output rate itself.
    int mixerRate = 0;
    std::vector<int16_t> resampled;
};

static int s_rate = SYS_MIXER_DEFAULT_RATE;
static std::vector<SysSoundBuffer*> s_buffers; // every live buffer, playing or not

// Source frames per output frame, 32.32 fixed point.
static uint64_t Step(const SysSoundBuffer* voice) {
    return (uint64_t(uint32_t(voice->rate)) << 32) / uint64_t(s_rate);
}

// How many output frames the voice gives from its start: those whose position lies before its end.
static uint64_t OutputFrames(const SysSoundBuffer* voice, uint64_t step) {
    const uint64_t end = uint64_t(voice->frames) << 32;
    return end / step + (end % step != 0);
}

// Channel c of the voice at the position, interpolated between the frames around it.
static int32_t Interpolate(const SysSoundBuffer* voice, uint64_t pos, int c) {
    const int16_t* s = voice->samples.data();
    const uint32_t last = voice->frames - 1;
    const uint32_t index = uint32_t(pos >> 32);
    const int64_t frac = int64_t(pos & 0xFFFFFFFFu);
    const uint32_t next = index < last ? index + 1 : last;
    const size_t channels = size_t(voice->channels);
    const int64_t a = s[channels * index + size_t(c)], b = s[channels * next + size_t(c)];
    return int32_t(a + (((b - a) * frac) >> 32));
}

// Works out the voice's output frames from its start, unless they would be more than eight times
// its own frames or 16 million samples.
static void Resample(SysSoundBuffer* voice) {
    const uint64_t step = Step(voice);
    if (step == uint64_t(1) << 32) return; // the samples themselves
    const uint64_t length = OutputFrames(voice, step);
    const uint64_t count = length * uint64_t(voice->channels);
    if (length > 8 * uint64_t(voice->frames) || count > (uint64_t(1) << 24)) return;
    voice->resampled.resize(count);
    int16_t* out = voice->resampled.data();
    uint64_t pos = 0;
    if (voice->channels == 1) {
        for (uint64_t j = 0; j < length; ++j, pos += step) *out++ = int16_t(Interpolate(voice, pos, 0));
    } else {
        for (uint64_t j = 0; j < length; ++j, pos += step)
            for (int c = 0; c < 2; ++c) *out++ = int16_t(Interpolate(voice, pos, c));
    }
    voice->mixerRate = s_rate;
}

int SysMixerRate() {
    return s_rate;
}

void SysSetMixerRate(int rate) {
    if (rate > 0) s_rate = rate;
}

SysSoundBuffer* SysCreateSoundBuffer(const SysSoundFormat& format, const void* pcm, size_t bytes) {
    if (format.channels != 1 && format.channels != 2) return nullptr;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return nullptr;
    if (format.samplesPerSecond <= 0 || !pcm) return nullptr;
    const int bytesPerFrame = format.channels * format.bitsPerSample / 8;
    const size_t frames = bytes / size_t(bytesPerFrame);
    if (frames == 0 || frames > 0xFFFFFFFFu) return nullptr;

    auto* buffer = new SysSoundBuffer;
    buffer->channels = format.channels;
    buffer->rate = format.samplesPerSecond;
    buffer->bytesPerFrame = bytesPerFrame;
    buffer->frames = uint32_t(frames);
    const size_t count = frames * size_t(format.channels);
    buffer->samples.resize(count);
    const auto* in = static_cast<const uint8_t*>(pcm);
    if (format.bitsPerSample == 8) {
        // 8-bit PCM is unsigned with its zero at 128.
        for (size_t i = 0; i < count; ++i) buffer->samples[i] = int16_t((int(in[i]) - 128) * 256);
    } else {
        for (size_t i = 0; i < count; ++i)
            buffer->samples[i] = int16_t(uint16_t(in[2 * i] | in[2 * i + 1] << 8));
    }
    Resample(buffer);
    SysAudioLock lock;
    s_buffers.push_back(buffer);
    return buffer;
}

void SysReleaseSoundBuffer(SysSoundBuffer* buffer) {
    if (!buffer) return;
    {
        SysAudioLock lock;
        s_buffers.erase(std::remove(s_buffers.begin(), s_buffers.end(), buffer), s_buffers.end());
    }
    delete buffer;
}

void SysStopSound(SysSoundBuffer* buffer) {
    if (!buffer) return;
    SysAudioLock lock;
    buffer->playing = false;
}

void SysSetSoundPosition(SysSoundBuffer* buffer, uint32_t byteOffset) {
    if (!buffer) return;
    const uint32_t frame = std::min(byteOffset / uint32_t(buffer->bytesPerFrame), buffer->frames);
    SysAudioLock lock;
    buffer->position = uint64_t(frame) << 32;
}

void SysPlaySound(SysSoundBuffer* buffer) {
    if (!buffer) return;
    if (g_sysRecord.enabled) g_sysRecord.sounds.push_back(buffer);
    SysAudioLock lock;
    // A buffer played to its end starts over, as a one-shot does when played again.
    if ((buffer->position >> 32) >= buffer->frames) buffer->position = 0;
    buffer->playing = true;
}

bool SysSoundPlaying(const SysSoundBuffer* buffer) {
    if (!buffer) return false;
    SysAudioLock lock;
    return buffer->playing;
}

// Adds n frames of samples at the output rate to the accumulator.
static void MixFrames(const int16_t* __restrict r, int channels, int32_t* __restrict acc, int n) {
    if (channels == 1) {
        for (int i = 0; i < n; ++i) {
            acc[2 * i] += r[i];
            acc[2 * i + 1] += r[i];
        }
    } else {
        for (int i = 0; i < 2 * n; ++i) acc[i] += r[i];
    }
}

// Adds one voice to the accumulator, advancing its position; stops it at its end.
static void MixVoice(SysSoundBuffer* voice, int32_t* acc, int frames) {
    const uint64_t step = Step(voice);
    const uint64_t end = uint64_t(voice->frames) << 32;
    uint64_t pos = voice->position;
    const bool atRate = step == uint64_t(1) << 32;
    if ((atRate || (voice->mixerRate == s_rate && !voice->resampled.empty())) && pos % step == 0) {
        // On the grid of output frames from the start: the frames worked out before.
        const int16_t* r = atRate ? voice->samples.data() : voice->resampled.data();
        const uint64_t length = OutputFrames(voice, step);
        const uint64_t j = pos / step;
        const int n = int(std::min<uint64_t>(uint64_t(frames), j < length ? length - j : 0));
        MixFrames(r + j * uint64_t(voice->channels), voice->channels, acc, n);
        voice->position = pos + uint64_t(n) * step;
        if (n < frames) voice->playing = false;
        return;
    }
    for (int i = 0; i < frames; ++i) {
        if (pos >= end) {
            voice->playing = false;
            break;
        }
        if (voice->channels == 1) {
            const int32_t v = Interpolate(voice, pos, 0);
            acc[2 * i] += v;
            acc[2 * i + 1] += v;
        } else {
            for (int c = 0; c < 2; ++c) acc[2 * i + c] += Interpolate(voice, pos, c);
        }
        pos += step;
    }
    voice->position = pos;
}

void SysMixAudio(int16_t* out, int frames) {
    constexpr int CHUNK = 1024;
    static int32_t acc[CHUNK * 2];
    while (frames > 0) {
        const int n = std::min(frames, CHUNK);
        std::fill(acc, acc + 2 * n, 0);
        for (SysSoundBuffer* voice : s_buffers)
            if (voice->playing) MixVoice(voice, acc, n);
        SysMixMusic(acc, n);
        for (int i = 0; i < 2 * n; ++i) out[i] = int16_t(std::clamp(acc[i], -32768, 32767));
        out += 2 * n;
        frames -= n;
    }
}
