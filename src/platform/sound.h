// Sound effects and MIDI music.
#pragma once
#include <cstddef>

#include "platform/types.h"

struct SysSoundBuffer;

constexpr int SOUND_SLOT_COUNT = 100;
extern SysSoundBuffer* g_sounds[SOUND_SLOT_COUNT];
extern u8 g_midiOpen;
extern u32 g_currentMusic;

// The music files by MusicId, relative to the program folder; 0 is no piece.
constexpr int MUSIC_COUNT = 25;
inline constexpr const char* MUSIC_FILES[MUSIC_COUNT] = {
    nullptr,
    "Music\\maintheme.mid",
    "Music\\night.mid",
    "Music\\day1.mid",
    "Music\\day2.mid",
    "Music\\cave.mid",
    "Music\\laststage.mid",
    "Music\\star.mid",
    "Music\\castle.mid",
    "Music\\fantasy.mid",
    "Music\\snow.mid",
    "Music\\tower.mid",
    "Music\\special.mid",
    "Music\\map.mid",
    "Music\\boss1.mid",
    "Music\\victory.mid",
    "Music\\flame.mid",
    "Music\\boss2.mid",
    "Music\\intro1.mid",
    "Music\\silence.mid",
    "Music\\ending1.mid",
    "Music\\ending2.mid",
    "Music\\event.mid",
    "Music\\boss3.mid",
    "Music\\intro2.mid",
};

// What a WAV file holds: its PCM format and its sample bytes (pointing into the file's bytes).
struct WaveFile {
    u16 formatTag = 0;
    u16 channels = 0;
    u32 samplesPerSec = 0;
    u32 avgBytesPerSec = 0;
    u16 blockAlign = 0;
    u16 bitsPerSample = 0;
    const u8* data = nullptr;
    u32 dataSize = 0;
};

// Reads WAV file bytes chunk by chunk. Returns nullptr when they hold PCM data, else the message
// the game shows for what is wrong.
const char* ReadWaveFile(const u8* bytes, size_t size, WaveFile* out);

bool InitDirectSound();
void ReleaseDirectSound();
bool LoadSound(SysSoundBuffer** slot, const char* path);
// LoadSound from the bytes of a WAV file.
bool LoadSoundFromMemory(SysSoundBuffer** slot, const u8* bytes, size_t size);
void PlaySoundBuffer(SysSoundBuffer* buffer);
void StopSoundBuffer(SysSoundBuffer* buffer);
void StopAllSounds();
void PlayMidiFile(const char* relativePath);
void StopMidi();
void PlayMusic(u32 id);
// The window procedure's handling of the end of a piece: play it again from the start.
void OnMusicFinished();
// Empties every sound slot (the window's creation).
void EmptySoundSlots();
