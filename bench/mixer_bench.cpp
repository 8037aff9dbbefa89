// The mixer's cost with every sound effect playing at once and the music running, as a share of
// the real time it renders (10 ms of audio per iteration).
//
// Data: the placeholder data set beside the game (the build's own folder), or GAME_DATA_DIR.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "sys/files.h"
#include "sys/headless.h"
#include "sys/headless_audio.h"
#include "sys/sound.h"
#include "sys/window.h"

// Worked out once: the benchmark runs its function several times, and each run points the
// program folder at the data.
static std::string DataFolder() {
    static const std::string folder = [] {
        if (const char* dir = std::getenv("GAME_DATA_DIR")) return std::string(dir) + "/";
        return SysProgramFolder() + "../";
    }();
    return folder;
}

static void BM_MixAllSoundsAndMusic(benchmark::State& state) {
    const std::string folder = DataFolder();
    if (!std::filesystem::exists(folder + "Sound") || !std::filesystem::exists(folder + "Music")) {
        state.SkipWithError(("no data in " + folder + " (build the game, or set GAME_DATA_DIR)").c_str());
        return;
    }
    SysSetProgramFolder(folder);
    InitDirectSound();
    for (int id = 1; id < SOUND_FILE_COUNT; ++id) LoadSound(&g_sounds[id], DataPath(SOUND_FILES[id]).c_str());
    PlayMusic(MUSIC_MAIN_THEME);

    const int frames = SysMixerRate() / 100; // 10 ms
    std::vector<int16_t> out(size_t(frames) * 2);
    int voices = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Keep all 80 sounding: restart those that have run out, loop the music at its end.
        voices = 0;
        for (int id = 1; id <= 80; ++id) {
            if (!SysSoundPlaying(g_sounds[id])) PlaySoundBuffer(g_sounds[id]);
            voices += SysSoundPlaying(g_sounds[id]);
        }
        SysHeadlessRenderAudio(out.data(), frames);
        SysMessage message;
        while (SysPeekMessage(&message))
            if (message.type == SYS_MSG_MUSIC_DONE) OnMusicFinished();
        benchmark::DoNotOptimize(out.data());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["voices"] = voices;
    // Time spent per time of audio rendered, in per cent: the mixer must stay under 10.
    state.counters["percent_of_real_time"] = 100.0 * seconds / (0.01 * double(state.iterations()));
    PlayMusic(MUSIC_NONE);
    ReleaseDirectSound();
}
BENCHMARK(BM_MixAllSoundsAndMusic)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
