// Each piece is a format 0 standard MIDI file of four bars of 4/4: a melody, a bass line and, for
// most pieces, drums, all drawn from the piece's number, so every piece differs in tempo, key,
// mode, instrument and tune. "silence" holds four bars of rest.
#include "demo_music.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sound.h"

namespace {

constexpr int TICKS_PER_QUARTER = 96;
constexpr int BARS = 4;
constexpr int BAR_TICKS = 4 * TICKS_PER_QUARTER;

struct Event {
    int tick;
    int order; // note-offs before note-ons at the same tick
    uint8_t bytes[3];
    int length;
};

void PutVarLength(Bytes& out, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = uint8_t(v & 0x7F);
    while (v >>= 7) buf[n++] = uint8_t(0x80 | (v & 0x7F));
    while (n) out.push_back(buf[--n]);
}

void Note(std::vector<Event>& events, int channel, int tick, int length, int key, int velocity) {
    events.push_back({tick, 1, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(velocity)}, 3});
    events.push_back({tick + length, 0, {uint8_t(0x80 | channel), uint8_t(key), 0}, 3});
}

} // namespace

Bytes DemoTune(int id) {
    uint32_t seed = 0x9E3779B9u * uint32_t(id) + 7;
    auto next = [&seed](int n) {
        seed = seed * 214013u + 2531011u;
        return int((seed >> 16) & 0x7FFF) % n;
    };
    const bool silent = std::strcmp(MUSIC_FILES[id], "Music\\silence.mid") == 0;
    const int bpm = 84 + (id * 17) % 72;
    const int tonic = 55 + (id * 5) % 12; // G3 .. F#4
    const bool minor = id % 2 == 0;
    static const int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int MINOR[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = minor ? MINOR : MAJOR;
    static const int PROGRAMS[] = {0,  4,  11, 13, 19, 24, 40, 46, 56,  60,
                                   68, 71, 73, 80, 81, 88, 89, 98, 105, 108};
    const int program = PROGRAMS[id % int(sizeof PROGRAMS / sizeof PROGRAMS[0])];
    static const int PROGRESSIONS[4][4] = {{0, 4, 5, 3}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 5, 3, 4}};
    const int* chords = PROGRESSIONS[id % 4];

    std::vector<Event> events;
    if (!silent) {
        // Melody: eighths and quarters walking the scale around the chord of each bar.
        int degree = 7;
        for (int bar = 0; bar < BARS; ++bar) {
            for (int tick = 0; tick < BAR_TICKS;) {
                const int length =
                    std::min(next(3) == 0 ? TICKS_PER_QUARTER : TICKS_PER_QUARTER / 2, BAR_TICKS - tick);
                degree += next(5) - 2;
                if (degree < 4) degree = 4;
                if (degree > 12) degree = 12;
                if (tick == 0) degree = 7 + chords[bar];
                const int key = tonic + 12 + scale[degree % 7] + 12 * (degree / 7 - 1);
                Note(events, 0, bar * BAR_TICKS + tick, length - 8, key, 96);
                tick += length;
            }
            // Bass: the chord's root on every beat.
            const int root = tonic - 12 + scale[chords[bar] % 7];
            for (int beat = 0; beat < 4; ++beat)
                Note(events, 1, bar * BAR_TICKS + beat * TICKS_PER_QUARTER, TICKS_PER_QUARTER - 12, root, 84);
            // Drums on channel 10 for three pieces in four: kick, snare, hi-hat.
            if (id % 4 != 3)
                for (int eighth = 0; eighth < 8; ++eighth) {
                    const int tick = bar * BAR_TICKS + eighth * TICKS_PER_QUARTER / 2;
                    Note(events, 9, tick, 24, 42, 60);
                    if (eighth % 4 == 0) Note(events, 9, tick, 24, 36, 100);
                    if (eighth % 4 == 2) Note(events, 9, tick, 24, 38, 90);
                }
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    Bytes track;
    const uint32_t tempo = 60000000u / uint32_t(bpm);
    // Tempo, 4/4, programs of the two melodic channels.
    track.insert(track.end(),
                 {0x00, 0xFF, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)});
    track.insert(track.end(), {0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08});
    track.insert(track.end(), {0x00, 0xC0, uint8_t(program), 0x00, 0xC1, 33});
    int now = 0;
    for (const Event& e : events) {
        PutVarLength(track, uint32_t(e.tick - now));
        now = e.tick;
        track.insert(track.end(), e.bytes, e.bytes + e.length);
    }
    // The piece ends with its last bar.
    PutVarLength(track, uint32_t(BARS * BAR_TICKS - now));
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    Bytes out;
    PutTag(out, "MThd");
    PutBe32(out, 6);
    PutBe16(out, 0);
    PutBe16(out, 1);
    PutBe16(out, TICKS_PER_QUARTER);
    PutTag(out, "MTrk");
    PutBe32(out, uint32_t(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

void WriteDemoMusic(const std::string& folder, WriteTally* tally) {
    for (int id = 1; id < MUSIC_COUNT; ++id) WriteNewFile(folder, MUSIC_FILES[id], DemoTune(id), tally);
}
