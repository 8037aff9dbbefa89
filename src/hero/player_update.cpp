/*
 * Runs one pass of the hero's control and turns buttons into speed and a wanted position.
 * UpdatePlayer first settles whether a hover or glide is on, then runs either the current motion
 * or NormalControl, and last adds wind and belts. Within NormalControl, gliding and climbing
 * replace the ordinary steering, gravity and jumping. Solid tiles do not stop these moves;
 * ResolvePlayerMove sweeps them afterwards from the previous position. PushPlayerOutOfTiles is the
 * fallback that eases an overlapping box out.
 */
#include "hero/player_update.h"

#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "hero/player_attack.h"
#include "hero/player_common.h"
#include "hero/player_damage.h"
#include "hero/player_motion.h"
#include "hero/player_state.h"
#include "world/tile_layer.h"

using namespace hero;

namespace {

bool OnGround() {
    return g_playerOnGround != 0;
}
// The same test stands in player_move.cpp; the two must agree on which side counts as the floor.
bool Flipped() {
    return g_playerForm == FORM_PIKO && g_gravityNormal == 0;
}
bool DirectionHeld() {
    return Held(BUTTON_LEFT) || Held(BUTTON_RIGHT);
}
// The hero's corner as a pixel (truncated first), plus an offset.
i32 PixelX(i32 offset = 0) {
    return i32(g_playerX) + offset;
}
i32 PixelY(i32 offset = 0) {
    return i32(g_playerY) + offset;
}
bool Passable(f64 x, f64 y) {
    return IsPassableTile(GetTileAtPixel(i32(x), i32(y))) != 0;
}

// Forms 9, 12 and 16: the jump button held in the air keeps a hover or glide going for a while.
void UpdateHoldJumpAbility(bool wasActive) {
    // UpdatePlayer clears g_glideActive before the call, so the hover has to be earned again in
    // each pass. wasActive carries the previous state and tells a start from a continuation.
    const u32 form = g_playerForm;
    bool considered = false;
    if (form == FORM_AIR_FORCE_KID) considered = g_attackActive == 0;
    if (form == FORM_PLASMA_BIT) considered = true;
    if (form == FORM_RUNE_PRINCESS) considered = g_attackActive == 0 && g_airAbilityUsed == 0;
    // g_jumpHeld is still set while the take-off press drives the rise, so a hover starts only
    // after the button was let go or the hero began to fall.
    if (!considered || OnGround() || g_jumpHeld || g_playerHurt) return;

    // Ticks run at 60 a second: 2 seconds by default, 4 for FORM_PLASMA_BIT and 6 for
    // FORM_RUNE_PRINCESS.
    f64 limit = 120;
    if (form == FORM_PLASMA_BIT) limit = 240;
    if (form == FORM_RUNE_PRINCESS) limit = 360;
    // Letting go uses up the princess's glide until the abilities are reset. The other two forms
    // keep g_hoverTicks and may go on with the time that is left.
    if (!Held(BUTTON_JUMP) || g_hoverTicks >= limit) {
        if (form == FORM_RUNE_PRINCESS && wasActive) g_airAbilityUsed = 1;
        g_airControl = 1.0;
        g_glideSpeedCap = 0;
        return;
    }
    g_glideActive = 1;
    if (form == FORM_PLASMA_BIT && !wasActive) Sound(SND_RPG_20);
    if (form != FORM_RUNE_PRINCESS) g_airControl = 0.5;
    g_hoverEffectTicks += 60 * Dt();
    g_hoverTicks += 60 * Dt();
    // The timer counts up from a negative value: after a reset to 0 the first pass shows an effect
    // at once, and -10 then delays the next by 10 ticks, a sixth of a second.
    if (g_hoverEffectTicks < 0) return;
    g_hoverEffectTicks = -10;
    if (form == FORM_PLASMA_BIT) {
        SpawnEffect(EFFECT_PLASMA, PixelX(15), PixelY(40));
    } else if (form == FORM_AIR_FORCE_KID) {
        SpawnEffect(EFFECT_JET, PixelX(8), PixelY(34));
        Sound(SND_JET1);
    } else {
        const i32 a = RandomRange(0, 16);
        const i32 b = RandomRange(0, 16);
        const i32 x = g_playerFacing ? PixelX() + a - 16 : PixelX() + a + 20;
        SpawnEffect(EFFECT_PUFF_LONG, x, PixelY() + b + 44);
        g_hoverEffectTicks = -4.5;
        // The faster the glide, the higher up this chain the note: at 200 px/s it is
        // SND_MUSIC_BOX_B, and from 370 on the initial choice stays.
        if (!Pressed(BUTTON_JUMP)) {
            const f64 speed = Abs(g_playerVX);
            SoundId note = SND_MUSIC_BOX_D;
            if (speed < 60)
                note = SND_MUSIC_BOX_A;
            else if (speed < 130)
                note = SND_MUSIC_BOX_AS;
            else if (speed < 210)
                note = SND_MUSIC_BOX_B;
            else if (speed < 290)
                note = SND_MUSIC_BOX_C;
            else if (speed < 370)
                note = SND_MUSIC_BOX_CS;
            Sound(note);
        }
    }
}

// Form 16: a glide that starts or ends shows a puff; its start slows the hero down.
void UpdateGlideChange(bool wasActive) {
    // Must follow UpdateHoldJumpAbility, since it compares that result with the previous pass.
    // Landing also ends a glide this way.
    if (g_playerForm != FORM_RUNE_PRINCESS || (g_glideActive != 0) == wasActive) return;
    SpawnEffect(EFFECT_PUFF, PixelX(10), PixelY(24));
    Sound(SND_RPG_05);
    if (!g_glideActive) {
        g_glideAnimTicks = 0;
    } else {
        // A glide entered at 300 px/s sideways and -600 upwards starts at 60 and -100.
        g_playerVX = Clamp(g_playerVX, -60, 60);
        g_playerVY = Clamp(g_playerVY, -100, 160);
    }
}

// Forms 7 and 18 fall slowly with the jump button held, to a loop of four marimba notes.
void UpdateSlowFall() {
    if (g_playerForm != FORM_TORCH_FLOWER && g_playerForm != FORM_SNOW_FLOWER) return;
    if (!Held(BUTTON_JUMP) || g_playerActing) {
        // Both branches write the limit, so for these two forms it is set anew in each pass,
        // whatever it was before.
        g_maxFallSpeed = 610;
        g_slowFallTicks = 0;
        return;
    }
    g_maxFallSpeed = 103;
    if (g_playerVY <= 0 || OnGround()) return;
    g_slowFallTicks += 60 * Dt();
    // One timer also stores which note comes next, by jumping between distant bands. From 0 it
    // passes 4, plays the first note and jumps to 100; past 104 it plays the second and jumps to
    // 10000, then likewise to 1000000, and the fourth note returns it to 0. Each note thus comes a
    // little over 4 ticks after the last.
    f64& t = g_slowFallTicks;
    if (t > 1000004) {
        t = 0;
        Sound(SND_MARIMBA_A);
    } else if (t > 10004 && t < 1000000) {
        t = 1000000;
        Sound(SND_MARIMBA_GS);
    } else if (t > 104 && t < 10000) {
        t = 10000;
        Sound(SND_MARIMBA_G);
    } else if (t > 4 && t < 100) {
        t = 100;
        Sound(SND_MARIMBA_FS);
    }
}

// Form 16's glide, in place of the normal control.
void GlideMovement() {
    const f64 dt = Dt();
    // The cap shrinks by 6.8 px/s per tick after tick 280: at 320 it is 328 and at 360, where the
    // glide ends, 56. This slows him down before he drops out of it.
    g_glideSpeedCap = g_hoverTicks <= 280 ? 600 : (280 - g_hoverTicks) * 6.8 + 600;
    if (OnGround()) g_glideSpeedCap *= 0.45;
    f64& vx = g_playerVX;
    // Without a direction he still speeds up the way he faces. Steering against the motion works
    // at 520, almost twice the 270 along it, and turns the facing at once.
    if (!Held(BUTTON_LEFT) && !Held(BUTTON_RIGHT)) {
        vx += g_playerFacing ? 190 * dt : -190 * dt;
    } else if (vx >= 0) {
        if (Held(BUTTON_LEFT)) {
            vx -= 520 * dt;
            g_playerFacing = 0;
        } else {
            vx += 270 * dt;
            g_playerFacing = 1;
        }
    } else if (Held(BUTTON_LEFT)) {
        vx -= 270 * dt;
        g_playerFacing = 0;
    } else {
        vx += 520 * dt;
        g_playerFacing = 1;
    }
    vx = Clamp(vx, -g_glideSpeedCap, g_glideSpeedCap);

    f64& vy = g_playerVY;
    // Climbing and diving are paid for with forward speed: at 300 px/s sideways the vertical speed
    // reaches at most 120, and at a standstill holding up gives no climb.
    if (Held(BUTTON_UP)) {
        vy -= 400 * dt;
        if (vy < -0.4 * Abs(vx)) vy = -0.4 * Abs(vx);
    } else if (Held(BUTTON_DOWN)) {
        vy += 400 * dt;
        if (vy > 0.4 * Abs(vx)) vy = 0.4 * Abs(vx);
    } else {
        vy = TowardZero(vy, 100 * dt);
        if (vy > -30 && vy < 30) vy = 0;
    }
    if (OnGround() && vy > 50) vy = 50;
    if (g_playerTouchCeiling && vy < -50) vy = -50;

    // ResolvePlayerMove clears g_playerVX at a wall, so the crash is judged by the speed saved
    // before the contacts. Beyond 350 px/s either way it costs a point.
    if (g_playerTouchLeft && (g_playerContactVX < -350 || g_playerContactVX > 350)) {
        DamagePlayer(1, 0);
        SpawnEffect(EFFECT_SPARK, PixelX(), PixelY(24));
    }
    if (g_playerTouchRight && (g_playerContactVX < -350 || g_playerContactVX > 350)) {
        DamagePlayer(1, 1);
        SpawnEffect(EFFECT_SPARK, PixelX(20), PixelY(24));
    }
    g_playerX += vx * dt;
    g_playerY += vy * dt;
    g_glideAnimTicks += (Abs(vx) + 100) * dt;
}

// Form 8 on a wall: climbing, the wall jump, letting go and stepping over the top.
void ClimbMovement() {
    const f64 dt = Dt();
    // Both speeds stay 0 on the wall and the position is moved directly; NormalControl returns
    // before gravity is applied.
    g_playerVX = 0;
    g_playerVY = 0;
    if (Held(BUTTON_UP)) {
        g_playerY -= 180 * dt;
        g_walkAnimTicks += 180 * dt;
        g_climbUp = 1;
    } else if (Held(BUTTON_DOWN)) {
        g_playerY += 240 * dt;
        g_walkAnimTicks += 300 * dt;
        g_climbUp = 0;
    } else {
        g_walkAnimTicks = 0;
    }
    const bool wallOnLeft = g_wallCling == 1;
    const Button away = wallOnLeft ? BUTTON_RIGHT : BUTTON_LEFT;
    const u32 facingAway = wallOnLeft ? 1 : 0;
    // With the direction away from the wall held, the press is a wall jump; otherwise he only lets
    // go, still facing the wall. Setting g_jumpHeld gives the wall jump the light gravity of a
    // held button.
    if (Pressed(BUTTON_JUMP)) {
        g_wallCling = 0;
        if (Held(away)) {
            Sound(SND_ACT_WAV05);
            g_playerVX = wallOnLeft ? 230 : -230;
            g_playerVY = -600;
            g_playerFacing = facingAway;
            g_jumpHeld = 1;
        } else {
            g_playerFacing = 1 - facingAway;
        }
        return;
    }
    // Only the top and bottom corners are probed, just outside the box; the cling ends when both
    // find no wall.
    const f64 probeX = wallOnLeft ? g_playerX - 1 : g_playerX + g_playerWidth + 1;
    if (Passable(probeX, g_playerY) && Passable(probeX, g_playerY + g_playerHeight - 1)) {
        g_wallCling = 0;
        g_playerFacing = 1 - facingAway;
        if (Held(BUTTON_UP)) {
            g_playerX += wallOnLeft ? -2 : 2;
            g_playerY -= 2;
            // The previous position moves along, so the next sweep starts from the top of the wall
            // instead of running into its edge.
            g_playerPrevX = g_playerX;
            g_playerPrevY = g_playerY;
        }
    }
}

// Left tested first; from a standstill a held direction uses the braking constant.
void SteerHorizontally() {
    const f64 dt = Dt();
    f64& vx = g_playerVX;
    const bool ground = OnGround();
    // In the air one factor scales acceleration, braking and top speed together; on the ground the
    // floor's ice factors take its place.
    const f64 a = g_airControl;
    const f64 accel = ground ? g_groundAccel * g_groundAccelFactor : g_airAccel * a;
    const f64 brake = ground ? g_groundBrake * g_groundBrakeFactor : g_airBrake * a;
    if (Held(BUTTON_LEFT)) {
        g_playerFacing = 0;
        vx -= dt * (vx < 0 ? accel : brake);
    } else if (Held(BUTTON_RIGHT)) {
        g_playerFacing = 1;
        vx += dt * (vx > 0 ? accel : brake);
    } else if (vx > -60 && vx < 60) {
        vx = 0;
        g_walkAnimTicks = 0;
    } else {
        vx = TowardZero(vx, dt * brake * 0.5);
    }
    // The limit applies at once, so speed gained in the air above g_groundMaxSpeed is cut in the
    // first steered pass on the ground.
    const f64 limit = ground ? g_groundMaxSpeed : g_airMaxSpeed * a;
    vx = Clamp(vx, -limit, limit);

    if (vx != 0) {
        // On ice the legs rest while he slides without input and run twice as fast while he pushes
        // below 150 px/s.
        const bool ice = ground && (g_groundAccelFactor != 1.0 || g_groundBrakeFactor != 1.0);
        if (!ice) {
            g_walkAnimTicks += 240 * dt;
        } else if (DirectionHeld()) {
            g_walkAnimTicks += (Abs(vx) < 150 ? 480 : 240) * dt;
        }
    }
    g_playerX += vx * dt;
}

// The gravity factor of the band that holds the vertical speed.
f64 NormalGravityFactor(f64 vy, f64 j, f64 m) {
    // Releasing the button early makes gravity 2.6 times as strong, which gives short hops. With
    // it held and a jump speed of 600, the factor is 1.0 below -240, 1.2 below -162, 1.7 below -90
    // and 2.4 near the top.
    if (vy < 0) {
        if (!g_jumpHeld) return 2.6;
        if (vy < -0.4 * j) return 1.0;
        if (vy < -0.27 * j) return 1.2;
        if (vy < -0.15 * j) return 1.7;
        return 2.4;
    }
    if (vy > 0.4 * m) return 1.8;
    if (vy > 0.27 * m) return 1.65;
    if (vy > 0.15 * m) return 1.5;
    return 1.3;
}

// Flipped gravity: the rise (downwards) is measured against the fall limit, the fall (upwards)
// against the jump speed.
f64 FlippedGravityFactor(f64 vy, f64 j, f64 m) {
    // Zero counts as rising here, but as falling in NormalGravityFactor.
    if (vy >= 0) {
        if (!g_jumpHeld) return 2.6;
        if (vy > 0.4 * m) return 1.0;
        if (vy > 0.27 * m) return 1.2;
        if (vy > 0.15 * m) return 1.7;
        return 2.4;
    }
    if (vy < -0.4 * j) return 1.8;
    if (vy < -0.27 * j) return 1.65;
    if (vy < -0.15 * j) return 1.5;
    return 1.3;
}

// Only the falling side is capped here; a launch speed may exceed g_maxFallSpeed. The hover of
// FORM_PLASMA_BIT brakes towards standing still, while FORM_AIR_FORCE_KID ignores gravity and
// climbs up to 580 px/s.
void ApplyGravity() {
    const f64 dt = Dt();
    f64& vy = g_playerVY;
    const f64 j = g_jumpSpeed, m = g_maxFallSpeed, g = g_gravity;
    if (Flipped()) {
        vy -= g * FlippedGravityFactor(vy, j, m) * dt;
        if (vy < -m) vy = -m;
    } else if (g_playerForm == FORM_PLASMA_BIT && g_glideActive) {
        vy = TowardZero(vy, g * 2.5 * dt);
    } else if (g_playerForm == FORM_AIR_FORCE_KID && g_glideActive) {
        vy -= 530 * dt;
        if (vy < -580) vy = -580;
    } else {
        vy += g * NormalGravityFactor(vy, j, m) * dt;
        if (vy > m) vy = m;
    }
}

void LeaveBodyByRelease() {
    g_stageFrozen = 1;
    g_releasePause = 1;
    g_invulnerable = 1;
    g_invulnerableTicks = 0;
    // The gauge takes the stamina before the form changes: 3 points show as 18 px.
    g_staminaGauge = g_playerStamina * 6;
    PlaceHeroOutsideBody();
    // In the air he is thrown up at the jump speed found after the form change. Clearing the
    // ground flag then makes MoveVertically use his speed instead of calling GroundReset.
    if (!OnGround()) g_playerVY = -g_jumpSpeed;
    g_playerOnGround = 0;
    g_jumpHeld = 1;
    FreeHeroFromTiles(0.00001);
}

SoundId JumpSound(u32 form) {
    switch (form) {
    case 1:
    case 4:
    case 9:
    case 11:
    case 22:
    case 23:
    case 24:
    case 25: return SND_JUMP1;
    case 5:
    case 14:
    case 19: return SND_JUMP3;
    case 8: return SND_ACT_WAV05;
    case 6: return SND_CHAKI_D;
    case 20: return SND_METAL_C;
    default: return SND_JUMP2;
    }
}

// A jump from the ground, form 2's second jump or a flap; false when the press does nothing.
bool TryJump() {
    // On the ground a held direction adds 8.5 percent, so a jump speed of 600 becomes 651. In the
    // air a press is tried as one of the form abilities, and false leaves it to TryAirDash.
    if (!Pressed(BUTTON_JUMP)) return false;
    const u32 form = g_playerForm;
    const bool falling = g_playerVY > 0;
    const f64 j = g_jumpSpeed;
    const bool direction = DirectionHeld();
    if (OnGround()) {
        const f64 speed = direction ? j * 1.085 : j;
        g_playerVY = Flipped() ? speed : -speed;
        ResetJumpAbilities();
        Sound(JumpSound(form));
    } else if (form == FORM_SPRING_HOPPER && !g_airAbilityUsed) {
        SpawnEffect(EFFECT_JET, PixelX(8), PixelY(56));
        Sound(SND_ACT_WAV05);
        g_airAbilityUsed = 1;
        g_playerVY = -j * (direction ? 0.97 : 0.88);
    } else if (form == FORM_VAMPIRE_KID && g_flapCount < 10 && falling) {
        Sound(SND_CLOTH_C);
        g_flapCount += 1;
        // The count is raised first, so flaps 1 to 7 are strong and 8 to 10 weak. Air control
        // stays reduced until ResetJumpAbilities.
        const bool strong = g_flapCount < 8;
        if (direction)
            g_playerVY = -j * (strong ? 0.57 : 0.46);
        else
            g_playerVY = -j * (strong ? 0.61 : 0.5);
        g_airControl = strong ? 0.62 : 0.48;
    } else if (form == FORM_OCCULT_ANTENNA && g_flapCount < 5 && falling) {
        Sound(SND_CLOTH_C);
        g_flapCount += 1;
        g_playerVY = -j * (direction ? 0.72 : 0.76);
        g_airControl = 0.44;
    } else {
        return false;
    }
    // The ground flag must go before MoveVertically runs, or GroundReset would overwrite the new
    // speed. g_jumpHeld keeps gravity light during the rise.
    g_playerOnGround = 0;
    g_jumpHeld = 1;
    return true;
}

// Form 21's dash through the air, once per jump.
void TryAirDash() {
    if (g_playerForm != FORM_HOLOGRAM_SPHERE || OnGround() || g_airAbilityUsed || !Pressed(BUTTON_JUMP))
        return;
    // GroundReset clears this mark, so the dash is also there after walking off a ledge.
    g_airAbilityUsed = 1;
    g_airControl = 0.7;
    StartPlayerMotion();
    g_chargeStep = 0;
    g_invulnerable = 1;
    g_invulnerableTicks = 30;
    Sound(SND_BOOM_B);
    SpawnEffect(EFFECT_WARP_1A, g_playerFacing ? PixelX(14) : PixelX(15), PixelY(17));
}

void MoveVertically() {
    if (OnGround())
        GroundReset();
    else
        g_playerY += g_playerVY * Dt();
}

void UpdateGravityFlip() {
    if (g_playerForm != FORM_PIKO) return;
    if (OnGround()) {
        g_gravityFlips = 0;
        return;
    }
    // Two flips are allowed per stay in the air. TryJump has already run in this pass and set
    // g_jumpHeld, which keeps the take-off press from flipping gravity as well.
    if (g_gravityFlips >= 2 || !Pressed(BUTTON_JUMP) || g_jumpHeld) return;
    g_gravityNormal = g_gravityNormal ? 0 : 1;
    g_gravityFlips += 1;
    Sound(SND_BOOM_B);
    // Invulnerability that is already running keeps its own ticks.
    if (!g_invulnerable) {
        g_invulnerable = 1;
        g_invulnerableTicks = 70;
    }
}

void NormalControl() {
    g_actionStepTicks = 0;
    // The glide returns early, so during it there is no gravity, jump, body release or attack; the
    // wall climb still allows attacks.
    if (g_playerForm == FORM_RUNE_PRINCESS && g_glideActive) {
        GlideMovement();
        return;
    }
    if (g_playerForm == FORM_OCTO_JELLY && g_wallCling != 0) {
        ClimbMovement();
        HandleAttackButton();
        return;
    }
    SteerHorizontally();

    // The release button counts too, because leaving a body in the air starts a jump. Falling
    // clears the flag even while the button is held, which lets a hover begin at the top of the
    // jump.
    if (!Held(BUTTON_JUMP) && !Held(BUTTON_RELEASE))
        g_jumpHeld = 0;
    else if (Flipped() ? g_playerVY < 0 : g_playerVY > 0)
        g_jumpHeld = 0;
    ApplyGravity();

    // The release is ignored for the bare hero, who has no body to leave, and during a hover.
    if (g_playerForm != FORM_HERO && Pressed(BUTTON_RELEASE) && !g_glideActive) {
        LeaveBodyByRelease();
    } else if (!TryJump()) {
        TryAirDash();
    }

    MoveVertically();
    if (!OnGround() && g_playerVY > 100)
        g_airAnimTicks += 240 * Dt();
    else
        g_airAnimTicks = 0;
    UpdateGravityFlip();
    HandleAttackButton();
}

// The tile code under a pixel of the hero's box is solid.
bool Blocked(f64 x, f64 y) {
    return !Passable(x, y);
}

} // namespace

void ResetJumpAbilities() {
    g_airAbilityUsed = 0;
    g_flapCount = 0;
    g_hoverEffectTicks = 0;
    g_hoverTicks = 0;
    g_airControl = 1.0;
    g_glideSpeedCap = 0;
}

// Speed and one pixel towards the floor make the next sweep meet it again, which renews the ground
// contact. They also mean that a hero leaving a ledge starts his fall at 200 px/s.
void GroundReset() {
    ResetJumpAbilities();
    if (Flipped()) {
        g_playerVY = -200;
        g_playerY -= 1;
    } else {
        g_playerVY = 200;
        g_playerY += 1;
    }
}

// The new corner uses the old centre and height, so it has to be worked out before
// ApplyPlayerForm. Adding the height less 46 keeps the feet level for a 46 px box: from a 62 px
// body the corner moves down 16.
void PlaceHeroOutsideBody() {
    if (g_playerForm == FORM_KID_TANK) {
        g_playerX = g_playerCenterX - 8;
        g_playerY += g_playerHeight - 31;
        g_playerForm = FORM_DEVIL_KID;
    } else {
        g_playerX = g_playerCenterX - 14;
        g_playerY += g_playerHeight - 46;
        g_playerForm = FORM_HERO;
    }
    ApplyPlayerForm();
}

void FreeHeroFromTiles(f64 margin) {
    // The push step shrinks with the frame time, so shorter frames get more calls: 8 at a sixtieth
    // of a second. The margin keeps the division valid when the frame time is 0.
    for (int i = 0; i < 0.1 / (g_frameSeconds + margin) + 2; ++i) PushPlayerOutOfTiles();
    // The next sweep must start from the freed spot, not from inside the tiles.
    g_playerPrevX = g_playerX;
    g_playerPrevY = g_playerY;
}

void UpdatePlayer() {
    // The old state is saved before the flag is cleared, because both calls below need it to
    // notice a start or an end.
    const bool glideWas = g_glideActive != 0;
    g_glideActive = 0;
    UpdateHoldJumpAbility(glideWas);
    UpdateGlideChange(glideWas);
    if (g_playerForm == FORM_RUNE_PRINCESS) {
        // After a glide the air limit follows his current speed between 220 and 420: he keeps 400
        // instead of dropping to 220, but cannot gain more above 220.
        g_airMaxSpeed = g_airAbilityUsed == 0 ? 220 : Clamp(Abs(g_playerVX), 220, 420);
    }
    UpdateSlowFall();
    if (g_playerActing)
        RunPlayerMotion();
    else
        NormalControl();
    // Wind and belts move the position, not g_playerVX, so they escape the speed limits. A hero on
    // a wall is not carried.
    if (g_wallCling == 0) {
        g_playerX += g_windSpeed * Dt();
        g_playerX += g_conveyorSpeed * Dt();
    }
}

void PushPlayerOutOfTiles() {
    // At a sixtieth of a second t is about 0.33 px and s about 0.24, so a diagonal push covers
    // roughly the same distance as a straight one. The small addend keeps the steps above 0 when
    // no time has passed.
    const f64 s = (Dt() + 0.00001) * 14.2;
    const f64 t = (Dt() + 0.00001) * 20;
    for (int pass = 0; pass < 10; ++pass) {
        const f64 x = g_playerX, y = g_playerY;
        const f64 right = x + g_playerWidth - 1, bottom = y + g_playerHeight - 1;
        const bool tl = Blocked(x, y), tr = Blocked(right, y);
        const bool bl = Blocked(x, bottom), br = Blocked(right, bottom);
        const int count = int(tl) + int(tr) + int(bl) + int(br);
        f64 dx = 0, dy = 0;
        if (count == 0) {
            // The corners are free; a solid cell may still lie inside a box taller or wider than one.
            bool inside = false;
            // The grid starts at the top-left corner and can miss the far edges, so the right
            // column and bottom row are scanned separately. A hit gives a single nudge to the
            // right and ends the call.
            for (f64 px = x; px < right && !inside; px += g_tileWidth)
                for (f64 py = y; py < bottom && !inside; py += g_tileHeight) inside = Blocked(px, py);
            for (f64 py = y; py < bottom && !inside; py += g_tileHeight) inside = Blocked(right, py);
            for (f64 px = x; px < right && !inside; px += g_tileWidth) inside = Blocked(px, bottom);
            if (inside) g_playerX += t;
            return;
        }
        // One solid corner pushes diagonally away from itself: a solid bottom left sends him right
        // and up.
        if (count == 1) {
            dx = tl || bl ? s : -s;
            dy = tl || tr ? s : -s;
        } else if (count == 2) {
            // Two corners on one side push straight away from that side.
            if (tl && tr)
                dy = t;
            else if (bl && br)
                dy = -t;
            else if (tl && bl)
                dx = t;
            else if (tr && br)
                dx = -t;
            else
                dx = t; // two opposite corners
        } else if (count == 3) {
            // Three solid corners push towards the free one: with only the top right free he goes
            // right and up.
            dx = !tl || !bl ? -s : s;
            dy = !tl || !tr ? -s : s;
        } else {
            // With all four corners solid no direction stands out, so he is moved right in each
            // pass, about 3.3 px per call at a sixtieth of a second if he stays enclosed.
            dx = t;
        }
        g_playerX += dx;
        g_playerY += dy;
    }
}
