#include "hero/player_draw.h"

#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "flow/wipes.h"
#include "hero/player_frames.h"
#include "hero/player_state.h"
#include "platform/display.h"
#include "platform/drawing.h"

namespace {

struct Rect {
    i32 left, top, size;
};

// A square frame of the effect sheet centred on the hero's box.
void DrawCentred(const Rect& r) {
    const i32 x = i32(g_playerCenterX) - r.size / 2;
    const i32 y = i32(g_playerCenterY) - r.size / 2;
    DrawSpriteWorld(x, y, &g_pictures[PIC_EFFECT_2], r.left, r.top, r.left + r.size, r.top + r.size);
}

// The shrinking burst, twice per 16 ticks.
void DrawBurst(const Rect (&frames)[4]) {
    DrawCentred(frames[(i32(g_freezeTicks) % 8) / 2]);
}

constexpr Rect RELEASE_BURST[4] = {{96, 80, 64}, {48, 80, 48}, {16, 80, 32}, {0, 80, 16}};
constexpr Rect HEALING_BURST[4] = {{160, 0, 64}, {112, 0, 48}, {80, 0, 32}, {64, 0, 16}};

// A frame of the bare hero's sheet with one rectangle per facing.
void DrawGhostFrame(i32 leftX, i32 rightX, i32 top, i32 w, i32 h, i32 dx, i32 dy) {
    DrawHeroFrame(PIC_CHARSET_2, g_playerFacing == 0 ? leftX : rightX, top, w, h, dx, dy);
}

void DrawFlat() {
    DrawGhostFrame(0, 64, 480, 64, 32, -18, 27);
}
void DrawFallen() {
    DrawGhostFrame(64, 64, 336, 32, 48, -2, 0);
}

// The hero collapses in three frames, flickers and then lies still.
void DrawDeathPose() {
    const i32 t = i32(g_freezeTicks);
    if (g_wipeOutActive)
        DrawFallen();
    else if (t < 40)
        DrawGhostFrame(0, 32, 0, 32, 48, -2, 0);
    else if (t < 50)
        DrawGhostFrame(8, 72, 384, 48, 48, -10, 6);
    else if (t < 60)
        DrawGhostFrame(0, 64, 432, 64, 48, -18, 14);
    else if (t < 70)
        DrawFlat();
    else if (t < 120 && t % 4 < 2)
        DrawFlat();
    else
        DrawFallen();
}

// The ghost sinking into the new body above it, then the burst.
void DrawPossessionOverlay() {
    const f64 t = g_freezeTicks;
    if (t < 6)
        DrawGhostFrame(8, 72, 384, 48, 48, -10, -37);
    else if (t < 12)
        DrawGhostFrame(0, 64, 432, 64, 48, -18, -36);
    else if (t < 18)
        DrawGhostFrame(0, 64, 480, 64, 32, -18, -34);
    else if (t < 24)
        DrawGhostFrame(0, 64, 432, 64, 48, -18, -30);
    else if (t < 30)
        DrawGhostFrame(8, 72, 384, 48, 48, -10, -24);
    else
        DrawBurst(RELEASE_BURST);
}

} // namespace

void DrawHeroFrame(PictureId sheet, i32 left, i32 top, i32 w, i32 h, i32 dx, i32 dy) {
    DrawSpriteWorld(i32(g_playerX) + dx, i32(g_playerY) + dy, &g_pictures[sheet], left, top, left + w,
                    top + h);
}

void DrawPlayer() {
    const bool sequence =
        g_releasePause || g_possessPause || g_playerKilled || g_playerFell || g_deathDone || g_healing;
    if (g_invulnerable && g_blinkPhase && !sequence) return;
    if (g_releasePause) {
        DrawBurst(RELEASE_BURST);
        return;
    }
    if (g_playerKilled) {
        DrawDeathPose();
        return;
    }
    if (g_playerFell) return;
    // The sphere's warp hides it completely.
    if (g_playerForm == FORM_HOLOGRAM_SPHERE && g_attackActive) return;
    if (g_playerForm <= FORM_STAR_KID) DrawHeroBody();
    if (g_possessPause) DrawPossessionOverlay();
    if (g_healing) DrawBurst(HEALING_BURST);
}
