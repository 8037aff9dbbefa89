/*
 * Turns a form number into one body-drawing call, and gives those body routines shared helpers to
 * choose a frame by facing or walk timer and draw it at its offset.
 */
#include "hero/form_frames.h"

#include "hero/player_frames.h"
#include "hero/player_state.h"
#include "platform/display.h"
#include "platform/drawing.h"

// Width and height become right and bottom edges here; frame.sheet indexes g_pictures unchecked,
// so it must be a valid slot.
void DrawHeroFrameAt(const HeroFrame& frame, i32 x, i32 y) {
    DrawSpriteWorld(x + frame.dx, y + frame.dy, &g_pictures[frame.sheet], frame.left, frame.top,
                    frame.left + frame.w, frame.top + frame.h);
}

void DrawHeroFrame(const HeroFrame& frame) {
    DrawHeroFrame(PictureId(frame.sheet), frame.left, frame.top, frame.w, frame.h, frame.dx, frame.dy);
}

// Returns a reference into pose, so the pair must outlive its use; any facing other than 1 selects
// the left frame.
const HeroFrame& FacingFrame(const HeroFramePair& pose) {
    return g_playerFacing == 1 ? pose.r : pose.l;
}

// The period must be nonzero. With period 100, ticks 130.7 truncate to 130, phase 30, giving
// quarter 1.
int WalkQuarter(f64 ticks, i32 period) {
    const f64 phase = f64(i32(ticks) % period);
    if (phase < period / 4.0) return 0;
    if (phase < period / 2.0) return 1;
    if (phase < period * 3 / 4.0) return 2;
    return 3;
}

void DrawFormBody(u32 form) {
    switch (form) {
    case 6: DrawGuardianBody(); break;
    case 7: DrawTorchFlowerBody(); break;
    case 8: DrawOctoJellyBody(); break;
    case 9: DrawAirForceKidBody(); break;
    case 10: DrawYankeeMonkeyBody(); break;
    case 11: DrawPikoBody(); break;
    case 12: DrawPlasmaBitBody(); break;
    case 13: DrawOccultAntennaBody(); break;
    case 14: DrawArmyManiacBody(); break;
    case 15: DrawSalamanderBody(); break;
    case 16: DrawRunePrincessBody(); break;
    case 17: DrawPersianKnightBody(); break;
    case 18: DrawSnowFlowerBody(); break;
    case 19: DrawKidTankBody(); break;
    case 20: DrawGoldenArmorBody(); break;
    case 21: DrawHologramSphereBody(); break;
    case 22:
    case 23:
    case 24: DrawLittleDollBody(); break;
    case 25: DrawStarKidBody(); break;
    default: break;
    }
}
