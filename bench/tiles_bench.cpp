// The tile world's costs: one box sweep, and both tile layers of a full screen next to one bare
// full-screen copy measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "hero/player_move.h"
#include "platform/asset_manifest.h"
#include "ratio_reporter.h"
#include "platform/display.h"
#include "sys/window.h"
#include "world/box_move.h"
#include "world/tile_draw.h"
#include "world/tile_layer.h"

namespace {

SysSurface* g_screenPicture = nullptr; // a 640 x 480 picture for the bare copy

void FillPicture(SysSurface* s) {
    for (int y = 0; y < s->height; ++y) {
        uint16_t* row = SysSurfaceRow(s, y);
        for (int x = 0; x < s->width; ++x) row[x] = uint16_t(x * 31 + y * 7);
    }
    s->hasColorKey = true;
    s->colorKey = SysRgb565(0, 0, 143);
}

// A 40 x 30 area whose every cell holds a picture in both layers, the camera in its middle.
bool SetUpWorld() {
    if (!SysCreateWindow("tiles bench") || !InitDirectDraw()) return false;
    for (int id : {PIC_CHIPSET_1, PIC_CHIPSET_2, PIC_CHARSET_1, PIC_SPRITES_1}) {
        g_pictures[id].surface = SysCreateSurface(512, 512);
        FillPicture(g_pictures[id].surface);
    }
    g_screenPicture = SysCreateSurface(SCREEN_WIDTH, SCREEN_HEIGHT);
    FillPicture(g_screenPicture);
    g_tileWidth = g_tileHeight = 32;
    g_mapWidth = 40;
    g_mapHeight = 30;
    for (int c = 0; c < 40; ++c) {
        for (int r = 0; r < 30; ++r) {
            g_tileLayer[c * LAYER_ROWS + r] = u8(1 + (c + r) % 60);
            g_frontLayer[c * LAYER_ROWS + r] = u8(1 + (c * 3 + r) % 60);
        }
    }
    g_cameraX = 20 * 32 + 5;
    g_cameraY = 15 * 32 + 20;
    return true;
}

void BM_FullScreenCopy(benchmark::State& state) {
    for (auto _ : state) {
        SysBlit(g_backBuffer, 0, 0, g_screenPicture, SysRect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreenCopy);

void BM_DrawTileLayer(benchmark::State& state) {
    for (auto _ : state) {
        DrawTileLayer();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTileLayer);

void BM_DrawFrontLayer(benchmark::State& state) {
    for (auto _ : state) {
        DrawFrontLayer();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawFrontLayer);

void BM_DrawBothLayers(benchmark::State& state) {
    for (auto _ : state) {
        DrawTileLayer();
        DrawFrontLayer();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBothLayers);

// A 32 x 32 box moving 8 px right through open cells (9 steps, none blocked).
void BM_MoveBoxThroughTiles(benchmark::State& state) {
    for (auto _ : state) {
        MoveBoxThroughTiles(100.5, 200.25, 32, 32, 108.5, 200.25);
        benchmark::DoNotOptimize(g_moveResultX);
    }
}
BENCHMARK(BM_MoveBoxThroughTiles);

// The same move falling 8 px onto a floor: blocked, then the sliding pass.
void BM_MoveBoxOntoFloor(benchmark::State& state) {
    const u8 saved = g_tileLayer[3 * LAYER_ROWS + 8];
    for (int c = 2; c <= 5; ++c) g_tileLayer[c * LAYER_ROWS + 8] = 100; // top edge at y = 256
    for (auto _ : state) {
        MoveBoxThroughTiles(100.5, 220.25, 32, 32, 100.5, 228.25);
        benchmark::DoNotOptimize(g_moveResultY);
    }
    for (int c = 2; c <= 5; ++c) g_tileLayer[c * LAYER_ROWS + 8] = saved;
}
BENCHMARK(BM_MoveBoxOntoFloor);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!SetUpWorld()) {
        std::fprintf(stderr, "no back buffer\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("both layers of a full screen", "BM_DrawBothLayers", "BM_FullScreenCopy", 3);
    benchmark::Shutdown();
    return 0;
}
