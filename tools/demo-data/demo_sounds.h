// The placeholder sound effects: a short blip of its own for every sound slot.
#pragma once
#include <string>

#include "demo_files.h"

void WriteDemoSounds(const std::string& folder, WriteTally* tally);
