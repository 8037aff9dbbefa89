// Sound effects and MIDI music.
#pragma once
#include "platform/types.h"

struct SysSoundBuffer;

constexpr int SOUND_SLOT_COUNT = 100;
extern SysSoundBuffer* g_sounds[SOUND_SLOT_COUNT];
extern u8 g_midiOpen;
extern u32 g_currentMusic;

bool InitDirectSound();
void ReleaseDirectSound();
bool LoadSound(SysSoundBuffer** slot, const char* path);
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
