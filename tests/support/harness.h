// Boots the whole game on the headless backend and drives it pass by pass.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "sys/surface.h"

namespace harness {

// A fresh folder under the build tree for one test's files.
std::string TempFolder(const std::string& name);
// The folder of the placeholder data set, written once by the data tool.
std::string DemoDataFolder();
// A fresh program folder that sees the placeholder data through links and keeps a save folder of
// its own, so that tests running side by side never share a save file.
std::string DemoFolderWithOwnSave(const std::string& name);

// Points the program folder at dataFolder and starts the shell (window, display, sound).
bool Boot(const std::string& dataFolder, uint32_t startTicks = 1000);
// Runs loop iterations until `count` passes have run (or the loop ends), advancing the clock by
// stepMs before each pass. Returns the number of passes that ran.
int StepPasses(int count, uint32_t stepMs = 16);
// Whether the message loop has ended.
bool LoopEnded();

// The one switch by which a test keeps the hero from harm, for tests about where a player can go
// rather than what hurts him. While it is on, StepPasses makes the hero invulnerable before every
// loop iteration, as if he had just been hit: creatures, shots, spikes and hazards still act, move
// and push as ever, but nothing that hurts him through the damage takes his life or his body, nor
// knocks him back. Falling out of the view and being crushed by the scrolling view still end his
// life, as for any player. Off by default; a test turns it on for as long as it needs it.
void KeepHeroFromHarm(bool on);

// Queue key messages; they are handled before the next pass.
void PressKey(int virtualKey);
void ReleaseKey(int virtualKey);
// Press, run one pass, release.
void TapKey(int virtualKey, uint32_t stepMs = 16);

// The back buffer's pixel at (x, y) as RGB565.
uint16_t Pixel(int x, int y);
// An FNV-1a hash of a surface's pixels (the back buffer by default), row by row: pins what a
// drawing leaves on the screen down to the last pixel.
uint64_t Checksum(const SysSurface* surface = nullptr);
// Writes a surface (the back buffer by default) as a PNG file for a person to look at.
bool SavePng(const std::string& path, const SysSurface* surface = nullptr);

// A 64-bit FNV-1a hash of the bytes, going on from `hash`: pins output that must not change.
uint64_t Checksum(const void* bytes, size_t size, uint64_t hash = 0xCBF29CE484222325ull);

} // namespace harness
