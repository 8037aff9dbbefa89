#include "platform/sound.h"

SysSoundBuffer* g_sounds[SOUND_SLOT_COUNT];
u8 g_midiOpen = 0;
u32 g_currentMusic = 0;

bool InitDirectSound() { return true; }
void ReleaseDirectSound() {}
bool LoadSound(SysSoundBuffer**, const char*) { return false; }
void PlaySoundBuffer(SysSoundBuffer*) {}
void StopSoundBuffer(SysSoundBuffer*) {}
void StopAllSounds() {}
void PlayMidiFile(const char*) {}
void StopMidi() {}
void PlayMusic(u32 id) { g_currentMusic = id; }
void OnMusicFinished() {}
void EmptySoundSlots() {
    for (auto& s : g_sounds) s = nullptr;
}
