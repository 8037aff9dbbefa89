// Frame rules of the bare hero and of forms 1 to 5; the later forms' rules are in form_frames.
#include "hero/player_frames.h"

#include "flow/form_params.h"
#include "hero/form_frames.h"
#include "hero/player_state.h"

namespace {

bool FacingLeft() {
    return g_playerFacing == 0;
}
bool InAir() {
    return g_playerOnGround == 0;
}
// The phase of a timer in a cycle of the given period.
i32 Phase(f64 ticks, i32 period) {
    // Truncates first: 130.7 ticks with period 100 give 30.
    return i32(ticks) % period;
}
// The walk cycle's quarter, 0 to 3.
i32 WalkQuarter(i32 period) {
    // The period must be a multiple of 4, or the remainder could give a fifth quarter. At period
    // 100, 130 ticks give 30 / 25 = 1.
    return Phase(g_walkAnimTicks, period) / (period / 4);
}

// The tests run in order of priority: hurt, fast fall, fast rise, then the standing frame, which
// also covers air speeds from -100 to 100.
void DrawHero() {
    const PictureId sheet = PIC_CHARSET_2;
    const bool left = FacingLeft();
    if (g_playerHurt) {
        DrawHeroFrame(sheet, left ? 0 : 32, 336, 32, 48, -2, 0);
    } else if (InAir() && g_playerVY > 100) {
        // Four falling frames of 25 ticks each, 48 rows apart: 60 ticks give 144 + 48 * 2 = 240.
        const i32 top = 144 + 48 * (Phase(g_airAnimTicks, 100) / 25);
        DrawHeroFrame(sheet, left ? 8 : 72, top, 48, 43, -10, 0);
    } else if (InAir() && g_playerVY < -100) {
        DrawHeroFrame(sheet, left ? 64 : 96, 0, 32, 49, -2, 0);
    } else if (InAir() || g_walkAnimTicks == 0) {
        DrawHeroFrame(sheet, left ? 0 : 32, 0, 32, 48, -2, 0);
    } else {
        const i32 quarter = WalkQuarter(100);
        const i32 x = 32 * quarter;
        // The last two left-facing steps start a row lower and are drawn a pixel lower.
        if (left && quarter >= 2)
            DrawHeroFrame(sheet, x, 49, 32, 47, -2, 1);
        else
            DrawHeroFrame(sheet, x, left ? 48 : 96, 32, 48, -2, 0);
    }
}

void DrawDevilKid() {
    const bool left = FacingLeft();
    if (g_playerHurt) {
        DrawHeroFrame(PIC_CHARSET_2, left ? 128 : 160, 120, 32, 40, -8, -8);
        return;
    }
    // Column and row are chosen for the movement first; the throw then adds to the row, so each
    // pose has its own throwing version. Row 40 becomes 200 at g_formTicks 8 and 320 at 3.
    i32 column = left ? 128 : 160;
    i32 row = 0;
    if (InAir()) {
        column = left ? 192 : 224;
        row = g_playerVY > 100 ? 80 : (g_playerVY > -100 ? 40 : 0);
    } else if (g_walkAnimTicks != 0) {
        constexpr i32 ROWS[4] = {0, 40, 0, 80};
        row = ROWS[WalkQuarter(120)];
    }
    // The throwing pose of the 12 ticks after a bone.
    if (g_formTicks > 6)
        row += 160;
    else if (g_formTicks > 0)
        row += 280;
    DrawHeroFrame(PIC_CHARSET_2, column, row, 32, 40, -8, -8);
}

void DrawSpringHopper() {
    const bool left = FacingLeft();
    if (g_attackActive) {
        constexpr i32 LEFT_X[5] = {256, 384, 384, 384, 256};
        constexpr i32 RIGHT_X[5] = {320, 448, 448, 448, 320};
        constexpr i32 TOP[5] = {360, 0, 72, 144, 432};
        const f64 t = g_actionTicks;
        // One index serves all three tables: at 7 ticks i is 1, so the frame's top is 0. Facing
        // left, the 64-wide frame starts 32 pixels further left, so its right half sits where the
        // 32-wide frames are drawn.
        const int i = t <= 5 ? 0 : t <= 9 ? 1 : t <= 13 ? 2 : t <= 17 ? 3 : 4;
        DrawHeroFrame(PIC_CHARSET_2, left ? LEFT_X[i] : RIGHT_X[i], TOP[i], 64, 72, left ? -39 : -7, -17);
        return;
    }
    i32 column = left ? 320 : 352;
    i32 row = 0;
    if (g_playerHurt) {
        row = 288;
    } else if (InAir()) {
        // Row 0 is kept for a rise of 200 or faster after the air ability was used; other fast
        // rises take row 72.
        if (g_playerVY > 100)
            row = 216;
        else if (g_playerVY > -100)
            row = 144;
        else
            row = g_airAbilityUsed && g_playerVY <= -200 ? 0 : 72;
    } else {
        column = left ? 256 : 288;
        constexpr i32 HOP_ROWS[8] = {72, 0, 72, 144, 216, 288, 216, 144};
        // Eight steps of 7 ticks fill the 56-tick hop: 30 ticks give step 4, row 216. Standing
        // still uses 144.
        row = g_walkAnimTicks == 0 ? 144 : HOP_ROWS[Phase(g_walkAnimTicks, 56) / 7];
    }
    DrawHeroFrame(PIC_CHARSET_2, column, row, 32, 72, -7, -17);
}

void DrawLizardMan() {
    const PictureId sheet = PIC_CHARSET_3;
    const bool left = FacingLeft();
    if (g_playerHurt) {
        DrawHeroFrame(sheet, left ? 0 : 48, 384, 48, 64, -11, -14);
        return;
    }
    // The stage of a throw: its row in a column of throw frames.
    const i32 stage = g_formTicks > 8 ? 0 : (g_formTicks > 4 ? 1 : 2);
    // Right-facing throws lie 192 lower than left-facing ones. With g_formTicks 6 the stage is 1,
    // so facing right the row is 256.
    const i32 throwRow = (left ? 0 : 192) + 64 * stage;
    const bool throwing = g_formTicks > 0;
    if (InAir()) {
        if (throwing) {
            DrawHeroFrame(sheet, 352, throwRow, 64, 64, -19, -14);
            return;
        }
        const i32 row = g_playerVY > 100 ? 0 : (g_playerVY > -100 ? 64 : 128);
        DrawHeroFrame(sheet, 96, row + (left ? 0 : 192), 64, 64, -19, -14);
        return;
    }
    // -1 marks standing still and must not reach WALK_ROWS as an index, so the last draw tests for
    // it first.
    const i32 quarter = g_walkAnimTicks == 0 ? -1 : WalkQuarter(100);
    if (throwing) {
        // Steps 0 and 2 have their own throw columns; steps 1 and 3 share column 160 with
        // standing, just as they share row 0 in WALK_ROWS.
        const i32 column = quarter == 0 ? 224 : (quarter == 2 ? 288 : 160);
        DrawHeroFrame(sheet, column, throwRow, 64, 64, -19, -14);
        return;
    }
    constexpr i32 WALK_ROWS[4] = {64, 0, 128, 0};
    DrawHeroFrame(sheet, left ? 0 : 48, quarter < 0 ? 0 : WALK_ROWS[quarter], 48, 64, -11, -14);
}

void DrawVampireKid() {
    i32 row = 0;
    const f64 vy = g_playerVY;
    if (InAir()) {
        // Once he has flapped, the falling frames wait for a higher speed: at vy 150 the row is
        // 200 with no flaps but 160 after one.
        if (g_flapCount == 0)
            row = vy > 100 ? 200 : (vy > -100 ? 160 : 120);
        else if (vy > 200)
            row = 200;
        else if (vy > 100)
            row = 160;
        else if (g_flapCount <= 7)
            row = vy > -50 ? 120 : 240;
        else
            row = vy > -50 ? 280 : 320; // tired after seven flaps
    } else if (g_walkAnimTicks != 0) {
        constexpr i32 ROWS[4] = {40, 0, 80, 0};
        row = ROWS[WalkQuarter(120)];
    }
    DrawHeroFrame(PIC_CHARSET_3, FacingLeft() ? 416 : 464, row, 48, 40, -16, -8);
}

void DrawMuscleBuilder() {
    const bool left = FacingLeft();
    // Both sizes keep the same middle: 96 wide at -24 and 128 wide at -40 are each centred on 24.
    const auto narrow = [](PictureId sheet, i32 x, i32 y, i32 dy = -18) {
        DrawHeroFrame(sheet, x, y, 96, 112, -24, dy);
    };
    const auto wide = [](PictureId sheet, i32 x, i32 y) { DrawHeroFrame(sheet, x, y, 128, 112, -40, -18); };
    if (g_attackActive) {
        switch (g_formSubState) {
        case 0: {
            constexpr i32 ROWS[4] = {224, 112, 336, 112};
            // Each frame lasts 4 of 16 ticks: tick 10 gives index 2, row 336.
            wide(PIC_CHARSET_7, left ? 0 : 128, ROWS[Phase(g_actionTicks, 16) / 4]);
            break;
        }
        case 1: wide(PIC_CHARSET_7, left ? 0 : 128, 0); break;
        // Lifts only the picture, one pixel per tick: at 30 ticks dy is -48, while g_playerY is
        // not changed here.
        case 2: narrow(PIC_CHARSET_6, 320, 112, -18 - i32(g_actionTicks)); break;
        case 3: narrow(PIC_CHARSET_6, 320, 112); break;
        case 4: narrow(PIC_CHARSET_6, 416, 112); break;
        case 5:
            if (g_playerVY < 0)
                wide(PIC_CHARSET_6, 320, 224);
            else
                narrow(PIC_CHARSET_6, left ? 320 : 416, 0);
            break;
        default: break; // no body
        }
        return;
    }
    if (g_playerHurt) {
        wide(PIC_CHARSET_7, left ? 0 : 128, 0);
    } else if (InAir() && g_playerVY > 80) {
        wide(PIC_CHARSET_6, left ? 256 : 384, 336);
    } else if (InAir() && g_playerVY > -80) {
        wide(PIC_CHARSET_6, left ? 0 : 128, 336);
    } else if (InAir()) {
        narrow(PIC_CHARSET_6, left ? 320 : 416, 0);
    } else {
        constexpr i32 ROWS[4] = {112, 0, 224, 0};
        narrow(PIC_CHARSET_6, left ? 128 : 224, g_walkAnimTicks == 0 ? 0 : ROWS[WalkQuarter(140)]);
    }
}

} // namespace

void DrawHeroBody() {
    switch (g_playerForm) {
    case FORM_HERO: DrawHero(); break;
    case FORM_DEVIL_KID: DrawDevilKid(); break;
    case FORM_SPRING_HOPPER: DrawSpringHopper(); break;
    case FORM_LIZARD_MAN: DrawLizardMan(); break;
    case FORM_VAMPIRE_KID: DrawVampireKid(); break;
    case FORM_MUSCLE_BUILDER: DrawMuscleBuilder(); break;
    default: DrawFormBody(g_playerForm); break;
    }
}
