// The real backend's window: an SDL window with a streaming RGB565 texture the back buffer is
// uploaded to when a present is due, scaled to the screen with letterboxing.
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <initializer_list>

#include "sys/keymap.h"
#include "sys/message_queue.h"
#include "sys/present_pacer.h"
#include "sys/surface.h"
#include "sys/video_driver.h"
#include "sys/window.h"

static SDL_Window* s_window = nullptr;
static SDL_Renderer* s_renderer = nullptr;
static SDL_Texture* s_texture = nullptr;
static bool s_videoStarted = false;
static SysPresentPacer s_pacer;

bool SysCreateWindow(const char* title) {
    if (!s_videoStarted) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "game: no window could be made: %s\n", SDL_GetError());
            return false;
        }
        // Where no display answers, SDL settles on a driver that draws into nothing; a game that
        // ran there would show nothing and never end.
        if (SysNoDisplayReached(SDL_GetHint(SDL_HINT_VIDEODRIVER), SDL_GetCurrentVideoDriver())) {
            std::fprintf(stderr, "%s\n",
                         SysNoDisplayMessage(SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY")).c_str());
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return false;
        }
        s_videoStarted = true;
    }
    s_window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
                                SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!s_window) {
        std::fprintf(stderr, "game: no window could be made: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

// Whether the renderer draws through OpenGL on a rasteriser that runs on the processor (Mesa's
// llvmpipe and its kin, as on a desktop without a graphics card).
static bool DrawsThroughSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (SDL_strstr(name, soft)) return true;
    return false;
}

bool SysCreateRenderer() {
    if (!s_window) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    s_renderer = SDL_CreateRenderer(s_window, -1, 0);
    if (s_renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && DrawsThroughSoftwareOpenGl(s_renderer)) {
        // Scaling one picture on the processor and handing it to the window directly costs a
        // fraction of what the rasteriser's threads spend on the same present.
        SDL_DestroyRenderer(s_renderer);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        s_renderer = SDL_CreateRenderer(s_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!s_renderer) s_renderer = SDL_CreateRenderer(s_window, -1, SDL_RENDERER_SOFTWARE);
    if (!s_renderer) {
        std::fprintf(stderr, "game: renderer: %s\n", SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(s_renderer, 640, 480);
    // Presents are paced by the refresh rate of the display the window is on.
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(s_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) mode.refresh_rate = 0;
    s_pacer = SysPresentPacer{};
    s_pacer.SetRate(SDL_GetPerformanceFrequency(), mode.refresh_rate);
    s_texture = SDL_CreateTexture(s_renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, 640, 480);
    g_sysBackBuffer = SysCreateSurface(640, 480);
    if (!s_texture || !g_sysBackBuffer) {
        std::fprintf(stderr, "game: back buffer: %s\n", SDL_GetError());
        SysDestroyRenderer();
        return false;
    }
    return true;
}

// Uploads the back buffer as it stands and presents it.
static void ShowBackBuffer() {
    SDL_UpdateTexture(s_texture, nullptr, g_sysBackBuffer->pixels, g_sysBackBuffer->pitch);
    SDL_RenderClear(s_renderer);
    SDL_RenderCopy(s_renderer, s_texture, nullptr, nullptr);
    SDL_RenderPresent(s_renderer);
}

static bool CanShow() {
    return s_renderer && s_texture && g_sysBackBuffer;
}

// Shows the last whole frame if the screen has not had it yet.
static void FlushPresent() {
    if (CanShow() && s_pacer.Flush(SDL_GetPerformanceCounter())) ShowBackBuffer();
}

void SysDestroyRenderer() {
    FlushPresent();
    if (s_texture) SDL_DestroyTexture(s_texture);
    if (s_renderer) SDL_DestroyRenderer(s_renderer);
    SysFreeSurface(g_sysBackBuffer);
    s_texture = nullptr;
    s_renderer = nullptr;
    g_sysBackBuffer = nullptr;
}

void SysDestroyWindow() {
    SysDestroyRenderer();
    if (s_window) SDL_DestroyWindow(s_window);
    s_window = nullptr;
}

bool SysWindowExists() {
    return s_window != nullptr;
}

void SysShowCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SysBeginFrame() {
    s_pacer.FrameBegun();
}

void SysPresent() {
    if (CanShow() && s_pacer.FrameDone(SDL_GetPerformanceCounter())) ShowBackBuffer();
}

void SysPumpEvents() {
    if (!s_videoStarted) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int vk = SysVirtualKeyFromSdl(event.key.keysym.sym);
            if (vk) SysPostMessage(event.type == SDL_KEYDOWN ? SYS_MSG_KEYDOWN : SYS_MSG_KEYUP, uint32_t(vk));
            break;
        }
        case SDL_QUIT: SysPostMessage(SYS_MSG_CLOSE); break;
        default: break;
        }
    }
}

uint32_t SysGetTicks() {
    return SDL_GetTicks();
}

void SysShowMessageBox(const char* text, const char* caption) {
    std::fprintf(stderr, "%s%s%s\n", caption, caption[0] ? ": " : "", text);
    FlushPresent();
    if (s_window || SDL_WasInit(SDL_INIT_VIDEO)) {
        if (!SysDriverShowsNothing(SDL_GetCurrentVideoDriver()))
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, s_window);
    }
}

#include <ctime>
uint32_t SysCalendarSeconds() {
    return uint32_t(std::time(nullptr));
}
