// Form 6, the Guardian: the spear, the body over it and the thrust effect at the spear's tip.
#include "flow/stage_flow.h"
#include "hero/form_frames.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"

namespace {
constexpr i32 C12 = PIC_CHARSET_12, C13 = PIC_CHARSET_13;
} // namespace

const HeroFramePair GUARDIAN_SPEAR_FRAMES[] = {
    {{C12, 392, 0, 24, 128, -16, -69}, {C12, 424, 128, 24, 128, 16, -69}},  // hurt
    {{C12, 320, 256, 96, 96, -61, -27}, {C12, 416, 256, 96, 96, -11, -27}}, // thrust, drawn back
    {{C12, 256, 480, 128, 32, -73, 26}, {C12, 384, 480, 128, 32, -31, 26}}, // going out, up to 8
    {{C12, 256, 432, 128, 32, -81, 16}, {C12, 384, 432, 128, 32, -23, 16}}, // up to 12
    {{C12, 256, 384, 128, 32, -92, 12}, {C12, 384, 384, 128, 32, -12, 12}}, // up to 16
    {{C12, 256, 352, 128, 32, -108, 12}, {C12, 384, 352, 128, 32, 4, 12}},  // stretched
    {{C12, 320, 256, 96, 96, -81, -31}, {C12, 416, 256, 96, 96, 9, -31}},   // recovering
    {{C12, 336, 128, 40, 128, -25, -65}, {C12, 464, 0, 40, 128, 9, -65}},   // upward, up to 5
    {{C12, 320, 256, 96, 96, -61, -29}, {C12, 416, 256, 96, 96, -11, -29}}, // up to 10
    {{C12, 336, 128, 40, 128, -25, -65}, {C12, 464, 0, 40, 128, 9, -65}},   // up to 15
    {{C13, 0, 0, 64, 112, -65, -65}, {C13, 64, 0, 64, 112, 25, -65}},       // up to 20
    {{C13, 0, 0, 64, 112, -72, -85}, {C13, 64, 0, 64, 112, 32, -85}},       // up to 41
    {{C12, 336, 128, 40, 128, -41, -76}, {C12, 464, 0, 40, 128, 25, -76}},  // above 41
    {{C12, 464, 0, 40, 128, -28, -71}, {C12, 336, 128, 40, 128, 12, -71}},  // falling
    {{C12, 432, 0, 24, 128, -18, -70}, {C12, 384, 128, 24, 128, 18, -70}},  // top of the jump
    {{C12, 392, 0, 24, 128, -16, -69}, {C12, 424, 128, 24, 128, 16, -69}},  // rising
    {{C12, 352, 0, 16, 128, -14, -68}, {C12, 472, 128, 16, 128, 22, -68}},  // standing, even steps
    {{C12, 352, 0, 16, 128, -14, -67}, {C12, 472, 128, 16, 128, 22, -67}},  // walk phases 1 and 3
};

// Rows: hurt; thrust by its six tick bands; upward thrust by its six; falling, top, rising, standing;
// the four walk quarters.
const HeroFramePair GUARDIAN_BODY_FRAMES[] = {
    {{C12, 0, 432, 64, 72, -20, -11}, {C12, 64, 432, 64, 72, -20, -11}},
    {{C12, 128, 72, 64, 72, -28, -11}, {C12, 192, 72, 64, 72, -12, -11}},
    {{C12, 128, 0, 64, 72, -28, -11}, {C12, 192, 0, 64, 72, -12, -11}},
    {{C12, 128, 72, 64, 72, -28, -11}, {C12, 192, 72, 64, 72, -12, -11}},
    {{C12, 128, 144, 64, 72, -28, -11}, {C12, 192, 144, 64, 72, -12, -11}},
    {{C12, 128, 216, 64, 72, -28, -11}, {C12, 192, 216, 64, 72, -12, -11}},
    {{C12, 128, 144, 64, 72, -28, -11}, {C12, 192, 144, 64, 72, -12, -11}},
    {{C12, 128, 360, 64, 72, -28, -11}, {C12, 192, 360, 64, 72, -12, -11}},
    {{C12, 128, 288, 64, 72, -28, -11}, {C12, 192, 288, 64, 72, -12, -11}},
    {{C12, 128, 360, 64, 72, -28, -11}, {C12, 192, 360, 64, 72, -12, -11}},
    {{C12, 128, 432, 64, 72, -28, -11}, {C12, 192, 432, 64, 72, -12, -11}},
    {{C12, 256, 0, 64, 72, -28, -11}, {C12, 256, 72, 64, 72, -12, -11}},
    {{C12, 128, 432, 64, 72, -28, -11}, {C12, 192, 432, 64, 72, -12, -11}},
    {{C12, 0, 360, 64, 72, -20, -11}, {C12, 64, 360, 64, 72, -20, -11}},
    {{C12, 0, 288, 64, 72, -20, -11}, {C12, 64, 288, 64, 72, -20, -11}},
    {{C12, 0, 216, 64, 72, -20, -11}, {C12, 64, 216, 64, 72, -20, -11}},
    {{C12, 0, 0, 64, 72, -20, -11}, {C12, 64, 0, 64, 72, -20, -11}},
    {{C12, 0, 72, 64, 72, -20, -11}, {C12, 64, 72, 64, 72, -20, -11}},
    {{C12, 0, 0, 64, 72, -20, -11}, {C12, 64, 0, 64, 72, -20, -11}},
    {{C12, 0, 144, 64, 72, -20, -11}, {C12, 64, 144, 64, 72, -20, -11}},
    {{C12, 0, 0, 64, 72, -20, -11}, {C12, 64, 0, 64, 72, -20, -11}},
};

// The forward thrust's three frames, then the upward thrust's three.
const HeroFramePair GUARDIAN_EFFECT_FRAMES[] = {
    {{C13, 128, 192, 96, 64, -116, 4}, {C13, 224, 256, 96, 64, 44, 4}},
    {{C13, 224, 192, 96, 64, -116, 4}, {C13, 128, 320, 96, 64, 44, 4}},
    {{C13, 128, 256, 96, 64, -116, 4}, {C13, 224, 320, 96, 64, 44, 4}},
    {{C13, 128, 0, 64, 96, -80, -101}, {C13, 128, 96, 64, 96, 40, -101}},
    {{C13, 192, 0, 64, 96, -80, -101}, {C13, 192, 96, 64, 96, 40, -101}},
    {{C13, 256, 0, 64, 96, -80, -101}, {C13, 256, 96, 64, 96, 40, -101}},
};

namespace {

// The tick band of the thrust (sub-states 0 and 2): 0 up to 4, ... 5 above 32.
int ThrustBand(f64 t) {
    if (t <= 4) return 0;
    if (t <= 8) return 1;
    if (t <= 12) return 2;
    if (t <= 16) return 3;
    if (t <= 32) return 4;
    return 5;
}

// The tick band of the upward thrust (sub-state 1): 0 up to 5, ... 5 above 41.
int UpwardBand(f64 t) {
    if (t <= 5) return 0;
    if (t <= 10) return 1;
    if (t <= 15) return 2;
    if (t <= 20) return 3;
    if (t <= 41) return 4;
    return 5;
}

// -1 draws no layer: an attack sub-state the rule does not list.
int SpearPose() {
    if (g_playerHurt == 1) return GUARDIAN_SPEAR_HURT;
    if (g_attackActive == 1) {
        if (g_formSubState == 0 || g_formSubState == 2)
            return GUARDIAN_SPEAR_THRUST_BACK + ThrustBand(g_actionTicks);
        if (g_formSubState == 1) return GUARDIAN_SPEAR_UP_5 + UpwardBand(g_actionTicks);
        return -1;
    }
    if (g_playerOnGround == 0) {
        if (g_playerVY > 120) return GUARDIAN_SPEAR_FALL;
        if (g_playerVY > -120) return GUARDIAN_SPEAR_TOP;
        return GUARDIAN_SPEAR_RISE;
    }
    if (g_walkAnimTicks == 0) return GUARDIAN_SPEAR_GROUND;
    const int quarter = WalkQuarter(g_walkAnimTicks, 140);
    return quarter == 0 || quarter == 2 ? GUARDIAN_SPEAR_GROUND_STEP : GUARDIAN_SPEAR_GROUND;
}

int BodyPose() {
    if (g_playerHurt == 1) return 0;
    if (g_attackActive == 1) {
        if (g_formSubState == 0 || g_formSubState == 2) return 1 + ThrustBand(g_actionTicks);
        if (g_formSubState == 1) return 7 + UpwardBand(g_actionTicks);
        return -1;
    }
    if (g_playerOnGround == 0) {
        if (g_playerVY > 120) return 13;
        if (g_playerVY > -120) return 14;
        return 15;
    }
    if (g_walkAnimTicks == 0) return 16;
    return 17 + WalkQuarter(g_walkAnimTicks, 140);
}

int EffectPose() {
    if (g_attackActive != 1) return -1;
    const f64 t = g_actionTicks;
    if (g_formSubState == 0 && t > 16 && t <= 25) return t <= 19 ? 0 : t <= 22 ? 1 : 2;
    if (g_formSubState == 1 && t > 20 && t <= 29) return t <= 23 ? 3 : t <= 26 ? 4 : 5;
    return -1;
}

// The spear and body layers come from the flash sheet while a full charge is held, and in the first
// 16 ticks of the charged thrust, on every other frame.
bool Flashing() {
    if (g_framePhase != 1) return false;
    if (g_chargeTicks > 60 && g_chargeActive == 1) return true;
    return g_attackActive == 1 && g_formSubState == 2 && g_actionTicks <= 16;
}

void DrawLayer(const HeroFrame& frame, bool flash) {
    HeroFrame f = frame;
    if (flash && f.sheet == PIC_CHARSET_12) f.sheet = PIC_CHARSET_14;
    DrawHeroFrame(f);
}

} // namespace

void DrawGuardianBody() {
    const bool flash = Flashing();
    const int spear = SpearPose();
    if (spear >= 0) DrawLayer(FacingFrame(GUARDIAN_SPEAR_FRAMES[spear]), flash);
    const int body = BodyPose();
    if (body >= 0) DrawLayer(FacingFrame(GUARDIAN_BODY_FRAMES[body]), flash);
    const int effect = EffectPose();
    if (effect >= 0) DrawHeroFrame(FacingFrame(GUARDIAN_EFFECT_FRAMES[effect]));
}
