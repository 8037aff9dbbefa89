// The placeholder music: a short tune of its own for every piece.
#pragma once
#include <string>

#include "demo_files.h"

void WriteDemoMusic(const std::string& folder, WriteTally* tally);
// The standard MIDI file of piece id (1..24).
Bytes DemoTune(int id);
