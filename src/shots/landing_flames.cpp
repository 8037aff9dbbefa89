/*
 * Lands flying flames and shrinks them away. The caller keeps the landed flag, timer and step,
 * which must start at 0 for the burning out to run from its beginning.
 */
#include "shots/landing_flames.h"

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"

namespace {

// The box of each shrinking step and how far its corner moves to keep the bottom middle in place.
struct BurnStep {
    f64 afterTicks;
    i32 size, dx, dy;
};
// Going from 21 to 14 px moves y down by 7, so the bottom edge stays at the old y + 21.
constexpr BurnStep BURN_STEPS[3] = {{4, 21, 4, 7}, {8, 14, 4, 7}, {12, 7, 3, 7}};
constexpr f64 BURNT_OUT_TICKS = 16;

} // namespace

void SweepLandingFlame(Shot& s, u8* landed) {
    if (ShotBrokeBlocks(s)) return;
    SweepShot(s);
    if (!SweepTouchedAny()) return;
    s.vx = 0;
    s.vy = 70;
    *landed = 1;
}

void BurnOutFlame(Shot& s, f64* fizzleTicks, i32* fizzleStep) {
    if (*fizzleTicks == 0) PlaySoundBuffer(g_sounds[SND_STEAM_E]);
    *fizzleTicks += 60.0 * g_frameSeconds;
    if (*fizzleStep == 0) {
        *fizzleStep = 1;
    } else if (*fizzleStep >= 1 && *fizzleStep <= 3) {
        // At most one shrink happens per pass, even if a long frame skips several times.
        const BurnStep& b = BURN_STEPS[*fizzleStep - 1];
        if (*fizzleTicks > b.afterTicks) {
            s.w = s.h = b.size;
            s.x += b.dx;
            s.y += b.dy;
            *fizzleStep += 1;
        }
    } else if (*fizzleTicks > BURNT_OUT_TICKS) {
        MarkShot(s);
    }
}
