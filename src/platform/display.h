// The display: the back buffer and the 100 picture slots.
#pragma once
#include <string>
#include "platform/types.h"
#include "sys/surface.h"

struct PictureSlot {
    SysSurface* surface = nullptr; // none = empty slot
    std::string path;
    i32 width = 0;
    i32 height = 0;
    i32 pitch = 0;
    u32 colorKey = 0; // a COLORREF: 0x00BBGGRR
};

constexpr int PICTURE_SLOT_COUNT = 100;
constexpr u32 MakeColorRef(int r, int g, int b) {
    return u32(r & 0xFF) | u32(g & 0xFF) << 8 | u32(b & 0xFF) << 16;
}
constexpr u32 PICTURE_COLOR_KEY = MakeColorRef(0, 0, 143);
constexpr u32 CLR_INVALID_VALUE = 0xFFFFFFFFu;
constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

extern SysSurface* g_backBuffer;
extern PictureSlot g_pictures[PICTURE_SLOT_COUNT];

bool InitDirectDraw();
void ReleaseDirectDraw();
void ClearBackBuffer();
bool LoadPicture(PictureSlot* slot, const char* path);
void SetPictureColorKey(PictureSlot* slot, u32 colour);
u32 MatchSurfaceColor(SysSurface* surface, u32 colour);
// Empties every slot (the window's creation).
void EmptyPictureSlots();
