// Feeds arbitrary bytes to the stage file reader as the contents of a stage file.
#include <cstddef>
#include <cstdint>

#include "flow/stage_file.h"
#include "hero/player_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The hero stands in the area's top-left corner, so the reader creates what lies around it.
    g_playerX = 64;
    g_playerY = 64;
    g_playerWidth = 28;
    g_playerHeight = 45;
    ReadStageText(reinterpret_cast<const char*>(data), size);
    return 0;
}
