// Frames of the Rune Princess, the Persian Knight, the Snow Flower, the Kid Tank and the Golden Armor.
#include "flow/stage_flow.h"
#include "hero/form_frames.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"

namespace {
// Short sheet names keep each frame of the tables below on one line.
constexpr i32 C8 = PIC_CHARSET_8, C9 = PIC_CHARSET_9, C13 = PIC_CHARSET_13, C15 = PIC_CHARSET_15;
constexpr i32 C17 = PIC_CHARSET_17, C18 = PIC_CHARSET_18, C19 = PIC_CHARSET_19, S2 = PIC_SPRITES_2;
} // namespace

// Form 16.
enum {
    // The values are row numbers of RUNE_PRINCESS_FRAMES, so a pose added or moved here must be
    // added or moved there too. RP_GLIDE_LOWER, for example, is 12 and picks the thirteenth row.
    RP_HURT,
    RP_CHARGE_GROUND_1, // the charge's two rows on the ground, then in the air
    RP_CHARGE_GROUND_2,
    // The drawing code adds 0 or 1 to the first name of a pair, so each pair has to stay adjacent
    // and in this order.
    RP_CHARGE_AIR_1,
    RP_CHARGE_AIR_2,
    RP_MARK_416, // the charge mark by its row
    RP_MARK_448,
    RP_MARK_384,
    RP_RELEASE_GROUND_1, // the release's two rows on the ground, then in the air
    RP_RELEASE_GROUND_2,
    RP_RELEASE_AIR_1,
    RP_RELEASE_AIR_2,
    RP_GLIDE_LOWER, // the lower glide frame, row 384; 416 with up, 448 with down
    RP_GLIDE_BODY,  // the glide body, first column, row 0; see DrawRunePrincessBody
    RP_FALL_1,
    RP_FALL_2,
    RP_APEX,
    RP_RISE,
    RP_STAND,
    // Indexed as RP_WALK_1 plus a quarter from 0 to 3. The second and fourth quarters repeat the
    // standing frame, so the walk goes step, stand, other step, stand.
    RP_WALK_1,
    RP_WALK_2,
    RP_WALK_3,
    RP_WALK_4,
};
// Each row holds one pose as two frames, one per facing: sheet, left, top, width, height and the
// offset from the drawing position. The two glide layers end on the same line, since -7 + 64 and
// 25 + 32 are both 57, so the lower frame lies behind the bottom half of the body.
const HeroFramePair RUNE_PRINCESS_FRAMES[] = {
    {{C9, 96, 80, 48, 80, -14, -31}, {C9, 144, 80, 48, 80, -14, -31}},
    {{C9, 96, 160, 48, 80, -14, -31}, {C9, 144, 160, 48, 80, -14, -31}},
    {{C9, 96, 240, 48, 80, -14, -31}, {C9, 144, 240, 48, 80, -14, -31}},
    {{C8, 256, 0, 48, 80, -14, -31}, {C8, 304, 0, 48, 80, -14, -31}},
    {{C8, 256, 80, 48, 80, -14, -31}, {C8, 304, 80, 48, 80, -14, -31}},
    {{C9, 384, 416, 64, 32, -22, -47}, {C9, 448, 416, 64, 32, -22, -47}},
    {{C9, 384, 448, 64, 32, -22, -47}, {C9, 448, 448, 64, 32, -22, -47}},
    {{C9, 384, 384, 64, 32, -22, -47}, {C9, 448, 384, 64, 32, -22, -47}},
    {{C9, 96, 320, 48, 80, -14, -31}, {C9, 144, 320, 48, 80, -14, -31}},
    {{C9, 96, 400, 48, 80, -14, -31}, {C9, 144, 400, 48, 80, -14, -31}},
    {{C8, 256, 160, 48, 80, -14, -31}, {C8, 304, 160, 48, 80, -14, -31}},
    {{C8, 256, 240, 48, 80, -14, -31}, {C8, 304, 240, 48, 80, -14, -31}},
    {{C9, 192, 384, 64, 32, -22, 25}, {C9, 320, 384, 64, 32, -22, 25}},
    {{C9, 192, 0, 64, 64, -22, -7}, {C9, 320, 0, 64, 64, -22, -7}},
    {{C9, 0, 400, 48, 80, -14, -31}, {C9, 48, 400, 48, 80, -14, -31}},
    {{C9, 96, 0, 48, 80, -14, -31}, {C9, 144, 0, 48, 80, -14, -31}},
    {{C9, 0, 320, 48, 80, -14, -31}, {C9, 48, 320, 48, 80, -14, -31}},
    {{C9, 0, 240, 48, 80, -14, -31}, {C9, 48, 240, 48, 80, -14, -31}},
    {{C9, 0, 0, 48, 80, -14, -31}, {C9, 48, 0, 48, 80, -14, -31}},
    {{C9, 0, 80, 48, 80, -14, -31}, {C9, 48, 80, 48, 80, -14, -31}},
    {{C9, 0, 0, 48, 80, -14, -31}, {C9, 48, 0, 48, 80, -14, -31}},
    {{C9, 0, 160, 48, 80, -14, -31}, {C9, 48, 160, 48, 80, -14, -31}},
    {{C9, 0, 0, 48, 80, -14, -31}, {C9, 48, 0, 48, 80, -14, -31}},
};

// Form 17.
enum {
    // Row numbers of PERSIAN_KNIGHT_FRAMES, 27 in all. The order must match the table, because
    // poses are found by adding a tick band or a walk quarter to the first name of a group.
    PK_HURT,
    PK_SLASH_GROUND, // four rows by the slash's tick bands
    // The explicit + 4 leaves room for the unnamed bands. Ground slashes take rows 1 to 4, air
    // slashes 5 to 8, and the arc comes out at 9.
    PK_SLASH_AIR = PK_SLASH_GROUND + 4,
    PK_SLASH_ARC = PK_SLASH_AIR + 4,
    PK_CHARGE_STAND,
    PK_CHARGE_GROUND,
    PK_CHARGE_AIR,
    PK_CHARGE_FLASH_GROUND,
    PK_CHARGE_FLASH_AIR,
    PK_THRUST,
    // The three rows after the thrust reuse slash pictures: the air slash's third and fourth
    // bands, then the ground slash's fourth.
    PK_AFTER_THRUST,
    PK_AFTER_THRUST_AIR,
    PK_AFTER_THRUST_GROUND,
    PK_FALL,
    PK_APEX,
    PK_RISE,
    PK_STAND,
    PK_WALK_1,
    PK_WALK_2,
    PK_WALK_3,
    PK_WALK_4,
};
// The frames are wider than the body, so the offset changes with the facing to keep the body in
// place. A 96 pixel frame at -64 covers -64 to 32, and one at -16 covers -16 to 80, which are
// mirror images about 8. The thrust's -40 is centred on that same 8 and so serves both facings.
const HeroFramePair PERSIAN_KNIGHT_FRAMES[] = {
    {{C17, 96, 80, 96, 80, -64, -27}, {C17, 288, 80, 96, 80, -16, -27}},
    {{C17, 96, 160, 96, 80, -64, -27}, {C17, 288, 160, 96, 80, -16, -27}},
    {{C17, 96, 240, 96, 80, -64, -27}, {C17, 288, 240, 96, 80, -16, -27}},
    {{C17, 96, 320, 96, 80, -64, -27}, {C17, 288, 320, 96, 80, -16, -27}},
    {{C17, 96, 400, 96, 80, -64, -27}, {C17, 288, 400, 96, 80, -16, -27}},
    {{C18, 0, 0, 96, 80, -64, -27}, {C18, 192, 0, 96, 80, -16, -27}},
    {{C18, 0, 80, 96, 80, -64, -27}, {C18, 192, 80, 96, 80, -16, -27}},
    {{C18, 0, 160, 96, 80, -64, -27}, {C18, 192, 160, 96, 80, -16, -27}},
    {{C18, 0, 240, 96, 80, -64, -27}, {C18, 192, 240, 96, 80, -16, -27}},
    {{C17, 384, 320, 96, 80, -64, -27}, {C17, 384, 400, 96, 80, -16, -27}},
    {{C17, 0, 0, 96, 80, -64, -27}, {C17, 192, 0, 96, 80, -16, -27}},
    {{C18, 0, 320, 96, 80, -64, -27}, {C18, 192, 320, 96, 80, -16, -27}},
    {{C18, 0, 400, 96, 80, -64, -27}, {C18, 192, 400, 96, 80, -16, -27}},
    {{C18, 96, 0, 96, 80, -64, -27}, {C18, 288, 0, 96, 80, -16, -27}},
    {{C18, 96, 80, 96, 80, -64, -27}, {C18, 288, 80, 96, 80, -16, -27}},
    {{C18, 96, 160, 96, 80, -40, -27}, {C18, 288, 160, 96, 80, -40, -27}},
    {{C18, 0, 160, 96, 80, -64, -27}, {C18, 192, 160, 96, 80, -16, -27}},
    {{C18, 0, 240, 96, 80, -64, -27}, {C18, 192, 240, 96, 80, -16, -27}},
    {{C17, 96, 400, 96, 80, -64, -27}, {C17, 288, 400, 96, 80, -16, -27}},
    {{C17, 96, 0, 96, 80, -64, -27}, {C17, 288, 0, 96, 80, -16, -27}},
    {{C17, 0, 400, 96, 80, -64, -27}, {C17, 192, 400, 96, 80, -16, -27}},
    {{C17, 0, 320, 96, 80, -64, -27}, {C17, 192, 320, 96, 80, -16, -27}},
    {{C17, 0, 0, 96, 80, -64, -27}, {C17, 192, 0, 96, 80, -16, -27}},
    {{C17, 0, 160, 96, 80, -64, -27}, {C17, 192, 160, 96, 80, -16, -27}},
    {{C17, 0, 80, 96, 80, -64, -27}, {C17, 192, 80, 96, 80, -16, -27}},
    {{C17, 0, 240, 96, 80, -64, -27}, {C17, 192, 240, 96, 80, -16, -27}},
    {{C17, 0, 80, 96, 80, -64, -27}, {C17, 192, 80, 96, 80, -16, -27}},
};

// Form 18 has no facing: walk A, stand, walk B, rise and float 1, apex, fall, float 2, float 3, hurt
// or attack phase 1 on the ground and in the air, attack phase 0 on the ground and in the air.
const HeroFrame SNOW_FLOWER_FRAMES[] = {
    {C13, 384, 0, 64, 32, -8, -9},    {C13, 384, 40, 64, 32, -8, -9},   {C13, 384, 80, 64, 32, -8, -9},
    {C13, 384, 112, 64, 40, -8, -9},  {C13, 384, 152, 64, 40, -8, -9},  {C13, 384, 192, 64, 40, -8, -9},
    {C13, 384, 232, 64, 40, -8, -9},  {C13, 384, 272, 64, 40, -8, -9},  {C13, 384, 312, 64, 40, -8, -17},
    {C13, 384, 352, 64, 48, -8, -17}, {C13, 384, 400, 64, 40, -8, -17}, {C13, 384, 440, 64, 48, -8, -17},
};
// Row numbers of SNOW_FLOWER_FRAMES. The two attack phases each own a ground frame followed by an
// air frame, and the drawing code adds 1 for the air.
enum {
    SF_WALK_A,
    SF_STAND,
    SF_WALK_B,
    SF_RISE,
    SF_APEX,
    SF_FALL,
    SF_FLOAT_2,
    SF_FLOAT_3,
    SF_PHASE_1,
    // Set by hand because row 9, the air frame of SF_PHASE_1, has no name of its own.
    SF_PHASE_0 = 10
};

// Form 19: aiming, recoil, hurt, air, stand, the walk's stepping frame.
const HeroFramePair KID_TANK_FRAMES[] = {
    {{C15, 0, 0, 96, 64, -32, -8}, {C15, 96, 0, 96, 64, -24, -8}},
    {{C15, 0, 192, 96, 64, -32, -10}, {C15, 96, 192, 96, 64, -24, -10}},
    {{C15, 0, 128, 96, 64, -32, -8}, {C15, 96, 128, 96, 64, -24, -8}},
    {{C15, 0, 192, 96, 64, -32, -10}, {C15, 96, 192, 96, 64, -24, -10}},
    {{C15, 0, 0, 96, 64, -32, -8}, {C15, 96, 0, 96, 64, -24, -8}},
    {{C15, 0, 64, 96, 64, -32, -8}, {C15, 96, 64, 96, 64, -24, -8}},
};
// The aim cursor, centred on the aim point, by the clock's phase of 12.
const HeroFrame KID_TANK_CURSOR_FRAMES[] = {
    {S2, 128, 0, 32, 32, -16, -16},
    {S2, 160, 0, 32, 32, -16, -16},
    {S2, 192, 0, 32, 32, -16, -16},
};

// Form 20: glow, stand, air, and the walk's rows 160 and 320.
const HeroFramePair GOLDEN_ARMOR_FRAMES[] = {
    {{C19, 192, 320, 96, 160, -28, -23}, {C19, 288, 320, 96, 160, -28, -23}},
    {{C19, 0, 0, 96, 160, -28, -23}, {C19, 96, 0, 96, 160, -28, -23}},
    {{C19, 192, 0, 96, 160, -28, -23}, {C19, 288, 0, 96, 160, -28, -23}},
    {{C19, 0, 160, 96, 160, -28, -23}, {C19, 96, 160, 96, 160, -28, -23}},
    {{C19, 0, 320, 96, 160, -28, -23}, {C19, 96, 320, 96, 160, -28, -23}},
};
// Row numbers of GOLDEN_ARMOR_FRAMES, in the table's order.
enum { GA_GLOW, GA_STAND, GA_AIR, GA_WALK_160, GA_WALK_320 };
// The energy ball, its offset centring it: up to 40, 60, 80 and above 80 ticks, each on pulse 2 or
// 3 and then on pulse 0 or 1.
const HeroFrame GOLDEN_ARMOR_BALL_FRAMES[GOLDEN_ARMOR_BALL_ROW_COUNT][2] = {
    {{S2, 168, 72, 16, 16, -8, -8}, {S2, 192, 64, 32, 32, -16, -16}},
    {{S2, 192, 64, 32, 32, -16, -16}, {S2, 224, 64, 48, 48, -24, -24}},
    {{S2, 224, 64, 48, 48, -24, -24}, {S2, 272, 64, 64, 64, -32, -32}},
    {{S2, 272, 64, 64, 64, -32, -32}, {S2, 336, 64, 80, 80, -40, -40}},
};

namespace {

// Picks one of three poses from the vertical speed, which is positive downwards. With b = 120, a
// speed of 121 gives the fall, 120 down to just above -120 the apex, and -120 or less the rise.
// The poses pass through unchanged, so any table's row numbers will do.
int AirBand(f64 b, int fall, int apex, int rise) {
    if (g_playerVY > b) return fall;
    if (g_playerVY > -b) return apex;
    return rise;
}

// Draws the glide in two layers, the lower frame first so that the body covers it. Both are copies
// of table rows whose source position is then adjusted to the buttons, speed and clock, which
// saves a row for each combination.
void DrawRunePrincessGlide() {
    const bool facingRight = g_playerFacing == 1;
    // After 280 hover ticks the lower frame is left out whenever g_framePhase is 1, so it flickers
    // while the body stays steady.
    if (!(g_hoverTicks > 280 && g_framePhase == 1)) {
        HeroFrame lower = FacingFrame(RUNE_PRINCESS_FRAMES[RP_GLIDE_LOWER]);
        // Down is tested before up here and for the body below, so both layers agree when the two
        // buttons are held together.
        if (g_buttonHeld[BUTTON_DOWN] == 1) {
            lower.top = 448;
        } else if (g_buttonHeld[BUTTON_UP] == 1) {
            lower.top = 416;
        }
        DrawHeroFrame(lower);
    }
    HeroFrame body = FacingFrame(RUNE_PRINCESS_FRAMES[RP_GLIDE_BODY]);
    // The second half of each 50 tick cycle uses the next column, 64 pixels to the right: 192
    // becomes 256 for one facing and 320 becomes 384 for the other.
    if (i32(g_glideAnimTicks) % 50 >= 25) body.left += 64;
    // Hovering without sideways speed counts as moving with the facing. Only a drift against it
    // selects the second group of rows.
    const bool withFacing = g_playerVX == 0 || (facingRight ? g_playerVX >= 0 : g_playerVX <= 0);
    // The row is a sum of two choices: 0 or 192 for the drift, then 0, 64 or 128 for level, up or
    // down. Drifting backwards with down held gives 192 + 128 = 320, the last body row before the
    // lower frames start at 384.
    body.top = withFacing ? 0 : 192;
    if (g_buttonHeld[BUTTON_DOWN] == 1) {
        body.top += 128;
    } else if (g_buttonHeld[BUTTON_UP] == 1) {
        body.top += 64;
    }
    DrawHeroFrame(body);
}

} // namespace

// Tests the states in order of priority: hurt, attack, glide, then the plain air and ground poses.
// Each of the first three returns, so an attack hides the glide and being hurt hides both.
void DrawRunePrincessBody() {
    if (g_playerHurt == 1) {
        DrawHeroFrame(FacingFrame(RUNE_PRINCESS_FRAMES[RP_HURT]));
        return;
    }
    const bool air = g_playerOnGround == 0;
    if (g_attackActive == 1) {
        if (g_formSubState == 0) {
            // The two charge rows swap every 8 ticks. The attack code zeroes g_spinTicks when the
            // charge starts, so it opens on the first row.
            const int second = i32(g_spinTicks) % 16 < 8 ? 0 : 1;
            DrawHeroFrame(
                FacingFrame(RUNE_PRINCESS_FRAMES[(air ? RP_CHARGE_AIR_1 : RP_CHARGE_GROUND_1) + second]));
            // For the first 16 ticks the mark blinks on one fixed row. After that it is drawn on
            // each frame and steps through its three rows.
            if (g_actionTicks < 16) {
                if (g_framePhase == 1) DrawHeroFrame(FacingFrame(RUNE_PRINCESS_FRAMES[RP_MARK_416]));
            } else {
                // Each mark lasts 4 ticks of a 12 tick cycle. At 21 spin ticks the remainder is 9,
                // which picks RP_MARK_384.
                const i32 q = i32(g_spinTicks) % 12;
                const int mark = q < 4 ? RP_MARK_448 : q < 8 ? RP_MARK_416 : RP_MARK_384;
                DrawHeroFrame(FacingFrame(RUNE_PRINCESS_FRAMES[mark]));
            }
        } else {
            // The release swaps its rows every 4 ticks and counts by g_actionTicks, not by the
            // spin clock.
            const int second = i32(g_actionTicks) % 8 < 4 ? 0 : 1;
            DrawHeroFrame(
                FacingFrame(RUNE_PRINCESS_FRAMES[(air ? RP_RELEASE_AIR_1 : RP_RELEASE_GROUND_1) + second]));
        }
        return;
    }
    if (g_glideActive == 1) {
        DrawRunePrincessGlide();
        return;
    }
    int pose;
    if (air) {
        // The same three speed bands as AirBand with a limit of 70, written out because the fall
        // alternates two frames, 25 ticks each.
        pose = g_playerVY > 70 ? (i32(g_airAnimTicks) % 50 < 25 ? RP_FALL_1 : RP_FALL_2)
                               : (g_playerVY > -70 ? RP_APEX : RP_RISE);
    } else {
        pose = g_walkAnimTicks == 0 ? RP_STAND : RP_WALK_1 + WalkQuarter(g_walkAnimTicks, 120);
    }
    DrawHeroFrame(FacingFrame(RUNE_PRINCESS_FRAMES[pose]));
}

// Chooses one body pose and draws the slash arc over it when needed. Being hurt wins over
// attacking, and attacking over the air and ground poses.
void DrawPersianKnightBody() {
    const bool air = g_playerOnGround == 0;
    const f64 t = g_actionTicks;
    // Stays -1 for an attack sub-state outside 0 to 3, and then nothing is drawn.
    int pose = -1;
    bool arc = false;
    if (g_playerHurt == 1) {
        pose = PK_HURT;
    } else if (g_attackActive == 1) {
        switch (g_formSubState) {
        case 0: {
            // The bands end at ticks 3, 6 and 12, and the last has no end. At tick 8 in the air
            // the band is 2, so the pose is row 5 + 2 = 7.
            const int band = t <= 3 ? 0 : t <= 6 ? 1 : t <= 12 ? 2 : 3;
            pose = (air ? PK_SLASH_AIR : PK_SLASH_GROUND) + band;
            // The arc shows only in the first half of the third band, after tick 6 and up to tick
            // 9.
            arc = t > 6 && t <= 9;
            break;
        }
        case 1:
            // The first 5 ticks show the standing picture, in the air as well.
            if (t < 5) {
                pose = PK_CHARGE_STAND;
            } else if (t > 35 && i32(t) % 4 < 2) {
                // Past tick 35 the charge flashes for two ticks out of four: ticks 36 and 37 take
                // the flash row, 38 and 39 the normal one.
                pose = air ? PK_CHARGE_FLASH_AIR : PK_CHARGE_FLASH_GROUND;
            } else {
                pose = air ? PK_CHARGE_AIR : PK_CHARGE_GROUND;
            }
            break;
        case 2: pose = PK_THRUST; break;
        case 3: pose = t <= 17 ? PK_AFTER_THRUST : air ? PK_AFTER_THRUST_AIR : PK_AFTER_THRUST_GROUND; break;
        default: break;
        }
    } else if (air) {
        pose = AirBand(120, PK_FALL, PK_APEX, PK_RISE);
    } else {
        pose = g_walkAnimTicks == 0 ? PK_STAND : PK_WALK_1 + WalkQuarter(g_walkAnimTicks, 100);
    }
    if (pose < 0) return;
    DrawHeroFrame(FacingFrame(PERSIAN_KNIGHT_FRAMES[pose]));
    if (arc) DrawHeroFrame(FacingFrame(PERSIAN_KNIGHT_FRAMES[PK_SLASH_ARC]));
}

// Works without FacingFrame, since each pose has a single picture. Being hurt shares the frames of
// attack phase 1.
void DrawSnowFlowerBody() {
    const bool air = g_playerOnGround == 0;
    int pose;
    if (g_playerHurt == 1) {
        pose = SF_PHASE_1 + (air ? 1 : 0);
    } else if (g_attackActive == 1) {
        pose = (g_framePhase == 1 ? SF_PHASE_1 : SF_PHASE_0) + (air ? 1 : 0);
    } else if (!air) {
        // The standing frame sits between the two steps, so the table needs only three walking
        // pictures.
        static constexpr int kPose[4] = {SF_WALK_A, SF_STAND, SF_WALK_B, SF_STAND};
        pose = g_walkAnimTicks == 0 ? SF_STAND : kPose[WalkQuarter(g_walkAnimTicks, 100)];
    } else if (g_buttonHeld[BUTTON_JUMP] == 1 && g_playerVY > -100 && g_playerActing == 0) {
        // Reached with jump held, no action running and a rise slower than 100. While g_jumpHeld
        // is set the rise frame stays; once it is zero, three float frames take turns, 25 ticks
        // each.
        if (g_jumpHeld != 0) {
            pose = SF_RISE;
        } else {
            const i32 phase = i32(g_airAnimTicks) % 75;
            pose = phase < 25 ? SF_RISE : phase < 50 ? SF_FLOAT_2 : SF_FLOAT_3;
        }
    } else {
        pose = AirBand(100, SF_FALL, SF_APEX, SF_RISE);
    }
    DrawHeroFrame(SNOW_FLOWER_FRAMES[pose]);
}

// The poses are literal row numbers of KID_TANK_FRAMES. Unlike the forms above, aiming and recoil
// are tested before being hurt, so the hurt row shows only outside those two sub-states.
void DrawKidTankBody() {
    int pose;
    if (g_attackActive == 1 && g_formSubState == 0) {
        pose = 0;
    } else if (g_attackActive == 1 && g_formSubState == 1) {
        pose = 1;
    } else if (g_playerHurt == 1) {
        pose = 2;
    } else if (g_playerOnGround == 0) {
        pose = 3;
    } else {
        // The stepping frame fills the first 25 ticks of each 50, the standing frame the rest.
        pose = g_walkAnimTicks != 0 && i32(g_walkAnimTicks) % 50 < 25 ? 5 : 4;
    }
    DrawHeroFrame(FacingFrame(KID_TANK_FRAMES[pose]));
    // The cursor belongs to aiming alone. It is drawn at the aim point, not at the body's
    // position, and changes frame every 4 clock ticks.
    if (g_attackActive == 1 && g_formSubState == 0) {
        const i32 q = i32(g_clockTicks) % 12;
        DrawHeroFrameAt(KID_TANK_CURSOR_FRAMES[q < 4   ? 0
                                               : q < 8 ? 1
                                                       : 2],
                        i32(g_cannonAimX), i32(g_cannonAimY));
    }
}

// An attack is drawn completely in the first branch, which returns. The table has no hurt row, so
// g_playerHurt is not consulted.
void DrawGoldenArmorBody() {
    if (g_attackActive == 1) {
        // The body alternates glow and standing frames every two ticks for the whole attack.
        DrawHeroFrame(FacingFrame(GOLDEN_ARMOR_FRAMES[i32(g_actionTicks) % 4 < 2 ? GA_GLOW : GA_STAND]));
        const f64 t = g_actionTicks;
        if (g_formSubState == 1 && t > 20) {
            // The ball grows by tick band, and the larger frame of one band is the smaller frame
            // of the next. At tick 50 it pulses between 32 and 48 pixels, at tick 70 between 48
            // and 64.
            const int band = t <= 40 ? 0 : t <= 60 ? 1 : t <= 80 ? 2 : 3;
            const int pulse = i32(t) % 4 >= 2 ? 0 : 1;
            // The body frame runs from -28 to 68 around g_playerX, so its middle is at 20. Both
            // ball positions lie 60 pixels from there: 80 to the right, -40 to the left.
            const i32 cx = i32(g_playerX) + (g_playerFacing == 1 ? 80 : -40);
            DrawHeroFrameAt(GOLDEN_ARMOR_BALL_FRAMES[band][pulse], cx, i32(g_playerY) + 32);
        }
        return;
    }
    int pose;
    if (g_playerOnGround == 0) {
        pose = GA_AIR;
    } else {
        static constexpr int kPose[4] = {GA_WALK_160, GA_STAND, GA_WALK_320, GA_STAND};
        pose = g_walkAnimTicks == 0 ? GA_STAND : kPose[WalkQuarter(g_walkAnimTicks, 130)];
    }
    DrawHeroFrame(FacingFrame(GOLDEN_ARMOR_FRAMES[pose]));
}
