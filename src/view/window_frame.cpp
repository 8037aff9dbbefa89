/*
 * Tiles a cell rectangle with nine 32-pixel pieces of one picture, bounds included.
 */
#include "view/window_frame.h"

#include "platform/asset_manifest.h"
#include "platform/drawing.h"

void DrawWindowFrame(i32 slide, i32 c0, i32 c1, i32 r0, i32 r1) {
    PictureSlot* system = &g_pictures[PIC_SYSTEM];
    for (i32 r = r0; r <= r1; ++r) {
        // When r0 equals r1 the row counts as the top.
        const i32 top = r == r0 ? 0 : r == r1 ? 64 : 32;
        for (i32 c = c0; c <= c1; ++c) {
            const i32 left = c == c0 ? 0 : c == c1 ? 64 : 32;
            DrawSprite(32 * c + slide, 32 * r, system, left, top, left + 32, top + 32);
        }
    }
}
