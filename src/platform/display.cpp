#include "platform/display.h"

#include <string>

#include "platform/app_shell.h"
#include "sys/bitmap.h"
#include "sys/window.h"

SysSurface* g_backBuffer = nullptr;
PictureSlot g_pictures[PICTURE_SLOT_COUNT];

void EmptyPictureSlots() {
    for (PictureSlot& slot : g_pictures) {
        SysFreeSurface(slot.surface);
        slot = PictureSlot{};
    }
}

bool InitDirectDraw() {
    if (!SysCreateRenderer()) return ShowErrorBox("プライマリィサーフェースが生成できません");
    g_backBuffer = SysBackBuffer();
    return g_backBuffer != nullptr;
}

void ReleaseDirectDraw() {
    if (!g_backBuffer) return;
    EmptyPictureSlots();
    SysDestroyRenderer();
    g_backBuffer = nullptr;
}

void ClearBackBuffer() {
    if (g_backBuffer) SysFillRect(g_backBuffer, SysRect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, 0);
}

bool LoadPicture(PictureSlot* slot, const char* path) {
    // A picture that can't be had leaves the slot as it was; the game goes on without it.
    std::string problem;
    SysSurface* surface = SysLoadBitmap(path, &problem);
    if (!surface) {
        ReportFileNotLoaded("picture", path, problem.c_str());
        return false;
    }
    if (surface->width > SCREEN_WIDTH) {
        // Pictures wider than the screen keep their left 640 columns; the rest are decoded into
        // the slot's surface as they are.
        SysSurface* cropped = SysCreateSurfaceForOverwrite(SCREEN_WIDTH, surface->height);
        if (cropped) SysBlit(cropped, 0, 0, surface, SysRect{0, 0, SCREEN_WIDTH, surface->height}, false);
        SysFreeSurface(surface);
        if (!cropped) {
            ReportFileNotLoaded("picture", path, "can't be read: out of memory");
            return false;
        }
        surface = cropped;
    }
    SysFreeSurface(slot->surface);
    slot->surface = surface;
    slot->path = path;
    SetPictureColorKey(slot, PICTURE_COLOR_KEY);
    slot->width = surface->width;
    slot->height = surface->height;
    slot->pitch = surface->pitch;
    return true;
}

void SetPictureColorKey(PictureSlot* slot, u32 colour) {
    slot->colorKey = colour;
    if (!slot->surface) return;
    const u32 value = MatchSurfaceColor(slot->surface, colour);
    slot->surface->hasColorKey = value != CLR_INVALID_VALUE;
    slot->surface->colorKey = u16(value);
}

u32 MatchSurfaceColor(SysSurface* surface, u32 colour) {
    if (!surface || !surface->pixels || surface->width < 1 || surface->height < 1) return CLR_INVALID_VALUE;
    // Write the colour into pixel (0, 0), read back the surface's own value for it, restore the pixel.
    uint16_t* first = surface->pixels;
    const uint16_t kept = *first;
    *first = SysRgb565(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    const u32 value = *first;
    *first = kept;
    return value;
}
