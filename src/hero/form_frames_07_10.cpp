// Frames of the Torch Flower, the Octo Jelly, the Air Force Kid and the Yankee Monkey.
#include "flow/stage_flow.h"
#include "hero/form_frames.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"

namespace {
constexpr i32 C8 = PIC_CHARSET_8, C10 = PIC_CHARSET_10, C11 = PIC_CHARSET_11, C13 = PIC_CHARSET_13;
} // namespace

// Form 7 has no facing. Rows: hurt or spraying on the ground, in the air; the slow-fall cycle's three
// frames; falling, top, rising; standing; the four walk quarters.
const HeroFrame TORCH_FLOWER_FRAMES[] = {
    {C13, 320, 312, 64, 40, -8, -17}, {C13, 320, 352, 64, 48, -8, -17}, {C13, 320, 112, 64, 40, -8, -9},
    {C13, 320, 232, 64, 40, -8, -9},  {C13, 320, 272, 64, 40, -8, -9},  {C13, 320, 192, 64, 40, -8, -9},
    {C13, 320, 152, 64, 40, -8, -9},  {C13, 320, 112, 64, 40, -8, -9},  {C13, 320, 40, 64, 32, -8, -9},
    {C13, 320, 0, 64, 32, -8, -9},    {C13, 320, 40, 64, 32, -8, -9},   {C13, 320, 80, 64, 32, -8, -9},
    {C13, 320, 40, 64, 32, -8, -9},
};

// Form 8 on a wall: climbing up, then climbing down; each shooting, holding still, four climb
// quarters.
const i32 OCTO_JELLY_CLING_ROWS[] = {144, 48, 0, 48, 96, 48, 336, 240, 192, 240, 288, 240};
// Form 8 off the wall: hurt, shooting, falling, top, rising, standing, four walk quarters.
const i32 OCTO_JELLY_ROWS[] = {192, 240, 48, 96, 144, 48, 0, 48, 96, 48};

// Form 9: dash (phase 1, 0), coast (phase 1, 0), jet falling, level, rising; falling, top, rising;
// standing; four walk quarters.
const HeroFramePair AIR_FORCE_KID_FRAMES[] = {
    {{C8, 128, 320, 128, 64, -56, -32}, {C8, 128, 384, 128, 64, -56, -32}},
    {{C8, 128, 192, 128, 64, -56, -32}, {C8, 128, 256, 128, 64, -56, -32}},
    {{C8, 128, 128, 64, 64, -24, -32}, {C8, 192, 128, 64, 64, -24, -32}},
    {{C8, 0, 320, 64, 64, -24, -32}, {C8, 64, 320, 64, 64, -24, -32}},
    {{C8, 128, 128, 64, 64, -24, -32}, {C8, 192, 128, 64, 64, -24, -32}},
    {{C8, 128, 64, 64, 64, -24, -32}, {C8, 192, 64, 64, 64, -24, -32}},
    {{C8, 128, 0, 64, 64, -24, -32}, {C8, 192, 0, 64, 64, -24, -32}},
    {{C8, 0, 320, 64, 64, -24, -32}, {C8, 64, 320, 64, 64, -24, -32}},
    {{C8, 0, 256, 64, 64, -24, -32}, {C8, 64, 256, 64, 64, -24, -32}},
    {{C8, 0, 192, 64, 64, -24, -32}, {C8, 64, 192, 64, 64, -24, -32}},
    {{C8, 0, 0, 64, 64, -24, -32}, {C8, 64, 0, 64, 64, -24, -32}},
    {{C8, 0, 64, 64, 64, -24, -32}, {C8, 64, 64, 64, 64, -24, -32}},
    {{C8, 0, 0, 64, 64, -24, -32}, {C8, 64, 0, 64, 64, -24, -32}},
    {{C8, 0, 128, 64, 64, -24, -32}, {C8, 64, 128, 64, 64, -24, -32}},
    {{C8, 0, 0, 64, 64, -24, -32}, {C8, 64, 0, 64, 64, -24, -32}},
};

// Form 10's spinning leap by band of vertical speed: l is the leap to the left (sub-state 1), r the
// leap to the right (sub-state 2), both in their frame-phase-1 column; phase 0 adds 128.
const HeroFramePair YANKEE_MONKEY_LEAP_FRAMES[] = {
    {{C11, 0, 0, 64, 64, -10, -12}, {C11, 64, 0, 64, 64, -30, -12}},
    {{C11, 0, 64, 64, 64, -6, -15}, {C11, 64, 64, 64, 64, -34, -15}},
    {{C11, 0, 128, 64, 64, -4, -18}, {C11, 64, 128, 64, 64, -36, -18}},
    {{C11, 0, 192, 64, 64, -2, -20}, {C11, 64, 192, 64, 64, -38, -20}},
    {{C11, 0, 256, 64, 64, -5, -18}, {C11, 64, 256, 64, 64, -35, -18}},
    {{C11, 0, 320, 64, 64, -8, -20}, {C11, 64, 320, 64, 64, -32, -20}},
    {{C11, 0, 384, 64, 64, -12, -22}, {C11, 64, 384, 64, 64, -28, -22}},
    {{C11, 0, 448, 64, 64, -19, -24}, {C11, 64, 448, 64, 64, -21, -24}},
};
constexpr f64 YANKEE_MONKEY_LEAP_BANDS[YANKEE_MONKEY_LEAP_BAND_COUNT - 1] = {-400, -200, -100, 100,
                                                                             200,  400,  600};

// Form 10 otherwise: wind-up in the air (two), on the ground (two), hop, rebound, hurt, falling,
// top, rising, standing, four walk quarters.
const HeroFramePair YANKEE_MONKEY_FRAMES[] = {
    {{C10, 288, 0, 64, 48, -12, -11}, {C10, 352, 0, 64, 48, -28, -11}},
    {{C10, 160, 384, 64, 48, -12, -11}, {C10, 224, 384, 64, 48, -28, -11}},
    {{C10, 160, 432, 64, 48, -12, -11}, {C10, 224, 432, 64, 48, -28, -11}},
    {{C10, 160, 336, 64, 48, -12, -11}, {C10, 224, 336, 64, 48, -28, -11}},
    {{C10, 160, 144, 64, 48, -12, -11}, {C10, 224, 144, 64, 48, -28, -11}},
    {{C10, 160, 288, 64, 48, -12, -11}, {C10, 224, 288, 64, 48, -28, -11}},
    {{C10, 160, 288, 64, 48, -12, -11}, {C10, 224, 288, 64, 48, -28, -11}},
    {{C10, 160, 240, 64, 48, -12, -11}, {C10, 224, 240, 64, 48, -28, -11}},
    {{C10, 160, 192, 64, 48, -12, -11}, {C10, 224, 192, 64, 48, -28, -11}},
    {{C10, 160, 144, 64, 48, -12, -11}, {C10, 224, 144, 64, 48, -28, -11}},
    {{C10, 160, 0, 64, 48, -12, -11}, {C10, 224, 0, 64, 48, -28, -11}},
    {{C10, 160, 48, 64, 48, -12, -11}, {C10, 224, 48, 64, 48, -28, -11}},
    {{C10, 160, 0, 64, 48, -12, -11}, {C10, 224, 0, 64, 48, -28, -11}},
    {{C10, 160, 96, 64, 48, -12, -11}, {C10, 224, 96, 64, 48, -28, -11}},
    {{C10, 160, 0, 64, 48, -12, -11}, {C10, 224, 0, 64, 48, -28, -11}},
};

namespace {

// The air band of the ordinary poses: 0 falling (above b), 1 top (above -b), 2 rising.
int AirBand(f64 b) {
    if (g_playerVY > b) return 0;
    if (g_playerVY > -b) return 1;
    return 2;
}

int TorchFlowerPose() {
    if (g_playerHurt == 1 || g_attackActive == 1) return g_playerOnGround == 1 ? 0 : 1;
    if (g_playerOnGround == 0) {
        if (g_buttonHeld[BUTTON_JUMP] == 1 && g_playerVY > -100 && g_playerActing == 0) {
            if (g_jumpHeld == 1) return 2;
            const i32 phase = i32(g_airAnimTicks) % 75;
            return phase < 25 ? 2 : phase < 50 ? 3 : 4;
        }
        return 5 + AirBand(100);
    }
    if (g_walkAnimTicks == 0) return 8;
    return 9 + WalkQuarter(g_walkAnimTicks, 100);
}

int OctoJellyPose() {
    if (g_playerHurt == 1) return 0;
    if (g_attackActive == 1) return 1;
    if (g_playerOnGround == 0) return 2 + AirBand(130);
    if (g_walkAnimTicks == 0) return 5;
    return 6 + WalkQuarter(g_walkAnimTicks, 100);
}

int OctoJellyClingRow() {
    const int base = g_climbUp == 1 ? 0 : 6;
    if (g_attackActive == 1) return OCTO_JELLY_CLING_ROWS[base];
    if (g_walkAnimTicks == 0) return OCTO_JELLY_CLING_ROWS[base + 1];
    return OCTO_JELLY_CLING_ROWS[base + 2 + WalkQuarter(g_walkAnimTicks, 100)];
}

// -1 draws no body.
int AirForceKidPose() {
    if (g_attackActive == 1) {
        if (g_formSubState == 0) return g_framePhase == 1 ? 0 : 1;
        if (g_formSubState == 1) return g_framePhase == 1 ? 2 : 3;
        return -1;
    }
    if (g_playerOnGround == 0) {
        if (g_glideActive == 1 && g_framePhase == 1) return 4 + AirBand(100);
        return 7 + AirBand(100);
    }
    if (g_walkAnimTicks == 0) return 10;
    return 11 + WalkQuarter(g_walkAnimTicks, 120);
}

int YankeeMonkeyPose() {
    if (g_attackActive == 1) {
        switch (g_formSubState) {
        case 0: {
            const int second = i32(g_actionTicks) % 4 < 2 ? 0 : 1;
            return (g_playerOnGround == 0 ? 0 : 2) + second;
        }
        case 3: return 4;
        case 4: return 5;
        default: return -1;
        }
    }
    if (g_playerHurt == 1) return 6;
    if (g_playerOnGround == 0) return 7 + AirBand(100);
    if (g_walkAnimTicks == 0) return 10;
    return 11 + WalkQuarter(g_walkAnimTicks, 80);
}

} // namespace

void DrawTorchFlowerBody() {
    DrawHeroFrame(TORCH_FLOWER_FRAMES[TorchFlowerPose()]);
}

void DrawOctoJellyBody() {
    if (g_wallCling != 0) {
        const i32 column = g_wallCling == 1 ? 96 : 128;
        DrawHeroFrame({PIC_CHARSET_10, column, OctoJellyClingRow(), 32, 48, -2, -10});
        return;
    }
    const i32 column = g_playerFacing == 1 ? 48 : 0;
    DrawHeroFrame({PIC_CHARSET_10, column, OCTO_JELLY_ROWS[OctoJellyPose()], 48, 48, -10, -18});
}

void DrawAirForceKidBody() {
    const int pose = AirForceKidPose();
    if (pose >= 0) DrawHeroFrame(FacingFrame(AIR_FORCE_KID_FRAMES[pose]));
}

void DrawYankeeMonkeyBody() {
    if (g_attackActive == 1 && (g_formSubState == 1 || g_formSubState == 2)) {
        int band = 0;
        while (band < YANKEE_MONKEY_LEAP_BAND_COUNT - 1 && !(g_playerVY < YANKEE_MONKEY_LEAP_BANDS[band]))
            ++band;
        HeroFrame f =
            g_formSubState == 1 ? YANKEE_MONKEY_LEAP_FRAMES[band].l : YANKEE_MONKEY_LEAP_FRAMES[band].r;
        if (g_framePhase != 1) f.left += 128;
        DrawHeroFrame(f);
        return;
    }
    const int pose = YankeeMonkeyPose();
    if (pose >= 0) DrawHeroFrame(FacingFrame(YANKEE_MONKEY_FRAMES[pose]));
}
