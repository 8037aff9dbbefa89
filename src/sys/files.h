// The program folder and the game's file paths.
#pragma once
#include <cstdio>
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
