/*
 * Lets the hero use the markers of an area and draws them. A marker's slot in g_markers decides
 * both what it does and how it looks, so CheckMarkers and DrawMarkers test the same index ranges
 * in ascending order. Taking a door only sets g_doorNumber here.
 */
#include "flow/markers.h"

#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "view/pause_control.h"
#include "view/sign_window.h"
#include "world/screen_shake.h"
#include "world/tile_layer.h"

u32 g_doorNumber = 0;
Marker g_markers[MARKER_COUNT];

static void ClearStageAtGoal() {
    MarkStageCleared();
    PlayMusic(MUSIC_NONE);
    PlaySoundBuffer(g_sounds[SND_STAGECLEAR]);
}

static void OpenKeyDoor() {
    // With fewer than six keys nothing changes, and the keys are kept.
    if (g_keyCount < 6) return;
    for (u8& taken : g_keyTaken) taken = 0;
    g_keyCount = 0;
    g_keyCollected = 0;
    g_keyDoorOpened = 1;
    g_keyDoorTicks = 0;
    StartScreenShake(2, 30);
    PlaySoundBuffer(g_sounds[SND_DOOR03_CLOSE]);
    g_doorNumber = 16;
}

void CheckMarkers() {
    // Cleared before the early return, so a call without a valid press leaves no marker selected.
    g_signIndex = -1;
    if (!g_buttonPressed[BUTTON_UP] || !g_playerOnGround || !g_gravityNormal || g_playerActing ||
        g_stageFrozen || g_paused)
        return;
    // The top of the hero's lowest tile row.
    const f64 feetRow = g_playerY + g_playerHeight - 32;
    // Every marker in reach acts; with overlapping markers the last one wins g_signIndex.
    for (i32 i = 0; i < MARKER_COUNT; ++i) {
        const Marker& m = g_markers[i];
        if (!m.present) continue;
        // The hero's centre must lie within the marker's 64 pixels less 8 on each side: for x =
        // 320, from 328 to 376 inclusive.
        if (g_playerCenterX < m.x + 8 || g_playerCenterX > m.x + 56) continue;
        if (feetRow < m.y - 32 || feetRow > m.y + 32) continue;
        g_signIndex = i;
        // Each test relies on the ones before it. Slots 16 to 30 give doors 1 to 15, and slot 31
        // is left for the key door.
        if (i <= MARKER_SIGN_LAST)
            OpenSignWindow(i);
        else if (i == MARKER_GOAL)
            ClearStageAtGoal();
        else if (i <= MARKER_DOOR_LAST)
            g_doorNumber = u32(i - 15);
        else
            OpenKeyDoor();
    }
}

static void DrawGoalGate(i32 x, i32 y) {
    PictureSlot* charset = &g_pictures[PIC_CHARSET_1];
    DrawSpriteWorld(x - 8, y - 48, charset, 216, 416, 296, 496);
    // The lights change every 8 ticks and run along the posts.
    const i32 q = (i32(g_clockTicks) % 32) / 8;
    // At tick 20, q is 2, which picks the source rows 368 to 392.
    DrawSpriteWorld(x, y - 48, charset, 224, 320 + 24 * q, 288, 344 + 24 * q);
    for (i32 post = 0; post < 2; ++post) {
        const i32 lightX = post == 0 ? x - 1 : x + 57;
        for (i32 k = 0; k < 6; ++k) {
            // Adding k shifts each light one picture from its neighbour: with q = 3, lights 0, 1
            // and 2 use cells 24, 0 and 8.
            const i32 cell = 8 * ((k + q) % 4);
            DrawSpriteWorld(lightX, y - 24 + 8 * k, charset, 224 + cell, 496, 232 + cell, 512);
        }
    }
}

void DrawMarkers() {
    const f64 tw = g_tileWidth;
    const f64 th = g_tileHeight;
    PictureSlot* sprites = &g_pictures[PIC_SPRITES_1];
    for (i32 i = 0; i < MARKER_COUNT; ++i) {
        const Marker& m = g_markers[i];
        if (!m.present) continue;
        // The left margin is two tiles wider because x is the left edge of a picture two 32-pixel
        // tiles wide, which can still show when x is outside the view.
        if (!(g_cameraX - 12 * tw < m.x && m.x < g_cameraX + 10 * tw && g_cameraY - 9 * th < m.y &&
              m.y < g_cameraY + 9 * th))
            continue;
        // Door slot 30 has its own picture, hence the strict test before it. The key door takes
        // the ordinary door picture once opened.
        if (i <= MARKER_SIGN_LAST)
            DrawSpriteWorld(m.x, m.y - 32, sprites, 0, 384, 64, 448);
        else if (i == MARKER_GOAL)
            DrawGoalGate(m.x, m.y);
        else if (i < MARKER_DOOR_LAST)
            DrawSpriteWorld(m.x, m.y - 32, sprites, 320, 384, 384, 448);
        else if (i == MARKER_DOOR_LAST)
            DrawSpriteWorld(m.x, m.y - 32, sprites, 256, 384, 320, 448);
        else if (g_keyDoorOpened)
            DrawSpriteWorld(m.x, m.y - 32, sprites, 320, 384, 384, 448);
        else
            DrawSpriteWorld(m.x, m.y - 32, sprites, 192, 384, 256, 448);
    }
}
