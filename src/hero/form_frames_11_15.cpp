// Frames of Piko, the Plasma Bit, the Occult Antenna, the Army Maniac and the Salamander.
#include "hero/form_frames.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/shot_ring.h"

namespace {
constexpr i32 C4 = PIC_CHARSET_4, C5 = PIC_CHARSET_5, C11 = PIC_CHARSET_11, C16 = PIC_CHARSET_16;
} // namespace

// Form 11's throw by its three tick bands, under normal gravity and then under reversed gravity.
const HeroFramePair PIKO_ATTACK_FRAMES[] = {
    {{C5, 96, 0, 64, 40, -30, -10}, {C5, 256, 0, 64, 40, -12, -10}},
    {{C5, 96, 40, 64, 40, -30, -10}, {C5, 256, 40, 64, 40, -12, -10}},
    {{C5, 96, 80, 64, 40, -30, -10}, {C5, 256, 80, 64, 40, -12, -10}},
    {{C5, 96, 256, 64, 40, -30, 0}, {C5, 256, 256, 64, 40, -12, 0}},
    {{C5, 96, 296, 64, 40, -30, 0}, {C5, 256, 296, 64, 40, -12, 0}},
    {{C5, 96, 336, 64, 40, -30, 0}, {C5, 256, 336, 64, 40, -12, 0}},
};
// Form 11's poses in the block of base row 0: stand, walk 1, walk 2, rise, fall and hurt. The other
// blocks lie lower by their base row and are drawn at dy 0 under reversed gravity.
const HeroFramePair PIKO_FRAMES[] = {
    {{C5, 0, 0, 48, 40, -12, -10}, {C5, 160, 0, 48, 40, -12, -10}},
    {{C5, 0, 40, 48, 40, -12, -10}, {C5, 160, 40, 48, 40, -12, -10}},
    {{C5, 0, 80, 48, 40, -12, -10}, {C5, 160, 80, 48, 40, -12, -10}},
    {{C5, 48, 0, 48, 40, -12, -10}, {C5, 208, 0, 48, 40, -12, -10}},
    {{C5, 48, 40, 48, 40, -12, -10}, {C5, 208, 40, 48, 40, -12, -10}},
};
// Base rows: normal gravity, normal with a live shot, reversed, reversed with a live shot.
const i32 PIKO_BLOCK_ROWS[] = {0, 120, 256, 376};

// Form 12: stand (and the air band between -100 and 100), walk A, walk B, rise, hover or fall,
// hurt and attack in the air, attack on the ground, and the flash frame over the attack.
const HeroFramePair PLASMA_BIT_FRAMES[] = {
    {{C5, 320, 0, 48, 48, -9, -16}, {C5, 368, 0, 48, 48, -9, -16}},
    {{C5, 320, 48, 48, 48, -9, -16}, {C5, 368, 48, 48, 48, -9, -16}},
    {{C5, 320, 96, 48, 48, -9, -16}, {C5, 368, 96, 48, 48, -9, -16}},
    {{C5, 320, 144, 48, 48, -9, -16}, {C5, 368, 144, 48, 48, -9, -16}},
    {{C5, 320, 192, 48, 48, -9, -16}, {C5, 368, 192, 48, 48, -9, -16}},
    {{C5, 320, 240, 48, 48, -9, -16}, {C5, 368, 240, 48, 48, -9, -16}},
    {{C5, 320, 288, 48, 48, -9, -16}, {C5, 368, 288, 48, 48, -9, -16}},
    {{C5, 416, 0, 64, 64, -17, -24}, {C5, 416, 0, 64, 64, -17, -24}},
};
enum { PB_STAND, PB_WALK_A, PB_WALK_B, PB_RISE, PB_FALL, PB_HURT, PB_ATTACK_GROUND, PB_FLASH };

// Form 13: stand, walk A, walk B, rise, fall, flap, hurt.
const HeroFramePair OCCULT_ANTENNA_FRAMES[] = {
    {{C11, 256, 0, 64, 64, -20, -17}, {C11, 320, 0, 64, 64, -20, -17}},
    {{C11, 256, 64, 64, 64, -20, -17}, {C11, 320, 64, 64, 64, -20, -17}},
    {{C11, 256, 128, 64, 64, -20, -17}, {C11, 320, 128, 64, 64, -20, -17}},
    {{C11, 256, 192, 64, 64, -20, -17}, {C11, 320, 192, 64, 64, -20, -17}},
    {{C11, 256, 256, 64, 64, -20, -17}, {C11, 320, 256, 64, 64, -20, -17}},
    {{C11, 256, 320, 64, 64, -20, -17}, {C11, 320, 320, 64, 64, -20, -17}},
    {{C11, 256, 384, 64, 64, -20, -17}, {C11, 320, 384, 64, 64, -20, -17}},
};
enum { OA_STAND, OA_WALK_A, OA_WALK_B, OA_RISE, OA_FALL, OA_FLAP, OA_HURT };

// Form 14: the body's stand, walk A, walk B, rise, apex, fall, hurt; the attack on the ground by its
// three rows (base 0, +64, +128), then in the air (base 192, +64, +128).
const HeroFramePair ARMY_MANIAC_FRAMES[] = {
    {{C16, 256, 0, 64, 64, -32, -7}, {C16, 384, 0, 64, 64, -14, -7}},
    {{C16, 256, 64, 64, 64, -32, -7}, {C16, 384, 64, 64, 64, -14, -7}},
    {{C16, 256, 128, 64, 64, -32, -7}, {C16, 384, 128, 64, 64, -14, -7}},
    {{C16, 256, 192, 64, 64, -32, -7}, {C16, 384, 192, 64, 64, -14, -7}},
    {{C16, 256, 256, 64, 64, -32, -7}, {C16, 384, 256, 64, 64, -14, -7}},
    {{C16, 256, 320, 64, 64, -32, -7}, {C16, 384, 320, 64, 64, -14, -7}},
    {{C16, 256, 384, 64, 64, -32, -7}, {C16, 384, 384, 64, 64, -14, -7}},
    {{C16, 320, 0, 64, 64, -40, -7}, {C16, 448, 0, 64, 64, -6, -7}},
    {{C16, 320, 64, 64, 64, -40, -7}, {C16, 448, 64, 64, 64, -6, -7}},
    {{C16, 320, 128, 64, 64, -40, -7}, {C16, 448, 128, 64, 64, -6, -7}},
    {{C16, 320, 192, 64, 64, -32, -7}, {C16, 448, 192, 64, 64, -14, -7}},
    {{C16, 320, 256, 64, 64, -32, -7}, {C16, 448, 256, 64, 64, -14, -7}},
    {{C16, 320, 320, 64, 64, -32, -7}, {C16, 448, 320, 64, 64, -14, -7}},
};
enum {
    AM_STAND,
    AM_WALK_A,
    AM_WALK_B,
    AM_RISE,
    AM_APEX,
    AM_FALL,
    AM_HURT,
    AM_ATTACK_GROUND,
    AM_ATTACK_AIR = 10
};

// Form 15: hurt; ground stand, walk A, walk B (narrow); air fall, apex, rise (wide); the shot pose of
// stand, walk A, walk B and the air, each by its three stages (above 8, above 4, up to 4).
const HeroFramePair SALAMANDER_FRAMES[] = {
    {{C4, 0, 384, 48, 64, -11, -14}, {C4, 48, 384, 48, 64, -11, -14}},
    {{C4, 0, 0, 48, 64, -11, -14}, {C4, 48, 0, 48, 64, -11, -14}},
    {{C4, 0, 64, 48, 64, -11, -14}, {C4, 48, 64, 48, 64, -11, -14}},
    {{C4, 0, 128, 48, 64, -11, -14}, {C4, 48, 128, 48, 64, -11, -14}},
    {{C4, 96, 0, 64, 64, -19, -14}, {C4, 96, 192, 64, 64, -19, -14}},
    {{C4, 96, 64, 64, 64, -19, -14}, {C4, 96, 256, 64, 64, -19, -14}},
    {{C4, 96, 128, 64, 64, -19, -14}, {C4, 96, 320, 64, 64, -19, -14}},
    {{C4, 160, 0, 64, 64, -19, -14}, {C4, 160, 192, 64, 64, -19, -14}},
    {{C4, 160, 64, 64, 64, -19, -14}, {C4, 160, 256, 64, 64, -19, -14}},
    {{C4, 160, 128, 64, 64, -19, -14}, {C4, 160, 320, 64, 64, -19, -14}},
    {{C4, 224, 0, 64, 64, -19, -14}, {C4, 224, 192, 64, 64, -19, -14}},
    {{C4, 224, 64, 64, 64, -19, -14}, {C4, 224, 256, 64, 64, -19, -14}},
    {{C4, 224, 128, 64, 64, -19, -14}, {C4, 224, 320, 64, 64, -19, -14}},
    {{C4, 288, 0, 64, 64, -19, -14}, {C4, 288, 192, 64, 64, -19, -14}},
    {{C4, 288, 64, 64, 64, -19, -14}, {C4, 288, 256, 64, 64, -19, -14}},
    {{C4, 288, 128, 64, 64, -19, -14}, {C4, 288, 320, 64, 64, -19, -14}},
    {{C4, 352, 0, 64, 64, -19, -14}, {C4, 352, 192, 64, 64, -19, -14}},
    {{C4, 352, 64, 64, 64, -19, -14}, {C4, 352, 256, 64, 64, -19, -14}},
    {{C4, 352, 128, 64, 64, -19, -14}, {C4, 352, 320, 64, 64, -19, -14}},
};

namespace {

// The ground ladder's quarters that go walk A, stand, walk B, stand, as 0 walk A, 1 stand, 2 walk B.
int WalkStandWalkStand(i32 period) {
    if (g_walkAnimTicks == 0) return 1;
    static constexpr int kQuarter[4] = {0, 1, 2, 1};
    return kQuarter[WalkQuarter(g_walkAnimTicks, period)];
}

// Piko's pose in its block: 0 stand, 1 walk 1, 2 walk 2, 3 rise, 4 fall and hurt.
int PikoPose() {
    if (g_playerHurt == 1) return 4;
    if (g_playerOnGround == 0) {
        if (g_gravityNormal == 1) return g_playerVY > 100 ? 4 : g_playerVY > -100 ? 0 : 3;
        return g_playerVY < -100 ? 4 : g_playerVY < 100 ? 0 : 3;
    }
    if (g_walkAnimTicks == 0) return 0;
    static constexpr int kQuarter[4] = {0, 1, 2, 1};
    return kQuarter[WalkQuarter(g_walkAnimTicks, 160)];
}

} // namespace

void DrawPikoBody() {
    const bool reversed = g_gravityNormal == 0;
    if (g_attackActive == 1) {
        const int band = g_actionTicks <= 5 ? 0 : g_actionTicks <= 10 ? 1 : 2;
        DrawHeroFrame(FacingFrame(PIKO_ATTACK_FRAMES[(reversed ? 3 : 0) + band]));
        return;
    }
    const int block = (reversed ? 2 : 0) + (g_playerShotCount >= 1 ? 1 : 0);
    HeroFrame f = FacingFrame(PIKO_FRAMES[PikoPose()]);
    f.top += PIKO_BLOCK_ROWS[block];
    if (reversed) f.dy = 0;
    DrawHeroFrame(f);
}

void DrawPlasmaBitBody() {
    int pose;
    bool flash = false;
    if (g_playerHurt == 1) {
        pose = PB_HURT;
    } else if (g_attackActive == 1) {
        pose = g_playerOnGround != 0 ? PB_ATTACK_GROUND : PB_HURT;
        flash = i32(g_actionTicks) % 5 < 2;
    } else if (g_playerOnGround == 0) {
        pose = g_playerVY > 100 || g_glideActive == 1 ? PB_FALL : g_playerVY > -100 ? PB_STAND : PB_RISE;
    } else {
        static constexpr int kPose[3] = {PB_WALK_A, PB_STAND, PB_WALK_B};
        pose = kPose[WalkStandWalkStand(100)];
    }
    DrawHeroFrame(FacingFrame(PLASMA_BIT_FRAMES[pose]));
    if (flash) DrawHeroFrame(FacingFrame(PLASMA_BIT_FRAMES[PB_FLASH]));
}

void DrawOccultAntennaBody() {
    int pose;
    if (g_playerHurt == 1) {
        pose = OA_HURT;
    } else if (g_playerOnGround == 0) {
        if (g_flapCount == 0) {
            pose = g_playerVY > 100 ? OA_FALL : g_playerVY > -100 ? OA_STAND : OA_RISE;
        } else {
            pose = g_playerVY > 200   ? OA_FALL
                   : g_playerVY > 100 ? OA_STAND
                   : g_playerVY > -50 ? OA_RISE
                                      : OA_FLAP;
        }
    } else {
        static constexpr int kPose[3] = {OA_WALK_A, OA_STAND, OA_WALK_B};
        pose = kPose[WalkStandWalkStand(120)];
    }
    DrawHeroFrame(FacingFrame(OCCULT_ANTENNA_FRAMES[pose]));
}

void DrawArmyManiacBody() {
    int pose;
    if (g_playerHurt == 1) {
        pose = AM_HURT;
    } else if (g_attackActive == 1) {
        const f64 t = g_actionTicks;
        const int step = t <= 4 ? 0 : t <= 8 ? 1 : t <= 20 ? 2 : t <= 27 ? 1 : 0;
        pose = (g_playerOnGround != 0 ? AM_ATTACK_GROUND : AM_ATTACK_AIR) + step;
    } else if (g_playerOnGround == 0) {
        pose = g_playerVY > 100 ? AM_FALL : g_playerVY > -100 ? AM_APEX : AM_RISE;
    } else {
        static constexpr int kPose[3] = {AM_WALK_A, AM_STAND, AM_WALK_B};
        pose = kPose[WalkStandWalkStand(100)];
    }
    DrawHeroFrame(FacingFrame(ARMY_MANIAC_FRAMES[pose]));
}

void DrawSalamanderBody() {
    if (g_playerHurt == 1) {
        DrawHeroFrame(FacingFrame(SALAMANDER_FRAMES[0]));
        return;
    }
    // The pose: 0 stand, 1 walk A, 2 walk B on the ground; 3 fall, 4 apex, 5 rise in the air.
    int pose;
    if (g_playerOnGround == 0) {
        pose = g_playerVY > 100 ? 3 : g_playerVY > -100 ? 4 : 5;
    } else {
        static constexpr int kPose[3] = {1, 0, 2};
        pose = kPose[WalkStandWalkStand(100)];
    }
    if (g_formTicks == 0) {
        DrawHeroFrame(FacingFrame(SALAMANDER_FRAMES[1 + pose]));
        return;
    }
    const int stage = g_formTicks > 8 ? 0 : g_formTicks > 4 ? 1 : 2;
    const int column = pose < 3 ? pose : 3; // every air pose shares the air column
    DrawHeroFrame(FacingFrame(SALAMANDER_FRAMES[7 + column * 3 + stage]));
}
