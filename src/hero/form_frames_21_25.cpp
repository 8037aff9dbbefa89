// Frames of the Hologram Sphere, the three little dolls and the Star Kid.
#include "flow/stage_flow.h"
#include "hero/form_frames.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"

namespace {
constexpr i32 C10 = PIC_CHARSET_10;
} // namespace

// Form 21: the back layer by the clock's three phases; the body's hurt and fall, apex, rise, stand
// and four walk quarters; the front layer when hurt, after a shot, otherwise.
enum {
    // Row numbers of HOLOGRAM_SPHERE_FRAMES. The walk rows must stay consecutive, because the
    // quarter is added to HS_BODY_WALK_1.
    HS_BACK_72,
    HS_BACK_112,
    HS_BACK_152,
    HS_BODY_HURT,
    HS_BODY_FALL,
    HS_BODY_APEX,
    HS_BODY_RISE,
    HS_BODY_STAND,
    HS_BODY_WALK_1,
    HS_BODY_WALK_2,
    HS_BODY_WALK_3,
    HS_BODY_WALK_4,
    HS_FRONT_HURT,
    HS_FRONT_SHOT,
    HS_FRONT,
};
// Hurt and fall share one body picture; apex, stand and the second and fourth walk quarters share
// another. They keep separate rows so that every pose has its own index.
const HeroFramePair HOLOGRAM_SPHERE_FRAMES[] = {
    {{C10, 288, 72, 48, 40, -8, -9}, {C10, 336, 72, 48, 40, -10, -9}},
    {{C10, 288, 112, 48, 40, -8, -9}, {C10, 336, 112, 48, 40, -10, -9}},
    {{C10, 288, 152, 48, 40, -8, -9}, {C10, 336, 152, 48, 40, -10, -9}},
    {{C10, 288, 320, 48, 32, -8, -1}, {C10, 336, 320, 48, 32, -10, -1}},
    {{C10, 288, 320, 48, 32, -8, -1}, {C10, 336, 320, 48, 32, -10, -1}},
    {{C10, 288, 192, 48, 32, -8, -1}, {C10, 336, 192, 48, 32, -10, -1}},
    {{C10, 288, 288, 48, 32, -8, -1}, {C10, 336, 288, 48, 32, -10, -1}},
    {{C10, 288, 192, 48, 32, -8, -1}, {C10, 336, 192, 48, 32, -10, -1}},
    {{C10, 288, 224, 48, 32, -8, -1}, {C10, 336, 224, 48, 32, -10, -1}},
    {{C10, 288, 192, 48, 32, -8, -1}, {C10, 336, 192, 48, 32, -10, -1}},
    {{C10, 288, 256, 48, 32, -8, -1}, {C10, 336, 256, 48, 32, -10, -1}},
    {{C10, 288, 192, 48, 32, -8, -1}, {C10, 336, 192, 48, 32, -10, -1}},
    {{C10, 288, 392, 48, 40, -8, -17}, {C10, 336, 392, 48, 40, -10, -17}},
    {{C10, 288, 432, 48, 40, -8, -17}, {C10, 336, 432, 48, 40, -10, -17}},
    {{C10, 288, 352, 48, 40, -8, -17}, {C10, 336, 352, 48, 40, -10, -17}},
};

// The dolls' common rows: stand, walk neutral, walk A, walk B, rise, apex, fall, hurt, attack 1, 2.
const i32 LITTLE_DOLL_ROWS[] = {0, 48, 96, 144, 192, 240, 288, 336, 384, 432};
// Indexes LITTLE_DOLL_ROWS, whose rows lie 48 pixels apart: LD_HURT is 7 and gives 7 * 48 = 336.
enum {
    LD_STAND,
    LD_WALK_NEUTRAL,
    LD_WALK_A,
    LD_WALK_B,
    LD_RISE,
    LD_APEX,
    LD_FALL,
    LD_HURT,
    LD_ATTACK_1,
    LD_ATTACK_2
};
// Only the second doll has separate columns for a shot, and it has no attack pose. The others
// repeat their normal columns there, so the drawing code needs no special case.
const LittleDollColumns LITTLE_DOLL_COLUMNS[3] = {
    {0, 32, 0, 32, 100, 1},
    {64, 96, 192, 224, 80, 0},
    {128, 160, 128, 160, 100, 1},
};

// Form 25's colour sets.
const StarKidSet STAR_KID_SETS[] = {{192, 0}, {320, 0}, {320, 160}, {192, 160}};

// Draws three layers from back to front: the back layer, the body and the shell. Their poses are
// chosen separately, so the back keeps turning with the clock whatever the body does.
void DrawHologramSphereBody() {
    if (g_attackActive == 1) return; // invisible while it dashes
    const bool hurt = g_playerHurt == 1;
    const i32 clock = i32(g_clockTicks) % 24;
    int body;
    if (hurt) {
        body = HS_BODY_HURT;
    } else if (g_playerOnGround == 0) {
        body = g_playerVY > 100 ? HS_BODY_FALL : g_playerVY > -100 ? HS_BODY_APEX : HS_BODY_RISE;
    } else {
        body = g_walkAnimTicks == 0 ? HS_BODY_STAND : HS_BODY_WALK_1 + WalkQuarter(g_walkAnimTicks, 100);
    }
    // The attack code sets g_formTicks to 6 when a shot leaves, and the shot layer shows while it
    // stays above zero.
    const int front = hurt ? HS_FRONT_HURT : g_formTicks > 0 ? HS_FRONT_SHOT : HS_FRONT;
    // The shell bobs up a pixel in the walk quarters that show a step.
    const i32 phase = i32(g_walkAnimTicks) % 100;
    // With 60 walk ticks the phase falls in the third quarter, so both outer layers move up while
    // the body keeps its height.
    const bool bob =
        !hurt && g_playerOnGround != 0 && g_walkAnimTicks != 0 && (phase < 25 || (phase >= 50 && phase < 75));
    HeroFrame back = FacingFrame(HOLOGRAM_SPHERE_FRAMES[clock < 8    ? HS_BACK_72
                                                        : clock < 16 ? HS_BACK_112
                                                                     : HS_BACK_152]);
    HeroFrame shell = FacingFrame(HOLOGRAM_SPHERE_FRAMES[front]);
    if (bob) {
        back.dy -= 1;
        shell.dy -= 1;
    }
    DrawHeroFrame(back);
    DrawHeroFrame(FacingFrame(HOLOGRAM_SPHERE_FRAMES[body]));
    DrawHeroFrame(shell);
}

void DrawLittleDollBody() {
    // Valid for forms 22 to 24 only; any other form would index outside the three entries.
    const LittleDollColumns& doll = LITTLE_DOLL_COLUMNS[g_playerForm - 22];
    const bool right = g_playerFacing == 1;
    i32 column = right ? doll.right : doll.left;
    int pose;
    if (g_playerHurt == 1) {
        pose = LD_HURT;
    } else {
        // The shot columns apply on top of any pose except hurt, which keeps the normal column.
        if (g_formTicks > 0) column = right ? doll.shotRight : doll.shotLeft;
        if (doll.attackPose == 1 && g_attackActive == 1) {
            pose = i32(g_actionTicks) % 4 < 2 ? LD_ATTACK_1 : LD_ATTACK_2;
        } else if (g_playerOnGround == 0) {
            pose = g_playerVY > 120 ? LD_FALL : g_playerVY > -120 ? LD_APEX : LD_RISE;
        } else if (g_walkAnimTicks == 0 && g_playerVX == 0) {
            // Standing needs both a zero walk clock and no sideways speed. A doll that moves with
            // the clock still at zero already uses the walk cycle.
            pose = LD_STAND;
        } else {
            static constexpr int kPose[4] = {LD_WALK_A, LD_WALK_NEUTRAL, LD_WALK_B, LD_WALK_NEUTRAL};
            pose = kPose[WalkQuarter(g_walkAnimTicks, doll.walkPeriod)];
        }
    }
    DrawHeroFrame({PIC_CHARSET_16, column, LITTLE_DOLL_ROWS[pose], 32, 48, -8, -11});
}

void DrawStarKidBody() {
    const i32 clock = i32(g_clockTicks);
    // The colour sets change every 2 clock ticks at first and every 8 once g_starTicks reaches
    // 600. At clock 13 that is set 2 in the fast cycle and set 1 in the slow one.
    const int set = g_starTicks < 600 ? (clock % 8) / 2 : (clock % 32) / 8;
    const StarKidSet& s = STAR_KID_SETS[set];
    i32 column = s.groundColumn;
    i32 row = s.baseRow;
    // Pose and facing are added to the set's corner: 64 for the air columns, 32 for facing right,
    // 40 or 80 for the row. Set 1 falling to the right reads column 320 + 64 + 32 = 416, row 80.
    if (g_playerOnGround == 0) {
        column += 64;
        if (g_playerVY > 100) {
            row += 80;
        } else if (g_playerVY > -100) {
            row += 40;
        }
    } else if (g_walkAnimTicks != 0) {
        static constexpr i32 kRow[4] = {40, 0, 80, 0};
        row += kRow[WalkQuarter(g_walkAnimTicks, 80)];
    }
    if (g_playerFacing == 1) column += 32;
    DrawHeroFrame({PIC_CHARSET_15, column, row, 32, 40, -8, -8});
}
