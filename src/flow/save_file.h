// The save file SaveData\save.vrk: the whole progress in one line, the score in decimal followed
// by a comma and 99 one-character values ('0' + value).
#pragma once
#include <cstddef>
#include <string>
#include "platform/types.h"

// Progress flags that live only in the save file and memory.
extern u8 g_fatherLetterShown; // the world map showed the father's letter
extern u8 g_allClearShown;     // the world map showed the notice that every stage is cleared
extern u8 g_gWorldOpened;      // the hidden eighth world is open
extern u8 g_gChipTaken[60];    // by stage number: that stage's G chip is taken
extern u8 g_formSeen[30];      // by FormId: the encyclopedia entry has been seen

// Reads the save file into the progress globals; a missing or short file gives the defaults.
void LoadSaveFile();
// Writes the progress globals to the save file, replacing it whole. A save that can't be written
// is reported and ends the game.
void WriteSaveFile();

// The readers and the writer behind them, for a given path or text in memory.
void ReadSaveFile(const char* path);
void ReadSaveText(const char* text, size_t size);
// The save file's text for the current progress.
std::string FormatSaveText();
// Writes text to path through a temporary file in the same folder, so the old file stays whole
// until the new one is complete. False (after the report and QuitGame) on failure.
bool WriteSaveFileAt(const char* path, const std::string& text);
