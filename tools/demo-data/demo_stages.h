// The placeholder stage files: every stage and area the game can reach.
#pragma once
#include <string>

// Writes StageData/ under the folder. False (with a message on stderr) when a file can't be written.
bool WriteDemoStages(const std::string& folder);
