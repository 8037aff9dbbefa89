#include "view/atmosphere_overlay.h"

#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "world/tile_layer.h"

u32 g_overlayKind = 0;

namespace {

// Every particle's place is a function of the stage clock alone: the layer stands still with it.
i32 Step(i32 phase, i32 cycle) {
    return TruncatedPhase(g_clockTicks + phase, cycle);
}

struct Streak {
    i32 phase, y;
    u8 second; // sprite B
};
constexpr Streak STREAKS[8] = {{0, 120, 0}, {18, 250, 0}, {42, 310, 0}, {66, 180, 0},
                               {7, 370, 1}, {29, 50, 1},  {54, 430, 1}, {80, 300, 1}};

// Kinds 1 to 4: streaks blown across the screen in 35 of every 90 ticks.
void DrawWind(u32 kind) {
    const bool toLeft = kind <= 2;
    const i32 top = kind % 2 == 1 ? 448 : 464;
    const i32 left = toLeft ? 448 : 480;
    PictureSlot* pic = &g_pictures[PIC_SPRITES_1];
    for (const Streak& s : STREAKS) {
        const i32 p = Step(s.phase, 90);
        if (p >= 35) continue;
        const i32 x = toLeft ? 640 - 22 * p : 22 * p;
        const i32 sx = left + 16 * s.second;
        DrawSprite(x, s.y + i32(1.3 * p), pic, sx, top, sx + 16, top + 16);
    }
}

struct Flake {
    i32 x, phase, cycle;
    f64 speed;
    i32 framePhase;
    u8 small;
};
constexpr Flake FLAKES[11] = {
    {161, 16, 600, 1.3, 45, 0},   {13, 91, 600, 1.3, 34, 0},    {478, 240, 600, 1.3, 13, 0},
    {585, 315, 600, 1.3, 26, 0},  {67, 387, 600, 1.3, 5, 0},    {234, 463, 600, 1.3, 13, 0},
    {360, 544, 600, 1.3, 57, 0},  {433, 43, 300, 2.45, 5, 1},   {279, 120, 300, 2.45, 34, 1},
    {614, 193, 300, 2.45, 45, 1}, {104, 267, 300, 2.45, 26, 1},
};

// Kinds 5 and 6: snow falling straight down; kind 6 turns each flake through six frames.
void DrawSnow(bool animated) {
    PictureSlot* pic = &g_pictures[PIC_SPRITES_1];
    for (const Flake& f : FLAKES) {
        const i32 y = i32(f.speed * Step(f.phase, f.cycle)) - 16;
        const i32 left = f.small ? 456 : 488;
        const i32 top = animated ? 200 + 32 * (Step(f.framePhase, 60) / 10) : 424;
        DrawSprite(f.x, y, pic, left, top, left + 16, top + 16);
    }
}

// Kind 7: four screen-sized pictures forming one mask centred on the hero, stopping at the area's edges.
void DrawHeroMask() {
    f64 cx = (g_playerWidth / 2) + g_playerX;
    f64 cy = (g_playerHeight / 2) + g_playerY;
    const f64 right = f64(g_mapWidth) * f64(g_tileWidth);
    const f64 bottom = f64(g_mapHeight) * f64(g_tileHeight);
    if (cx < 0) cx = 0;
    if (cy < 0) cy = 0;
    if (cx > right) cx = right;
    if (cy > bottom) cy = bottom;
    const i32 x = i32(cx), y = i32(cy);
    DrawSpriteWorld(x - 640, y - 480, &g_pictures[PIC_OVERLAY_1], 0, 0, 640, 480);
    DrawSpriteWorld(x, y - 480, &g_pictures[PIC_OVERLAY_2], 0, 0, 640, 480);
    DrawSpriteWorld(x - 640, y, &g_pictures[PIC_OVERLAY_3], 0, 0, 640, 480);
    DrawSpriteWorld(x, y, &g_pictures[PIC_OVERLAY_4], 0, 0, 640, 480);
}

struct Drifter {
    i32 phase, y;
};
constexpr Drifter DRIFTERS[7] = {{43, 406},  {155, 185}, {267, 291}, {380, 74},
                                 {500, 231}, {612, 348}, {734, 129}};

// Kind 8: particles drifting to the left, 2.45 pixels a tick, once every 800 ticks.
void DrawDrift() {
    PictureSlot* pic = &g_pictures[PIC_SPRITES_1];
    for (const Drifter& d : DRIFTERS) {
        const i32 x = i32((799 - Step(d.phase, 800)) * 2.45) - 16;
        DrawSprite(x, d.y, pic, 456, 424, 472, 440);
    }
}

} // namespace

void DrawAtmosphereOverlay() {
    switch (g_overlayKind) {
    case 1:
    case 2:
    case 3:
    case 4: DrawWind(g_overlayKind); break;
    case 5: DrawSnow(false); break;
    case 6: DrawSnow(true); break;
    case 7: DrawHeroMask(); break;
    case 8: DrawDrift(); break;
    default: break;
    }
}
