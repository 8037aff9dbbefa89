// The mixer: one voice per buffer, conversion of every PCM format, resampling and clipping.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/harness.h"
#include "sys/headless_audio.h"
#include "sys/mixer.h"
#include "sys/sound.h"

namespace {

constexpr int RATE = 44100; // the test backend's output rate

std::vector<uint8_t> Pcm16(const std::vector<int>& samples) {
    std::vector<uint8_t> bytes;
    for (int s : samples) {
        bytes.push_back(uint8_t(s & 0xFF));
        bytes.push_back(uint8_t((s >> 8) & 0xFF));
    }
    return bytes;
}

SysSoundBuffer* Make(int channels, int rate, int bits, const std::vector<uint8_t>& bytes) {
    SysSoundFormat format;
    format.channels = channels;
    format.samplesPerSecond = rate;
    format.bitsPerSample = bits;
    return SysCreateSoundBuffer(format, bytes.data(), bytes.size());
}

// Renders frames and returns the interleaved stereo samples.
std::vector<int> Render(int frames) {
    std::vector<int16_t> out(size_t(frames) * 2, 12345);
    SysHeadlessRenderAudio(out.data(), frames);
    return std::vector<int>(out.begin(), out.end());
}

std::vector<int> Left(const std::vector<int>& stereo) {
    std::vector<int> left;
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

void Restart(SysSoundBuffer* b) {
    SysStopSound(b);
    SysSetSoundPosition(b, 0);
    SysPlaySound(b);
}

} // namespace

TEST(Mixer, MonoAtTheOutputRatePlaysUnchangedOnBothChannelsThenStops) {
    SysSoundBuffer* b = Make(1, RATE, 16, Pcm16({1000, -2000, 32767, -32768}));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Render(2), (std::vector<int>{0, 0, 0, 0})) << "nothing plays before Play";
    SysPlaySound(b);
    EXPECT_TRUE(SysSoundPlaying(b));
    EXPECT_EQ(Render(6),
              (std::vector<int>{1000, 1000, -2000, -2000, 32767, 32767, -32768, -32768, 0, 0, 0, 0}));
    EXPECT_FALSE(SysSoundPlaying(b));
    SysReleaseSoundBuffer(b);
}

TEST(Mixer, EightBitSamplesAreUnsignedAroundHalfScale) {
    SysSoundBuffer* b = Make(1, RATE, 8, {128, 255, 0, 192});
    ASSERT_NE(b, nullptr);
    SysPlaySound(b);
    // (v - 128) * 256
    EXPECT_EQ(Left(Render(4)), (std::vector<int>{0, 32512, -32768, 16384}));
    SysReleaseSoundBuffer(b);
}

TEST(Mixer, StereoKeepsItsChannels) {
    SysSoundBuffer* b = Make(2, RATE, 16, Pcm16({100, -100, 200, -300}));
    ASSERT_NE(b, nullptr);
    SysPlaySound(b);
    EXPECT_EQ(Render(3), (std::vector<int>{100, -100, 200, -300, 0, 0}));
    SysReleaseSoundBuffer(b);
}

TEST(Mixer, LowerRatesAreStretchedByLinearInterpolation) {
    // 11025 Hz is a quarter of the output rate: each source frame lasts four output frames, and
    // the frames between two samples lie on the straight line between them.
    SysSoundBuffer* b = Make(1, 11025, 16, Pcm16({0, 4000, 8000}));
    ASSERT_NE(b, nullptr);
    SysPlaySound(b);
    EXPECT_EQ(Left(Render(14)),
              (std::vector<int>{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 8000, 8000, 8000, 0, 0}));
    SysReleaseSoundBuffer(b);
}

TEST(Mixer, HigherRatesSkipFrames) {
    // 88200 Hz is twice the output rate: every second frame is heard.
    SysSoundBuffer* b = Make(1, 88200, 16, Pcm16({10, 20, 30, 40, 50, 60}));
    ASSERT_NE(b, nullptr);
    SysPlaySound(b);
    EXPECT_EQ(Left(Render(4)), (std::vector<int>{10, 30, 50, 0}));
    SysReleaseSoundBuffer(b);
}

TEST(Mixer, PlayingABufferAgainRestartsItAtOnce) {
    std::vector<int> ramp;
    for (int i = 0; i < 100; ++i) ramp.push_back(i * 10);
    SysSoundBuffer* b = Make(1, RATE, 16, Pcm16(ramp));
    ASSERT_NE(b, nullptr);
    SysPlaySound(b);
    Render(40);
    Restart(b);
    // One voice: the restarted buffer is heard alone from its start, not on top of itself.
    EXPECT_EQ(Left(Render(3)), (std::vector<int>{0, 10, 20}));
    SysReleaseSoundBuffer(b);
}

TEST(Mixer, ABufferPlayedToItsEndStartsOverWhenPlayedAgain) {
    SysSoundBuffer* b = Make(1, RATE, 16, Pcm16({7, 8}));
    ASSERT_NE(b, nullptr);
    SysPlaySound(b);
    Render(4);
    SysPlaySound(b);
    EXPECT_EQ(Left(Render(3)), (std::vector<int>{7, 8, 0}));
    SysReleaseSoundBuffer(b);
}

TEST(Mixer, StopSilencesAndTheBufferGoesOnFromThereWhenPlayed) {
    SysSoundBuffer* b = Make(1, RATE, 16, Pcm16({1, 2, 3, 4, 5}));
    ASSERT_NE(b, nullptr);
    SysPlaySound(b);
    Render(2);
    SysStopSound(b);
    EXPECT_FALSE(SysSoundPlaying(b));
    EXPECT_EQ(Left(Render(2)), (std::vector<int>{0, 0}));
    SysPlaySound(b);
    EXPECT_EQ(Left(Render(2)), (std::vector<int>{3, 4}));
    SysSetSoundPosition(b, 8); // byte 8 is frame 4
    EXPECT_EQ(Left(Render(2)), (std::vector<int>{5, 0}));
    SysReleaseSoundBuffer(b);
}

TEST(Mixer, DifferentBuffersMixAndTheSumIsClipped) {
    struct Case {
        int a, b, sum;
    };
    const Case cases[] = {{1000, 2000, 3000}, {30000, 10000, 32767}, {-30000, -10000, -32768}, {-5, 5, 0}};
    for (const Case& c : cases) {
        SysSoundBuffer* a = Make(1, RATE, 16, Pcm16({c.a}));
        SysSoundBuffer* b = Make(2, RATE, 16, Pcm16({c.b, c.b}));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        SysPlaySound(a);
        SysPlaySound(b);
        EXPECT_EQ(Render(1), (std::vector<int>{c.sum, c.sum})) << c.a << " + " << c.b;
        SysReleaseSoundBuffer(a);
        SysReleaseSoundBuffer(b);
    }
}

TEST(Mixer, ManyVoicesSumOverLongRenders) {
    // Renders longer than the mixer's internal chunk keep every voice in step.
    std::vector<SysSoundBuffer*> buffers;
    for (int k = 0; k < 80; ++k) {
        buffers.push_back(Make(1, RATE, 16, Pcm16(std::vector<int>(5000, 3))));
        SysPlaySound(buffers.back());
    }
    const std::vector<int> left = Left(Render(6000));
    EXPECT_EQ(left[0], 240);
    EXPECT_EQ(left[4999], 240);
    EXPECT_EQ(left[5000], 0);
    for (SysSoundBuffer* b : buffers) SysReleaseSoundBuffer(b);
}

TEST(Mixer, ReleasingAPlayingBufferSilencesIt) {
    SysSoundBuffer* b = Make(1, RATE, 16, Pcm16(std::vector<int>(100, 500)));
    ASSERT_NE(b, nullptr);
    SysPlaySound(b);
    Render(10);
    SysReleaseSoundBuffer(b);
    EXPECT_EQ(Left(Render(2)), (std::vector<int>{0, 0}));
}

TEST(Mixer, RefusesFormatsItCannotPlay) {
    struct Case {
        const char* what;
        int channels, rate, bits;
        size_t bytes;
    };
    const Case cases[] = {
        {"no channel", 0, RATE, 16, 8}, {"three channels", 3, RATE, 16, 12},
        {"12-bit", 1, RATE, 12, 8},     {"32-bit", 1, RATE, 32, 8},
        {"no rate", 1, 0, 16, 8},       {"negative rate", 1, -5, 16, 8},
        {"no data", 1, RATE, 16, 0},    {"half a frame", 2, RATE, 16, 3},
    };
    const std::vector<uint8_t> data(16, 0);
    for (const Case& c : cases) {
        SysSoundFormat format;
        format.channels = c.channels;
        format.samplesPerSecond = c.rate;
        format.bitsPerSample = c.bits;
        EXPECT_EQ(SysCreateSoundBuffer(format, data.data(), c.bytes), nullptr) << c.what;
    }
}

TEST(Mixer, TrailingBytesOfAPartFrameAreDropped) {
    // Five bytes of 16-bit stereo: one whole frame, one byte left over.
    SysSoundBuffer* b = Make(2, RATE, 16, {0x10, 0x00, 0x20, 0x00, 0x7F});
    ASSERT_NE(b, nullptr);
    SysPlaySound(b);
    EXPECT_EQ(Render(2), (std::vector<int>{16, 32, 0, 0}));
    SysReleaseSoundBuffer(b);
}

TEST(Mixer, AFixedSetOfVoicesAtEveryRateDepthAndChannelCountMixesToTheSameBytes) {
    // Pins the mix as it was made before the mixer was reworked for speed: every output byte of
    // voices at rates below, at and above the output rate, 8 and 16 bits, mono and stereo,
    // started, restarted, stopped and moved at odd moments (to frames whose time does and does not
    // fall on an output frame), in renders of odd lengths, with sums that clip both ways.
    struct Voice {
        int channels, rate, bits, frames, shift; // samples are noise scaled down by `shift` bits
    };
    const Voice voices[] = {
        {1, 22050, 16, 3001, 0}, {1, 11025, 8, 1499, 1},  {1, 16000, 16, 2503, 2}, {2, 11025, 8, 1001, 0},
        {2, 44100, 16, 4000, 3}, {1, 48000, 16, 5003, 1}, {2, 96000, 16, 6007, 2}, {1, 8000, 8, 907, 0},
        {1, 7, 16, 3, 0},        {1, 44100, 8, 1, 0},     {2, 22050, 16, 2999, 4}, {1, 32000, 16, 1777, 2},
        {1, 12345, 8, 1234, 3},
    };
    uint32_t seed = 12345;
    auto noise = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return int(seed >> 16) - 32768; // -32768..32767
    };
    std::vector<SysSoundBuffer*> buffers;
    for (const Voice& v : voices) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < v.frames * v.channels; ++i) {
            const int sample = noise() >> v.shift;
            if (v.bits == 8)
                bytes.push_back(uint8_t((sample >> 8) + 128));
            else
                bytes.push_back(uint8_t(sample & 0xFF)), bytes.push_back(uint8_t((sample >> 8) & 0xFF));
        }
        buffers.push_back(Make(v.channels, v.rate, v.bits, bytes));
        ASSERT_NE(buffers.back(), nullptr);
    }
    enum What { PLAY, RESTART, STOP, MOVE, RENDER };
    struct Step {
        What what;
        int value;      // the voice, or the frames to render
        uint32_t bytes; // where MOVE puts the voice
    };
    const Step steps[] = {
        {PLAY, 0, 0},      {PLAY, 1, 0},    {PLAY, 8, 0},      {RENDER, 1, 0},    {PLAY, 2, 0},
        {PLAY, 3, 0},      {RENDER, 7, 0},  {PLAY, 4, 0},      {PLAY, 5, 0},      {PLAY, 6, 0},
        {RENDER, 441, 0},  {PLAY, 7, 0},    {PLAY, 9, 0},      {PLAY, 10, 0},     {RENDER, 1024, 0},
        {STOP, 4, 0},      {PLAY, 11, 0},   {PLAY, 12, 0},     {RENDER, 1025, 0}, {PLAY, 4, 0},
        {RESTART, 0, 0},   {MOVE, 6, 9000}, {RENDER, 2051, 0}, {RESTART, 9, 0},   {STOP, 2, 0},
        {RENDER, 333, 0},  {PLAY, 2, 0},    {MOVE, 5, 3},      {MOVE, 0, 2000},   {MOVE, 10, 400},
        {RENDER, 5000, 0}, {RESTART, 3, 0}, {RESTART, 11, 0},  {RENDER, 4097, 0}, {RESTART, 8, 0},
        {RENDER, 9000, 0},
    };
    uint64_t hash = harness::Checksum(nullptr, 0);
    for (const Step& step : steps) {
        SysSoundBuffer* b = step.what == RENDER ? nullptr : buffers[size_t(step.value)];
        switch (step.what) {
        case PLAY: SysPlaySound(b); break;
        case RESTART: Restart(b); break;
        case STOP: SysStopSound(b); break;
        case MOVE: SysSetSoundPosition(b, step.bytes); break;
        case RENDER: {
            std::vector<int16_t> out(size_t(step.value) * 2);
            SysHeadlessRenderAudio(out.data(), step.value);
            hash = harness::Checksum(out.data(), out.size() * sizeof(int16_t), hash);
            break;
        }
        }
    }
    EXPECT_EQ(hash, 13765028968750095965ull);
    // The 7 Hz voice still sounds; every other one has played to its end.
    for (size_t i = 0; i < buffers.size(); ++i) EXPECT_EQ(SysSoundPlaying(buffers[i]), i == 8) << i;
    for (SysSoundBuffer* b : buffers) SysReleaseSoundBuffer(b);
}

TEST(Mixer, ABufferMadeBeforeTheOutputRateChangedPlaysLikeOneMadeAfter) {
    // A device opened at a rate of its own after the sounds were made: they are resampled to the
    // new rate all the same.
    std::vector<int> ramp;
    for (int i = 0; i < 300; ++i) ramp.push_back(i * 100);
    SysSoundBuffer* before = Make(1, 22050, 16, Pcm16(ramp));
    SysSetMixerRate(48000);
    SysSoundBuffer* after = Make(1, 22050, 16, Pcm16(ramp));
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    SysPlaySound(before);
    const std::vector<int> first = Render(700);
    EXPECT_FALSE(SysSoundPlaying(before));
    SysPlaySound(after);
    EXPECT_EQ(Render(700), first);
    // An output frame is 22050 / 48000 = 0.459375 source frames: the second lies that far from 0
    // to 100, and 300 source frames take 653.06 output frames, so 654 start before the end.
    EXPECT_EQ(first[2 * 1], 45);
    EXPECT_EQ(first[2 * 653], 29900);
    EXPECT_EQ(first[2 * 654], 0);
    SysSetMixerRate(RATE);
    SysReleaseSoundBuffer(before);
    SysReleaseSoundBuffer(after);
}
