// A drawing frame: clear the back buffer, 1,000 colour-keyed 32 x 32 sprites, the present copy;
// reported next to one bare full-screen copy so the ratio means the same on any machine.
#include <benchmark/benchmark.h>

#include "platform/display.h"
#include "platform/drawing.h"
#include "sys/surface.h"

namespace {

struct Screen {
    SysSurface* back = SysCreateSurface(640, 480);
    SysSurface* screen = SysCreateSurface(640, 480); // stands for the texture the pass uploads to
    PictureSlot sheet;
    PictureSlot opaqueSheet; // the same sheet with its corners a colour near the key: nothing keyed out
    Screen() {
        sheet.surface = SysCreateSurface(512, 512);
        opaqueSheet.surface = SysCreateSurface(512, 512);
        // A sheet with keyed-out corners, so that the key test does real work.
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                const bool corner = (x % 32) < 4 || (y % 32) < 4;
                SysSurfaceRow(sheet.surface, y)[x] = corner ? 0x0011 : uint16_t(x * 7 + y);
                SysSurfaceRow(opaqueSheet.surface, y)[x] = corner ? 0x0012 : uint16_t(x * 7 + y);
            }
        }
        SetPictureColorKey(&sheet, PICTURE_COLOR_KEY);
        SetPictureColorKey(&opaqueSheet, PICTURE_COLOR_KEY);
        g_backBuffer = back;
    }
};

Screen& TheScreen() {
    static Screen s;
    return s;
}

void BareFullScreenCopy(benchmark::State& state) {
    Screen& s = TheScreen();
    for (auto _ : state) {
        SysBlit(s.screen, 0, 0, s.back, SysRect{0, 0, 640, 480}, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BareFullScreenCopy);

void DrawFrame(Screen& s, PictureSlot* sheet) {
    ClearBackBuffer();
    for (int i = 0; i < 1000; ++i) {
        const int x = (i * 37) % 660 - 10; // some sprites are clipped at the edges
        const int y = (i * 53) % 500 - 10;
        const int cell = i % 256;
        DrawSprite(x, y, sheet, (cell % 16) * 32, (cell / 16) * 32, (cell % 16) * 32 + 32, (cell / 16) * 32 + 32);
    }
    SysBlit(s.screen, 0, 0, s.back, SysRect{0, 0, 640, 480}, false);
    benchmark::ClobberMemory();
}

void SpriteFrame1000(benchmark::State& state) {
    Screen& s = TheScreen();
    for (auto _ : state) DrawFrame(s, &s.sheet);
}
BENCHMARK(SpriteFrame1000);

// The same frame from a sheet without a pixel of the key, which the blit copies as plain rows where
// that is cheaper than keying them: what moving these bytes costs, the floor of the keyed frame.
void SpriteFrame1000Opaque(benchmark::State& state) {
    Screen& s = TheScreen();
    for (auto _ : state) DrawFrame(s, &s.opaqueSheet);
}
BENCHMARK(SpriteFrame1000Opaque);

} // namespace

BENCHMARK_MAIN();
