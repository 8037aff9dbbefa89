// Each sound is a decaying tone of its own pitch, length and waveform, written as PCM WAV at the
// rate its file name says: "@11" 11025 Hz, "@16" 16000 Hz, "@22" 22050 Hz ("St" adds a second
// channel); names without a rate are 22050 Hz mono. The "marnov" and "@11" files are 8-bit, the
// rest 16-bit.
#include "demo_sounds.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/asset_manifest.h"

namespace {

struct Voice {
    int rate = 22050;
    int channels = 1;
    int bits = 16;
};

Voice VoiceFor(const std::string& path) {
    Voice v;
    if (path.find("@11") != std::string::npos)
        v.rate = 11025;
    else if (path.find("@16") != std::string::npos)
        v.rate = 16000;
    else if (path.find("@22") != std::string::npos)
        v.rate = 22050;
    const size_t at = path.find('@');
    if (at != std::string::npos && path.find("St", at) != std::string::npos) v.channels = 2;
    if (path.find("marnov") != std::string::npos || path.find("@11") != std::string::npos) v.bits = 8;
    return v;
}

// The note sounds sound their note: marimba_fs is F#5, music_box_cs C#5 and so on.
double NotePitch(const std::string& path) {
    struct Note {
        const char* suffix;
        int midi;
    };
    static const Note notes[] = {
        {"marimba_fs.wav", 78},   {"marimba_gs.wav", 80},  {"marimba_g.wav", 79},   {"marimba_a.wav", 81},
        {"music_box_as.wav", 70}, {"music_box_a.wav", 69}, {"music_box_b.wav", 71}, {"music_box_cs.wav", 73},
        {"music_box_c.wav", 72},  {"music_box_d.wav", 74},
    };
    for (const Note& n : notes) {
        const size_t len = std::strlen(n.suffix);
        if (path.size() >= len && path.compare(path.size() - len, len, n.suffix) == 0)
            return 440.0 * std::pow(2.0, (n.midi - 69) / 12.0);
    }
    return 0;
}

Bytes Blip(int id, const std::string& path) {
    const Voice v = VoiceFor(path);
    const double pi = 3.14159265358979323846;
    const double noted = NotePitch(path);
    const double pitch = noted > 0 ? noted : 180.0 * std::pow(2.0, (id * 7 % 36) / 12.0);
    const double seconds = (60 + (id * 53) % 340) / 1000.0;
    const double sweep = (id % 3 - 1) * 0.5; // falling, steady or rising
    const int shape = id % 4;
    const int frames = int(seconds * v.rate);

    Bytes pcm;
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / v.rate;
        const double f = pitch * (1.0 + sweep * t / seconds);
        phase += f / v.rate;
        const double p = phase - std::floor(phase);
        double wave;
        switch (shape) {
        case 0: wave = p < 0.5 ? 1.0 : -1.0; break;
        case 1: wave = 4.0 * std::fabs(p - 0.5) - 1.0; break;
        case 2: wave = 2.0 * p - 1.0; break;
        default: wave = std::sin(2 * pi * p); break;
        }
        const double attack = std::min(1.0, t / 0.004);
        const double envelope = attack * std::exp(-4.0 * t / seconds);
        const double sample = 0.45 * wave * envelope;
        for (int c = 0; c < v.channels; ++c) {
            // The second channel a little quieter, so stereo is told from mono.
            const double s = c == 0 ? sample : sample * 0.6;
            if (v.bits == 8)
                pcm.push_back(uint8_t(128 + int(s * 127)));
            else
                PutLe16(pcm, uint16_t(int16_t(s * 32767)));
        }
    }

    const int blockAlign = v.channels * v.bits / 8;
    Bytes out;
    PutTag(out, "RIFF");
    PutLe32(out, uint32_t(4 + 24 + 8 + pcm.size() + (pcm.size() & 1)));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe32(out, 16);
    PutLe16(out, 1); // PCM
    PutLe16(out, uint32_t(v.channels));
    PutLe32(out, uint32_t(v.rate));
    PutLe32(out, uint32_t(v.rate * blockAlign));
    PutLe16(out, uint32_t(blockAlign));
    PutLe16(out, uint32_t(v.bits));
    PutTag(out, "data");
    PutLe32(out, uint32_t(pcm.size()));
    out.insert(out.end(), pcm.begin(), pcm.end());
    if (pcm.size() & 1) out.push_back(0);
    return out;
}

} // namespace

void WriteDemoSounds(const std::string& folder, WriteTally* tally) {
    for (int id = 1; id < SOUND_FILE_COUNT; ++id)
        WriteNewFile(folder, SOUND_FILES[id], Blip(id, SOUND_FILES[id]), tally);
}
