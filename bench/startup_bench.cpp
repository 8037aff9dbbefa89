// Start-up's loading of every picture and sound of the placeholder data, and the resident memory
// of the program once everything is loaded.
//
// Data: the placeholder data set beside the game (the build's own folder), or GAME_DATA_DIR.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "sys/files.h"
#include "sys/headless.h"

// Worked out once: the benchmark runs its function several times, and each run points the
// program folder at the data.
static std::string DataFolder() {
    static const std::string folder = [] {
        if (const char* dir = std::getenv("GAME_DATA_DIR")) return std::string(dir) + "/";
        return SysProgramFolder() + "../";
    }();
    return folder;
}

// VmRSS of this process in megabytes.
static double ResidentMegabytes() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atof(line + 6);
    std::fclose(f);
    return kb / 1024.0;
}

static void BM_LoadAllAssets(benchmark::State& state) {
    const std::string folder = DataFolder();
    if (!std::filesystem::exists(folder + "System")) {
        state.SkipWithError(("no data in " + folder + " (build the game, or set GAME_DATA_DIR)").c_str());
        return;
    }
    SysSetProgramFolder(folder);
    static const bool started = StartShell();
    if (!started) {
        state.SkipWithError("the shell did not start");
        return;
    }
    for (auto _ : state) LoadAllAssets();
    int pictures = 0, sounds = 0;
    for (const PictureSlot& slot : g_pictures) pictures += slot.surface != nullptr;
    for (SysSoundBuffer* slot : g_sounds) sounds += slot != nullptr;
    state.counters["pictures"] = pictures;
    state.counters["sounds"] = sounds;
    state.counters["messages"] = SysHeadlessMessageBoxCount();
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_LoadAllAssets)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
