/*
 * Loads wave files into sound slots, plays them, and runs one piece of music at a time through MCI
 * command strings. LoadSound reads a whole file into memory, ReadWaveFile checks it and locates
 * its samples, and LoadSoundFromMemory makes the buffer from them. PlayMusic chooses a piece by
 * number, and OnMusicFinished starts it again when it ends. g_midiOpen tells whether the MCI alias
 * "midi" is in use.
 */
#include "platform/sound.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/app_shell.h"
#include "sys/files.h"
#include "sys/midi.h"
#include "sys/sound.h"
#include "sys/window.h"

SysSoundBuffer* g_sounds[SOUND_SLOT_COUNT];
u8 g_midiOpen = 0;
u32 g_currentMusic = 0;

bool InitDirectSound() {
    // Without an audio device the game runs silently; the mixer keeps its state all the same.
    SysOpenAudio();
    return true;
}

// The buffers go before the audio device, and nulling the slots lets the play and stop functions
// ignore them afterwards.
void ReleaseDirectSound() {
    for (SysSoundBuffer*& buffer : g_sounds) {
        SysReleaseSoundBuffer(buffer);
        buffer = nullptr;
    }
    SysCloseAudio();
}

// Overwrites the pointers without releasing anything, so it belongs before the first load.
void EmptySoundSlots() {
    for (auto& s : g_sounds) s = nullptr;
}

static u16 Le16(const u8* p) {
    return u16(p[0] | p[1] << 8);
}
static u32 Le32(const u8* p) {
    return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24;
}

// Finds the chunk with the id among the chunks from pos to end, each padded to an even length.
// Gives the offset of its header, or -1. A chunk whose size runs past the end stops the search
// unless it is the one sought.
static long FindChunk(const u8* bytes, size_t pos, size_t end, const char* id) {
    // Testing end first keeps the unsigned subtraction from wrapping when fewer than 8 bytes
    // exist.
    while (end >= 8 && pos <= end - 8) {
        if (std::memcmp(bytes + pos, id, 4) == 0) return long(pos);
        const size_t length = Le32(bytes + pos + 4);
        if (length > end - pos - 8) return -1;
        // Header, body and padding: a length of 5 advances by 8 + 5 + 1 = 14.
        pos += 8 + length + (length & 1);
    }
    return -1;
}

// Returns null on success, otherwise the message to show. On failure, out may already hold some of
// the format fields.
const char* ReadWaveFile(const u8* bytes, size_t size, WaveFile* out) {
    *out = WaveFile{};
    // The RIFF chunk of form WAVE among the file's top-level chunks.
    size_t riffStart = 0, riffEnd = 0;
    // Twelve bytes hold the id, the size and the form type that are compared below.
    for (size_t pos = 0; size >= 12 && pos <= size - 12;) {
        const size_t length = Le32(bytes + pos + 4);
        if (std::memcmp(bytes + pos, "RIFF", 4) == 0 && std::memcmp(bytes + pos + 8, "WAVE", 4) == 0) {
            riffStart = pos + 12;
            // A RIFF size beyond the file is taken as the rest of the file.
            riffEnd = length > size - pos - 8 ? size : pos + 8 + length;
            break;
        }
        if (length > size - pos - 8) break;
        pos += 8 + length + (length & 1);
    }
    // A chunk that was found sets riffStart to at least 12, so 0 can mean "none".
    if (riffStart == 0) return "ウエイブファイルが見つかりません";

    const long fmt = FindChunk(bytes, riffStart, riffEnd, "fmt ");
    if (fmt < 0) return "ウエイブファイルが見つかりません";
    const size_t fmtSize = Le32(bytes + fmt + 4);
    const size_t fmtBody = size_t(fmt) + 8;
    // The six fields read below take 16 bytes, which must be both declared and present.
    if (fmtSize < 16 || riffEnd - fmtBody < 16) return "ウエイブフォーマットを読み込めません";
    out->formatTag = Le16(bytes + fmtBody);
    out->channels = Le16(bytes + fmtBody + 2);
    out->samplesPerSec = Le32(bytes + fmtBody + 4);
    out->avgBytesPerSec = Le32(bytes + fmtBody + 8);
    out->blockAlign = Le16(bytes + fmtBody + 12);
    out->bitsPerSample = Le16(bytes + fmtBody + 14);
    if (out->formatTag != 1) return "不正なウエイブフォーマットです";
    if (fmtSize > riffEnd - fmtBody) return "ウエイブファイルにアクセスできません";

    // The data chunk is sought only behind the format chunk. The padding byte can put afterFmt one
    // past riffEnd, hence the comparison before the search.
    const size_t afterFmt = fmtBody + fmtSize + (fmtSize & 1);
    const long data = afterFmt <= riffEnd ? FindChunk(bytes, afterFmt, riffEnd, "data") : -1;
    if (data < 0) return "ウエイブファイルにデータがありません";
    const size_t dataSize = Le32(bytes + data + 4);
    if (dataSize > riffEnd - size_t(data) - 8) return "ウエイブデータ読み込みに失敗しました";
    // Points into the caller's bytes, so it is valid only as long as they are.
    out->data = bytes + data + 8;
    out->dataSize = u32(dataSize);
    return nullptr;
}

bool LoadSoundFromMemory(SysSoundBuffer** slot, const u8* bytes, size_t size) {
    // The old sound is released before the new bytes are checked, so any failure leaves the slot
    // empty.
    SysReleaseSoundBuffer(*slot);
    *slot = nullptr;
    WaveFile wave;
    if (const char* problem = ReadWaveFile(bytes, size, &wave)) return ShowErrorBox(problem);
    SysSoundFormat format;
    format.channels = wave.channels;
    // A rate too large for int is passed on as 0 instead of turning negative.
    format.samplesPerSecond = int(wave.samplesPerSec > 0x7FFFFFFFu ? 0 : wave.samplesPerSec);
    format.bitsPerSample = wave.bitsPerSample;
    SysSoundBuffer* buffer = SysCreateSoundBuffer(format, wave.data, wave.dataSize);
    if (!buffer) return ShowErrorBox("サウンドバッファの生成に失敗しました");
    *slot = buffer;
    return true;
}

bool LoadSound(SysSoundBuffer** slot, const char* path) {
    std::FILE* f = SysOpenFile(path, "rb");
    if (!f) {
        SysReleaseSoundBuffer(*slot);
        *slot = nullptr;
        ReportFileNotLoaded("sound", path, "can't be opened");
        SysShowMessageBox("ファイルオープンに失敗しました", "エラー");
        return false;
    }
    std::vector<u8> bytes;
    u8 chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    const bool ok = LoadSoundFromMemory(slot, bytes.data(), bytes.size());
    if (!ok) ReportFileNotLoaded("sound", path, "was not loaded (message above)");
    return ok;
}

void PlaySoundBuffer(SysSoundBuffer* buffer) {
    if (!buffer) return;
    // Stopping and rewinding first makes a sound that is still playing start over from its
    // beginning.
    SysStopSound(buffer);
    SysSetSoundPosition(buffer, 0);
    SysPlaySound(buffer);
}

void StopSoundBuffer(SysSoundBuffer* buffer) {
    if (!buffer) return;
    SysStopSound(buffer);
    SysSetSoundPosition(buffer, 0);
}

void StopAllSounds() {
    for (int id = 1; id <= 80; ++id) StopSoundBuffer(g_sounds[id]);
}

void PlayMidiFile(const char* relativePath) {
    // The quotes keep a folder name with spaces in one piece.
    const std::string command =
        std::string("open \"") + GetProgramFolder() + relativePath + "\" type sequencer alias midi";
    // The alias must be closed before it can be opened for another file.
    if (g_midiOpen) StopMidi();
    SysMciSendString(command.c_str(), nullptr, 0);
    SysMciSendString("seek midi to start", nullptr, 0);
    SysMciSendString("play midi notify", nullptr, 0);
    g_midiOpen = 1;
}

void StopMidi() {
    if (!g_midiOpen) return;
    SysMciSendString("stop midi", nullptr, 0);
    SysMciSendString("close midi", nullptr, 0);
    g_midiOpen = 0;
}

void PlayMusic(u32 id) {
    // A repeated request lets the current piece play on.
    if (id == g_currentMusic) return;
    g_currentMusic = id;
    if (id == 0 || id >= u32(MUSIC_COUNT)) {
        StopMidi();
        return;
    }
    PlayMidiFile(MUSIC_FILES[id]);
}

void OnMusicFinished() {
    if (!g_midiOpen) return;
    char mode[32];
    SysMciSendString("status midi mode", mode, sizeof mode);
    // MCI reports "stopped" at the end of a piece. In a mode such as "playing" the notice is
    // ignored, so a piece already under way is not rewound.
    if (std::strncmp(mode, "st", 2) == 0) {
        SysMciSendString("seek midi to start", nullptr, 0);
        SysMciSendString("play midi notify", nullptr, 0);
    }
}
