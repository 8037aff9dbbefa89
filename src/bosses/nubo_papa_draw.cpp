/*
 * Paints the emperor from sprite sheet cells placed at fixed pixel offsets from his collision box.
 * DrawNuboPapa chooses one painter a frame, tested in this order: arrival during the entry wipe,
 * fallen body, armour, on foot. The painters take pose and timing from the actor's state, speed
 * and tick counters and keep no clock of their own. Only DrawArrival changes the actor and the
 * effects; the others take him as const.
 */
#include "bosses/nubo_papa_draw.h"

#include <cmath>

#include "bosses/nubo_papa.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "world/effects.h"

namespace {

constexpr u32 FATHER_STAGE = 41;

// Where one picture goes: the rectangle and its top-left in the world.
struct Piece {
    int picture;
    SpriteRect r;
    i32 x, y;
};

void Put(const Piece& p) {
    DrawSpriteWorld(p.x, p.y, &g_pictures[p.picture], p.r.left, p.r.top, p.r.right, p.r.bottom);
}

void Put(int picture, const SpriteRect& r, i32 x, i32 y) {
    Put({picture, r, x, y});
}

// A piece by facing: the left one while facing left, else the right one.
void PutFacing(const NuboPapa& p, int picture, const SpriteRect& left, i32 lx, const SpriteRect& right,
               i32 rx, i32 y) {
    // Left and right art are separate cells whose offsets mirror about the box centre. For the 192
    // px stand frame on the 56 px armour, left X - 124 gives right X + 56 - 192 + 124 = X - 12.
    // Keep that relation when moving a piece.
    if (p.facing) {
        Put(picture, left, lx, y);
    } else {
        Put(picture, right, rx, y);
    }
}

constexpr SpriteRect HEAD_LEFT = {64, 336, 96, 368};
constexpr SpriteRect HEAD_RIGHT = {96, 336, 128, 368};

void PutHead(const NuboPapa& p, i32 x, i32 y) {
    Put(PIC_CHARSET_28, p.facing ? HEAD_LEFT : HEAD_RIGHT, x, y);
}

// The shrinking flash: 64, 48, 32 and 16 px squares centred on a point.
void PutFlash(i32 cx, i32 cy, int frame) {
    static constexpr SpriteRect FRAMES[4] = {
        {96, 80, 160, 144}, {48, 80, 96, 128}, {16, 80, 48, 112}, {0, 80, 16, 96}};
    const SpriteRect& r = FRAMES[frame];
    const i32 half = (r.right - r.left) / 2;
    Put(PIC_EFFECT_2, r, cx - half, cy - half);
}

struct Box {
    i32 X, Y, CX, CY;
};

Box BoxOf(const NuboPapa& p) {
    return {i32(p.x), i32(p.y), i32(p.x + p.w / 2), i32(p.y + p.h / 2)};
}

constexpr SpriteRect STAND_LEFT = {128, 0, 320, 128};
constexpr SpriteRect STAND_RIGHT = {320, 0, 512, 128};
constexpr SpriteRect FOOT_STANDING = {0, 0, 32, 48};

// The arrival, by the wipe's milliseconds: the father on foot, the armour coming down at 1 px a ms
// and landing over him at 10470 ms, a flash, and the puff at 10800.
void DrawArrival(NuboPapa& p) {
    const Box b = BoxOf(p);
    const i32 t = g_wipeMs;
    // The wipe clock stays above 10800 on the following frames, so introPuffDone limits the puff
    // and its sound to one time.
    if (!p.introPuffDone && t > 10800) {
        p.introPuffDone = 1;
        SpawnEffect(EFFECT_PUFF, b.CX, b.CY);
        PlaySoundBuffer(g_sounds[SND_RPG_05]);
    }
    UpdateEffects();
    if (t <= 10470) {
        Put(PIC_CHARSET_28, FOOT_STANDING, b.X + 12, b.Y + 41);
        Put(PIC_CHARSET_28, HEAD_LEFT, b.X + 12, b.Y + 25);
    } else {
        Put(PIC_CHARSET_28, STAND_LEFT, b.X - 124, b.Y - 41);
    }
    // The lift is 10470 - t: 3200 px at 7270 ms, 470 px at 10000 ms, nothing at the landing. The t
    // % 8 test leaves the armour out of some frames, so it flickers on its way down.
    if (t > 7270 && t < 10470 && t % 8 < 4)
        Put(PIC_CHARSET_28, STAND_LEFT, b.X - 124, i32(p.y - 41 - (10470 - t)));
    // Each size lasts 32 ms and a round 128 ms, so the 330 ms window holds about two and a half
    // rounds.
    if (t > 10470 && t < 10800) PutFlash(b.CX, b.CY, ((t - 10470) % 128) / 32);
}

// The fallen father: his soul rising and swaying (first fight only), and the body falling over.
void DrawFallen(const NuboPapa& p) {
    const Box b = BoxOf(p);
    const f64 d = p.boss.defeatTicks;
    const i32 whole = i32(d);
    if (g_highestStage < FATHER_STAGE && whole % 2 == 0) {
        const SpriteRect soul = RisingSoulFrame(whole);
        // Until 100 ticks the soul climbs 1 px per 5 ticks, from 12 to 18 px above the box. The
        // next branch starts at the same 18 px, so the path has no jump.
        if (d > 70 && d <= 100) {
            Put(PIC_SPRITES_1, soul, i32(p.x + p.w / 2 - 9), i32(p.y - 12 - (d - 70) / 5));
        } else if (d > 100) {
            // The sine is zero at 100 ticks, so the sway starts from the centre. 0.0523 is about
            // pi / 60, a full swing in 120 ticks: at 130 the soul is 80 px to the right and 48 px
            // up.
            Put(PIC_SPRITES_1, soul, i32(80 * std::sin(0.0523 * (d - 100)) + p.x + p.w / 2 - 9),
                i32(p.y - 18 - (d - 100)));
        }
    }
    struct Pose {
        SpriteRect left, right;
        i32 dx, dy, headDy;
    };
    // One dx serves both facings because each cell is centred on the 28 px body: -2 + 16 and -18 +
    // 32 both give 14. The head is its own cell, so headDy has to sink with the body.
    static constexpr Pose POSES[4] = {
        {{0, 0, 32, 48}, {32, 0, 64, 48}, -2, 0, -16},
        {{0, 384, 64, 432}, {64, 384, 128, 432}, -18, 6, -11},
        {{0, 432, 64, 480}, {64, 432, 128, 480}, -18, 14, -4},
        {{0, 480, 64, 512}, {64, 480, 128, 512}, -18, 27, 8},
    };
    const Pose& pose = POSES[d < 40 ? 0 : d < 50 ? 1 : d < 60 ? 2 : 3];
    PutFacing(p, PIC_CHARSET_28, pose.left, b.X + pose.dx, pose.right, b.X + pose.dx, b.Y + pose.dy);
    PutHead(p, b.X - 2, b.Y + pose.headDy);
}

// The armour's frames shared by several states.
void PutReformed(const NuboPapa& p, const Box& b) {
    PutFacing(p, PIC_CHARSET_29, {0, 0, 192, 192}, b.X - 116, {192, 0, 384, 192}, b.X - 20, b.Y - 105);
}
void PutDash(const NuboPapa& p, const Box& b) {
    PutFacing(p, PIC_CHARSET_29, {384, 0, 480, 224}, b.X - 52, {384, 224, 480, 448}, b.X + 12, b.Y - 134);
}

// The swing frame and arc 1 or 2 of the sword's slash (0 none).
void PutSwing(const NuboPapa& p, const Box& b, int arc) {
    PutFacing(p, PIC_CHARSET_26, {0, 224, 224, 352}, b.X - 132, {288, 224, 512, 352}, b.X - 36, b.Y - 41);
    if (arc == 1) {
        // The first arc is 160 px tall from Y - 73, the second 96 px from Y - 9. Both end at Y +
        // 87, so the slash closes down towards the feet.
        PutFacing(p, PIC_CHARSET_30, {96, 0, 224, 160}, b.X - 148, {224, 0, 352, 160}, b.X + 76, b.Y - 73);
    } else if (arc == 2) {
        PutFacing(p, PIC_CHARSET_30, {96, 160, 224, 256}, b.X - 148, {224, 160, 352, 256}, b.X + 76, b.Y - 9);
    }
}

// The orb gathering where the fan's orbs leave: two sizes alternating, growing with the time.
void PutChargingOrb(const NuboPapa& p, const Box& b, f64 T) {
    if (T < 40) return;
    static constexpr SpriteRect ORBS[5] = {{168, 72, 184, 88},
                                           {192, 64, 224, 96},
                                           {224, 64, 272, 112},
                                           {272, 64, 336, 128},
                                           {336, 64, 416, 144}};
    const int step = T < 60 ? 0 : T < 80 ? 1 : T < 100 ? 2 : 3;
    // Adding 0 or 1 alternates two neighbouring sizes each tick, so the highest index is 3 + 1,
    // the last entry. At 70 ticks the 32 px orb shows, at 71 the 48 px one.
    const SpriteRect& r = ORBS[step + (i32(T) % 2 == 0 ? 0 : 1)];
    const i32 cx = p.facing ? b.X - 72 : b.X + 128, cy = b.Y + 46;
    const i32 half = (r.right - r.left) / 2;
    Put(PIC_SPRITES_2, r, cx - half, cy - half);
}

void DrawArmour(const NuboPapa& p) {
    const Box b = BoxOf(p);
    const f64 T = p.stateTicks;
    const i32 whole = i32(T);
    switch (p.state) {
    case NUBO_STAND:
        PutFacing(p, PIC_CHARSET_28, STAND_LEFT, b.X - 124, STAND_RIGHT, b.X - 12, b.Y - 41);
        break;
    case NUBO_ARMOUR_REFORMED: PutReformed(p, b); break;
    case NUBO_ORB_FAN:
        PutReformed(p, b);
        PutChargingOrb(p, b, T);
        break;
    case NUBO_DECIDE:
        if (whole % 16 < 8) {
            PutFacing(p, PIC_CHARSET_28, {128, 128, 320, 256}, b.X - 124, {320, 128, 512, 256}, b.X - 12,
                      b.Y - 41);
        } else {
            PutFacing(p, PIC_CHARSET_28, {128, 256, 320, 384}, b.X - 124, {320, 256, 512, 384}, b.X - 12,
                      b.Y - 41);
        }
        break;
    case NUBO_CHARGE: {
        // The sign flips each whole tick while the sine sets the width: 8 px at 30 ticks, none
        // again at 60. Only the picture shakes; p.x and the collision box stay put.
        const f64 s = (whole % 2 == 0 ? 8 : -8) * std::sin(0.0523 * T);
        const bool first = whole % 4 < 2;
        PutFacing(p, PIC_CHARSET_29, first ? SpriteRect{0, 0, 192, 192} : SpriteRect{0, 192, 192, 384},
                  i32(p.x - 116 + s), first ? SpriteRect{192, 0, 384, 192} : SpriteRect{192, 192, 384, 384},
                  i32(p.x - 20 + s), b.Y - 105);
        break;
    }
    case NUBO_DASH: PutDash(p, b); break;
    case NUBO_SWING:
        if (T <= 4) {
            PutDash(p, b);
        } else if (T <= 8) {
            PutReformed(p, b);
        } else {
            PutSwing(p, b, T <= 12 ? 1 : T <= 16 ? 2 : 0);
        }
        break;
    case NUBO_JUMP_SLAM:
        // The tick test keeps the air poses for the first 20 ticks even with onGround set, which
        // would otherwise show the landed swing at once.
        if (T <= 20 || !p.onGround) {
            if (p.vy > 0 && p.y + p.h > 352) {
                PutReformed(p, b);
            } else {
                PutDash(p, b);
            }
        } else {
            // The arcs run on slamTicks because the moment of landing has no fixed place in
            // stateTicks.
            PutSwing(p, b, p.slamTicks <= 4 ? 1 : p.slamTicks <= 8 ? 2 : 0);
        }
        break;
    case NUBO_HOP_FORWARD:
    case NUBO_LEAP:
    case NUBO_DESCEND:
        PutFacing(p, PIC_CHARSET_28, {128, 384, 320, 512}, b.X - 100, {320, 384, 512, 512}, b.X - 36,
                  b.Y - 41);
        break;
    case NUBO_HOP_BACK:
        PutFacing(p, PIC_CHARSET_26, {0, 352, 224, 512}, b.X - 132, {288, 352, 512, 512}, b.X - 36, b.Y - 73);
        break;
    case NUBO_SUMMON:
    case NUBO_PILLAR:
    case NUBO_SPEAR_THROW:
    case NUBO_SPEAR_RAIN:
        PutFacing(p, PIC_CHARSET_30, {0, 16, 96, 256}, b.X - 20, {0, 272, 96, 512}, b.X - 20, b.Y - 153);
        if (p.state == NUBO_SPEAR_THROW && T < 66) {
            const bool first = whole % 4 < 2;
            PutFacing(p, PIC_CHARSET_30,
                      first ? SpriteRect{384, 0, 448, 128} : SpriteRect{384, 128, 448, 256}, b.X - 12,
                      first ? SpriteRect{448, 0, 512, 128} : SpriteRect{448, 128, 512, 256}, b.X + 4,
                      b.Y - 161);
        }
        break;
    default: break;
    }
}

// The small body and its head piece, then, while he climbs back in, the armour coming down.
void DrawOnFoot(const NuboPapa& p) {
    const Box b = BoxOf(p);
    const f64 T = p.stateTicks;
    const i32 k = (i32(p.walkTicks) % 24) / 6;
    const SpriteRect walkLeft = {32 * k, 49, 32 * k + 32, 96};
    const SpriteRect walkRight = {32 * k, 96, 32 * k + 32, 144};
    const auto walking = [&] {
        if (p.facing) {
            // The left cells are 47 px tall and the right ones 48, so these start 1 px lower and
            // both end at Y + 48.
            Put(PIC_CHARSET_28, walkLeft, b.X - 2, b.Y + 1);
            PutHead(p, b.X - 3, b.Y - 15);
        } else {
            Put(PIC_CHARSET_28, walkRight, b.X - 2, b.Y);
            PutHead(p, b.X - 1, b.Y - 15);
        }
    };
    const auto body = [&](const SpriteRect& left, const SpriteRect& right, i32 dx, i32 headDy) {
        PutFacing(p, PIC_CHARSET_28, left, b.X + dx, right, b.X + dx, b.Y);
        PutHead(p, b.X - 2, b.Y + headDy);
    };
    if (p.state == NUBO_FOOT_REARM) {
        if (T <= 80) walking();
    } else if (p.state == NUBO_FOOT_KNOCKED) {
        body({0, 336, 32, 384}, {32, 336, 64, 384}, -2, -15);
    } else if (!p.onGround && p.vy < -100) {
        // The y axis points down, so a negative vy rises. Speeds from -100 to 100 count as the top
        // of the jump and show the standing body.
        body({64, 0, 96, 49}, {96, 0, 128, 49}, -2, -16);
    } else if (!p.onGround && p.vy < 100) {
        body(FOOT_STANDING, {32, 0, 64, 48}, -2, -16);
    } else if (!p.onGround) {
        body({8, 144 + 48 * k, 56, 192 + 48 * k}, {72, 144 + 48 * k, 120, 192 + 48 * k}, -10, -17);
    } else {
        walking();
    }
    if (p.state != NUBO_FOOT_REARM) return;
    if (T > 40 && T <= 80 && i32(T) % 4 < 2) {
        // The armour drops 12 px a tick: 240 px above its place at 60 ticks, on it at 80. The
        // stand cells sit 14 px further left and 41 px higher than in DrawArmour, because the box
        // here is 28 x 45 and not 56 x 86; centre and feet then agree.
        PutFacing(p, PIC_CHARSET_28, STAND_LEFT, b.X - 138, STAND_RIGHT, b.X - 26,
                  i32(p.y - 82 - (80 - T) * 12));
    } else if (T > 80) {
        PutFacing(p, PIC_CHARSET_28, STAND_LEFT, b.X - 138, STAND_RIGHT, b.X - 26, b.Y - 82);
        PutFlash(b.CX, i32(p.y + 2), (i32(T - 40) % 8) / 2);
    }
}

} // namespace

SpriteRect RisingSoulFrame(i32 wholeTicks) {
    static constexpr SpriteRect FRAMES[4] = {
        {135, 448, 153, 480}, {167, 448, 185, 480}, {199, 448, 217, 480}, {231, 448, 249, 480}};
    static constexpr int CYCLE[6] = {0, 1, 2, 3, 2, 1};
    // In C++ the remainder keeps the sign of the dividend, so a negative one is raised by 30 to
    // stay inside CYCLE: -7 becomes 23, entry 4, frame 2.
    const i32 m = wholeTicks % 30;
    return FRAMES[CYCLE[(m < 0 ? m + 30 : m) / 5]];
}

void DrawNuboPapa(NuboPapa& p) {
    if (BossBlinkHidden(p.boss)) return;
    // The order matters: the wipe comes before the fight, and beaten before inArmour, so the
    // fallen body is drawn whatever inArmour holds.
    if (g_wipeInActive) {
        DrawArrival(p);
    } else if (p.boss.beaten) {
        DrawFallen(p);
    } else if (p.inArmour) {
        DrawArmour(p);
    } else {
        DrawOnFoot(p);
    }
}

void NuboPapa::Draw() {
    DrawNuboPapa(*this);
}
