#include "demo_stages.h"

bool WriteDemoStages(const std::string&) { return true; }
