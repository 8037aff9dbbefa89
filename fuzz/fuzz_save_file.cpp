// Feeds arbitrary bytes to the save file reader as the contents of a save file, and checks that
// what it reads is in range and is written back the way it reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "flow/save_file.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSaveText(reinterpret_cast<const char*>(data), size);
    if (g_highestStage > 50 || g_score > 99999999 || g_soulCount > 99 || g_lives < 4 || g_lives > 99 ||
        g_stage < 1 || g_stage > 50 || g_stage > g_highestStage + 1 || g_playerForm > 24 || g_area != 1)
        std::abort();
    const std::string text = FormatSaveText();
    const std::string again = (ReadSaveText(text.data(), text.size()), FormatSaveText());
    if (again != text) std::abort();
    return 0;
}
