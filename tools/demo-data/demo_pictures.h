// The placeholder pictures of every picture slot.
#pragma once
#include <string>

#include "demo_files.h"

void WriteDemoPictures(const std::string& folder, WriteTally* tally);
