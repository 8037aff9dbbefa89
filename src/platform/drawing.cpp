/*
 * Draws pictures, lines and text into the back buffer, and draws nothing while there is none. The
 * world, parallax and shaken sprite variants only convert their position and end in DrawSprite,
 * which clips to the screen before the blit. World lines are converted the same way and end in
 * DrawLine.
 */
#include "platform/drawing.h"

#include "hero/player_move.h"
#include "sys/text.h"
#include "world/screen_shake.h"

void DrawSprite(i32 x, i32 y, PictureSlot* slot, i32 left, i32 top, i32 right, i32 bottom) {
    // At x 630, a piece 32 wide passes the edge by 22, so right shrinks and 10 columns remain.
    if (x + (right - left) > SCREEN_WIDTH) right -= x + (right - left) - SCREEN_WIDTH;
    if (y + (bottom - top) > SCREEN_HEIGHT) bottom -= y + (bottom - top) - SCREEN_HEIGHT;
    if (x < 0) {
        left += -x;
        x = 0;
    }
    if (y < 0) {
        top += -y;
        y = 0;
    }
    // A piece wholly off the screen has been clipped past its opposite edge.
    if (right < left || bottom < top) return;
    if (!slot || !slot->surface || !g_backBuffer) return;
    // The blit refuses an empty rectangle or one not wholly inside the picture.
    SysBlit(g_backBuffer, x, y, slot->surface, SysRect{left, top, right, bottom}, true);
}

static i32 ScreenX(i32 x) {
    // A point at the camera's own x lands on screen column 319.
    return x - (i32(g_cameraX) - 319);
}
static i32 ScreenY(i32 y) {
    return y - (i32(g_cameraY) - 239) + g_shakeOffsetY;
}

void DrawSpriteWorld(i32 x, i32 y, PictureSlot* slot, i32 left, i32 top, i32 right, i32 bottom) {
    DrawSprite(ScreenX(x), ScreenY(y), slot, left, top, right, bottom);
}

void DrawSpriteParallax(i32 x, i32 y, PictureSlot* slot, i32 left, i32 top, i32 right, i32 bottom) {
    // The camera offset is halved, so 100 pixels of camera travel move the picture 50; the shake
    // applies in full.
    DrawSprite(x - (i32(g_cameraX) - 319) / 2, y - (i32(g_cameraY) - 239) / 2 + g_shakeOffsetY, slot, left,
               top, right, bottom);
}

void DrawSpriteShaken(i32 x, i32 y, PictureSlot* slot, i32 left, i32 top, i32 right, i32 bottom) {
    DrawSprite(x, y + g_shakeOffsetY, slot, left, top, right, bottom);
}

void DrawLine(i32 x0, i32 y0, i32 x1, i32 y1, i32 width, i32 r, i32 g, i32 b) {
    if (!g_backBuffer) return;
    SysDrawLine(g_backBuffer, x0, y0, x1, y1, width, SysRgb565(r & 0xFF, g & 0xFF, b & 0xFF));
}

void DrawLineWorld(i32 x0, i32 y0, i32 x1, i32 y1, i32 width, i32 r, i32 g, i32 b) {
    DrawLine(ScreenX(x0), ScreenY(y0), ScreenX(x1), ScreenY(y1), width, r, g, b);
}

void DrawString(const char* text, i32 height, i32 x, i32 y, i32 r, i32 g, i32 b) {
    if (!g_backBuffer || !text) return;
    SysDrawText(g_backBuffer, text, height, x, y, r & 0xFF, g & 0xFF, b & 0xFF);
}
