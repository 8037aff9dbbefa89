// The program folder and the game's file paths.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// The folder of the running program, with a trailing '/'.
std::string SysProgramFolder();
// Tests point the program folder elsewhere; an empty string restores the real one.
void SysSetProgramFolder(const std::string& folder);

// A game path (backslashes, any letter case) as a path on this system: backslashes become '/',
// and when the exact path is missing each component is matched case-insensitively. Returns the
// path as given (with '/') when nothing matches.
std::string SysResolvePath(const std::string& gamePath);
std::FILE* SysOpenFile(const std::string& gamePath, const char* mode);

// A whole file's bytes.
struct SysFileBytes {
    std::unique_ptr<uint8_t[]> data;
    size_t size = 0;
};
// Reads the rest of the open file into *out, sized once from the file's length. Gives nullptr,
// or why it failed ("file too large" when it holds more than `limit` bytes, "read error").
const char* SysReadWholeFile(std::FILE* f, SysFileBytes* out, size_t limit = SIZE_MAX);
