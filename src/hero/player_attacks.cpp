// The attack and dash motions of forms 2 to 12, and the pieces every form's motion shares.
#include "hero/player_attacks.h"

#include <algorithm>
#include <cmath>

#include "flow/form_params.h"
#include "hero/attack_helpers.h"
#include "hero/player_motion.h"
#include "hero/player_state.h"
#include "hero/player_update.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/hit_boxes.h"
#include "world/screen_shake.h"
#include "world/shot_ring.h"
#include "world/tile_layer.h"

// Resets each slot to a default box, so no trace of the old attack stays behind when a motion is
// cut short, as at a wall hit or when the attack button is released.
void ClearPlayerHitBoxes() {
    for (PlayerHitBox& box : g_playerHitBoxes) box = PlayerHitBox{};
}

// The test asks whether the bottom pixel row is the first row of a tile. With 16 px tiles, y 65
// and height 32, the row is 96, so he moves up to 64. The row is then 95, the test fails, and
// further calls do not make him creep upward.
void PlayerHang() {
    if (g_playerOnGround != 0) return;
    g_playerVY = 0;
    if ((i32(g_playerY) + g_playerHeight - 1) % i32(g_tileHeight) == 0) g_playerY -= 1;
}

// The counter cycles through 1 to 10, with 10 followed by 1. The motions here call it at the start
// of a new body attack, and once more for each chained leap.
void CountPlayerAttack() {
    g_attackCounter += 1;
    if (g_attackCounter > 10) g_attackCounter = 1;
}

namespace {

using namespace attack;
using namespace hero;

// Steering in the air, left tested first, with the factor a on acceleration and braking.
void SteerInAir(f64 a) {
    const f64 dt = Dt();
    if (Held(BUTTON_LEFT)) {
        g_playerFacing = 0;
        // Moving left already, he gains speed at the acceleration rate. Moving right or standing
        // still, he gets the brake rate until the sign changes. The right-hand branch mirrors
        // this.
        g_playerVX -= dt * (g_playerVX < 0 ? g_airAccel : g_airBrake) * a;
    } else if (Held(BUTTON_RIGHT)) {
        g_playerFacing = 1;
        g_playerVX += dt * (g_playerVX > 0 ? g_airAccel : g_airBrake) * a;
    } else if (g_playerVX > -60 && g_playerVX < 60) {
        // Slow drift snaps to a full stop once no direction is held. Faster drift is slowed at
        // half the brake rate below.
        g_playerVX = 0;
        g_walkAnimTicks = 0;
    } else {
        g_playerVX = TowardZero(g_playerVX, dt * g_airBrake * 0.5 * a);
    }
}

void LimitAirSpeed(f64 limit) {
    g_playerVX = std::clamp(g_playerVX, -limit, limit);
}

// On the ground the ground reset, else the fall by the vertical speed.
void GroundResetOrFall() {
    if (g_playerOnGround == 1) {
        GroundReset();
    } else {
        // Callers run FallWithGravity first, so this step already uses the speed raised in the
        // same frame.
        g_playerY += g_playerVY * Dt();
    }
}

// Changes the speed without moving him. The cap limits falling alone, since y grows downward and a
// rising speed is negative.
void FallWithGravity(f64 factor, f64 cap) {
    g_playerVY += g_gravity * factor * Dt();
    if (g_playerVY > cap) g_playerVY = cap;
}

// Both tiles under the feet are open air (no floor of any kind).
bool OpenAirBelow() {
    const i32 feet = i32(g_playerY + g_playerHeight);
    // The probes sit one pixel inside each edge: at x 100 with width 32 they test 101 and 130. One
    // solid or one-way tile under either foot is enough to return false.
    for (const i32 px : {i32(g_playerX + 1), i32(g_playerX + g_playerWidth - 2)}) {
        const i32 tile = GetTileAtPixel(px, feet);
        if (IsPassableTile(tile) == 0 || IsOneWayTile(tile) != 0) return false;
    }
    return true;
}

// Moves the body according to g_formSubState, while MuscleBuilderMotion decides when that state
// changes. The charge (0) leads to the throw-back (1) or straight to the end; the pound runs 2, 3,
// 4, 5.
void MuscleBuilderPhysics() {
    const f64 dt = Dt();
    const f64 t = g_actionTicks;
    auto footX = [] { return i32(g_playerX + g_playerWidth / 2); };
    switch (g_formSubState) {
    case 0: // the shoulder charge
        // The charge moves the position directly and keeps the speed at zero, so the speed he
        // leaves with is the one the motion step sets.
        g_playerVX = 0;
        g_playerX += Forward(460 * dt);
        if (g_playerOnGround == 1) {
            GroundReset();
        } else {
            PlayerHang();
        }
        if (g_actionStepTicks > 4) {
            g_actionStepTicks = 0;
            // The ground flag comes first, so tiles are looked up only while he is in the air.
            // Just above a floor he still gets the dust and the shake.
            if (g_playerOnGround == 0 && OpenAirBelow()) {
                SpawnEffect(EFFECT_JET, footX(), i32(g_playerY + g_playerHeight + 8));
            } else {
                StartScreenShake(1, 4);
                Sound(SND_HIT_A);
                SpawnEffect(EFFECT_DUST, footX(), i32(g_playerY + g_playerHeight + 4));
            }
        }
        break;
    case 1: // thrown back from a wall
        g_playerVX = 0;
        // Subtracting the forward step pushes him away from the wall without turning him round.
        g_playerX -= Forward(115 * dt);
        FallWithGravity(2, g_maxFallSpeed);
        GroundResetOrFall();
        break;
    case 2: // rising for the ground pound
        if (std::fabs(g_playerVX) < 60) {
            g_playerVX = 0;
        } else {
            g_playerVX -= (g_playerVX > 0 ? 1 : -1) * 2 * g_airBrake * dt;
        }
        g_playerX += g_playerVX * dt;
        g_playerVY = 0;
        // The climb slows from 70 px/s at tick 0 to 25 px/s at tick 15, just before the motion
        // step starts the drop.
        g_playerY -= (70 - 3 * t) * dt;
        break;
    case 3: // the drop
        g_playerVX = 0;
        g_playerVY = 0;
        // The drop speeds up from 700 px/s, through 950 at tick 10, to 1200 at tick 20, where the
        // ramp meets the constant without a jump.
        g_playerY += (t < 20 ? 700 + 25 * t : 1200) * dt;
        break;
    case 4: // the impact
        g_playerVX = 0;
        FallWithGravity(1, g_maxFallSpeed);
        GroundResetOrFall();
        if (g_actionStepTicks > 90) {
            g_actionStepTicks = 0;
            SpawnEffect(EFFECT_WIDE_BURST, footX(), i32(g_playerY + g_playerHeight));
        }
        break;
    case 5: // the rebound
        SteerInAir(1.0);
        LimitAirSpeed(g_airMaxSpeed);
        g_playerX += g_playerVX * dt;
        FallWithGravity(2, g_maxFallSpeed);
        GroundResetOrFall();
        break;
    default: break;
    }
}

void AirForceKidPhysics() {
    const f64 dt = Dt();
    // Zeroed on each step, so gravity does not build up during the dash. Height changes through up
    // and down alone, and holding both cancels out.
    g_playerVY = 0;
    if (g_formSubState == 0) {
        if (Held(BUTTON_UP)) g_playerY -= 100 * dt;
        if (Held(BUTTON_DOWN)) g_playerY += 100 * dt;
        g_playerVX = std::clamp(g_playerVX + Forward(1150 * dt), -380.0, 380.0);
    } else if (g_playerVX > 80) {
        g_playerVX -= 1150 * dt;
    } else if (g_playerVX < -80) {
        g_playerVX += 1150 * dt;
    } else {
        // The snap to exactly zero matters: AirForceKidMotion waits for a speed equal to 0, which
        // plain braking could step across again and again.
        g_playerVX = 0;
    }
    g_playerX += g_playerVX * dt;
}

void YankeeMonkeyPhysics() {
    const f64 dt = Dt();
    switch (g_formSubState) {
    case 1:
    case 2: // the leap
        g_playerX += g_playerVX * dt;
        // The leap falls under much heavier gravity and a higher speed cap than the hop and the
        // bounce, which use factor 2 and the normal cap.
        FallWithGravity(3.6, 1.3 * g_maxFallSpeed);
        GroundResetOrFall();
        break;
    case 3: { // the hop out of it
        if (std::fabs(g_playerVX) < 50) {
            g_playerVX = 0;
        } else {
            const bool against = g_playerVX > 0 ? Held(BUTTON_LEFT) : Held(BUTTON_RIGHT);
            // Holding the direction against the movement doubles the braking, from 300 to 600.
            g_playerVX = TowardZero(g_playerVX, (against ? 600 : 300) * dt);
        }
        g_playerX += g_playerVX * dt;
        FallWithGravity(2, g_maxFallSpeed);
        GroundResetOrFall();
        break;
    }
    case 4: // bounced off a wall
        g_playerX += g_playerVX * dt;
        FallWithGravity(2, g_maxFallSpeed);
        GroundResetOrFall();
        break;
    default: break;
    }
}

void SpringHopperMotion() {
    if (g_actionTicks > 20) EndPlayerMotion();
}

// Undoes the crush mode and body power of the drop. The charge and the drop both leave through
// here, so the body stops hitting when the phase is over.
void EndMuscleBuilderCharge() {
    g_crushMode = 0;
    g_bodyAttackPower = 0;
}

void MuscleBuilderMotion() {
    // A reference, so writing t restarts the clock that MuscleBuilderPhysics reads too.
    f64& t = g_actionTicks;
    switch (g_formSubState) {
    case 0: {
        // Only the wall on the facing side counts; touching one behind him does not stop the
        // charge.
        const bool wallAhead = FacingRight() ? g_playerTouchRight == 1 : g_playerTouchLeft == 1;
        if (t <= 30 && wallAhead) {
            t = 0;
            EndMuscleBuilderCharge();
            g_formSubState = 1;
            // The cleared flag and the one-pixel lift take him off the floor first. With the flag
            // still set, GroundResetOrFall would take its ground branch and the upward speed would
            // not move him.
            g_playerOnGround = 0;
            g_playerY -= 1;
            g_playerVY = -260;
            StartScreenShake(2, 12);
            Sound(SND_DAMAGE);
            ClearPlayerHitBoxes();
        } else if (t > 30) {
            EndPlayerMotion();
            EndMuscleBuilderCharge();
            g_formSubState = 0;
            g_playerVX = Forward(180);
            g_invulnerable = 1;
            g_invulnerableTicks = 55;
        }
        break;
    }
    case 1:
    case 5:
        // Ground contact is ignored for the first 8 ticks, as he has only just left the floor.
        // After 30 ticks the motion ends even in mid-air.
        if ((t > 8 && g_playerOnGround == 1) || t > 30) {
            EndPlayerMotion();
            g_formSubState = 0;
        }
        break;
    case 2:
        if (t > 15) {
            // Without this restart the drop would begin at about 1075 px/s (700 + 25 * 15) instead
            // of 700.
            t = 0;
            g_crushMode = 1;
            g_bodyAttackPower = 3;
            g_formSubState = 3;
            CountPlayerAttack();
        }
        break;
    case 3:
        // The drop has no time limit; landing is what ends it.
        if (g_playerOnGround == 1) {
            t = 0;
            EndMuscleBuilderCharge();
            Sound(SND_STG_15);
            g_formSubState = 4;
            StartScreenShake(2, 12);
            g_actionStepTicks = 100; // the first burst comes at once
            StartPlayerAttack(4);
        }
        break;
    case 4:
        if (t > 10) {
            t = 0;
            g_formSubState = 5;
            g_playerOnGround = 0;
            g_playerY -= 1;
            g_playerVY = -370;
        }
        break;
    default: break;
    }
}

void GuardianMotion() {
    const f64 t = g_actionTicks;
    switch (g_formSubState) {
    case 0:
        // g_chargeStep works as a latch: the time test stays true until the motion ends, but the
        // sound plays once. State 2 uses it the same way for its single shock.
        if (t > 16 && g_chargeStep == 0) {
            g_chargeStep = 1;
            Sound(SND_THROW01);
        }
        if (t > 36) EndPlayerMotion();
        break;
    case 1:
        if (t > 20 && g_chargeStep == 0) {
            g_chargeStep = 1;
            Sound(SND_THROW01);
        }
        if (t > 46) EndPlayerMotion();
        break;
    case 2:
        if (t > 16 && g_chargeStep == 0) {
            g_chargeStep = 1;
            StartScreenShake(2, 12);
            Sound(SND_THROW01);
            if (FacingRight()) {
                HeroShot(SHOT_GROUND_SHOCK, X() + g_playerWidth + 48, Y() + 29, 440, 0, 0);
            } else {
                HeroShot(SHOT_GROUND_SHOCK, X() - 48, Y() + 29, -440, 0, 0);
            }
        }
        if (t > 36) {
            EndPlayerMotion();
            g_formSubState = 0;
            g_chargeStep = 0;
        }
        break;
    default: break;
    }
}

constexpr f64 FLAME_UP = 1.570795;

void TorchFlowerMotion() {
    const f64 t = g_actionTicks;
    const f64 dt = Dt();
    // Release or 240 ticks ends the flame. The angle and shot counter are reset so that the next
    // flame starts upright from shot 0.
    if (t > 240 || !Held(BUTTON_ATTACK)) {
        EndPlayerMotion();
        g_chargeStep = 0;
        g_flameAngle = FLAME_UP;
        return;
    }
    if (Held(BUTTON_LEFT)) {
        // Angles grow counter-clockwise, so left adds. The limits are 120 and 60 degrees, 30 to
        // either side of upright. Without input the flame swings back more slowly and stops
        // exactly at FLAME_UP.
        g_flameAngle = std::min(g_flameAngle + 1.07 * dt, 2.094393);
    } else if (Held(BUTTON_RIGHT)) {
        g_flameAngle = std::max(g_flameAngle - 1.07 * dt, 1.047196);
    } else if (g_flameAngle > FLAME_UP) {
        g_flameAngle = std::max(g_flameAngle - 0.64 * dt, FLAME_UP);
    } else {
        g_flameAngle = std::min(g_flameAngle + 0.64 * dt, FLAME_UP);
    }
    // Shot n is due at tick 6n: 0, 6, 12 and so on. One call fires at most one, so after a long
    // frame the following calls catch up.
    if (t / 6 >= g_chargeStep) {
        g_chargeStep += 1;
        // Later flames are slower: 800 at tick 0, down to 416 at tick 240.
        const f64 speed = 160 * (500 - t) * 0.01;
        HeroShot(SHOT_TORCH_FIRE, X() + 24, Y(), speed * std::cos(g_flameAngle),
                 -speed * std::sin(g_flameAngle), -1);
    }
}

void OctoJellyMotion() {
    if (g_actionTicks > 10) {
        EndPlayerMotion();
        g_chargeStep = 0;
        return;
    }
    // One bubble per motion. If two shots are already out, the test is repeated on later calls and
    // the bubble still comes if a place frees up within the 10 ticks.
    if (g_chargeStep == 0 && g_playerShotCount < 2) {
        g_chargeStep = 1;
        // On a wall the cling side sets the direction and the facing is ignored: 1 shoots right,
        // other non-zero values left.
        const bool toRight = g_wallCling == 1 || (g_wallCling == 0 && FacingRight());
        HeroShot(SHOT_BUBBLE, X() + 14, Y() + (g_wallCling != 0 ? 10 : 4), toRight ? 80 : -80, -100, 0);
    }
}

void AirForceKidMotion() {
    if (g_formSubState == 0) {
        // A fresh press against the facing cuts the dash short, as does passing 50 ticks.
        const bool turned = g_buttonPressed[FacingRight() ? BUTTON_LEFT : BUTTON_RIGHT] == 1;
        if (g_actionTicks > 50 || turned) {
            StartPlayerMotion();
            g_formSubState = 1;
            ClearPlayerHitBoxes();
        }
        return;
    }
    if (g_playerVX == 0) {
        EndPlayerMotion();
        g_formSubState = 0;
    } else if (g_buttonPressed[BUTTON_ATTACK] == 1 && g_flapCount < 3) {
        StartPlayerMotion();
        g_formSubState = 0;
        StartPlayerAttack(5);
        g_flapCount += 1;
        Sound(SND_WIND1);
        if (Held(BUTTON_LEFT)) {
            g_playerFacing = 0;
        } else if (Held(BUTTON_RIGHT)) {
            g_playerFacing = 1;
        }
    }
}

void EndYankeeMonkeyMotion() {
    EndPlayerMotion();
    g_formSubState = 0;
    g_crushMode = 0;
    g_bodyAttackPower = 0;
}

// Leaves the ground for a leap or a hop.
void TakeOff(f64 vy) {
    // The speed alone would not lift him: with the ground flag set, the physics would take the
    // ground branch.
    g_playerVY = vy;
    g_playerOnGround = 0;
    g_playerY -= 1;
}

void DashDustAtFeet() {
    SpawnEffect(EFFECT_DASH, i32(g_playerX + g_playerWidth / 2), i32(g_playerY + g_playerHeight));
}

void YankeeMonkeyMotion() {
    const f64 t = g_actionTicks;
    switch (g_formSubState) {
    case 0:
        // The wind-up must be held for 14 ticks; letting go earlier cancels the leap before any
        // attack begins.
        if (t <= 14) {
            if (!Held(BUTTON_ATTACK)) EndYankeeMonkeyMotion();
            return;
        }
        StartPlayerMotion();
        g_crushMode = 1;
        g_bodyAttackPower = 1;
        Sound(SND_JET2);
        g_playerVX = FacingRight() ? 500 : -500;
        // The state keeps the direction of the leap, 1 left and 2 right, and this selects the wall
        // that can stop it.
        g_formSubState = FacingRight() ? 2 : 1;
        TakeOff(-600);
        DashDustAtFeet();
        CountPlayerAttack();
        return;
    case 1:
    case 2: {
        const bool wall = g_formSubState == 1 ? g_playerTouchLeft == 1 : g_playerTouchRight == 1;
        if (wall) {
            StartPlayerMotion();
            g_formSubState = 4;
            g_crushMode = 0;
            g_bodyAttackPower = 0;
            g_playerVX = FacingRight() ? -100 : 100;
            // Limits the rise after the bounce: -600 becomes -200, while a falling speed is left
            // alone.
            if (g_playerVY < -200) g_playerVY = -200;
            StartScreenShake(1, 8);
            Sound(SND_DAMAGE);
            SpawnEffect(EFFECT_SPARK, FacingRight() ? X() + g_playerWidth : X(), i32(g_playerCenterY));
            return;
        }
        if (g_playerOnGround != 1) return;
        // Holding attack on landing chains another leap with the crush still on. The speed of the
        // last leap is kept unless the opposite direction is held, which turns him at 430.
        if (Held(BUTTON_ATTACK)) {
            if (g_formSubState == 2 && Held(BUTTON_LEFT)) {
                g_formSubState = 1;
                g_playerFacing = 0;
                g_playerVX = -430;
            } else if (g_formSubState == 1 && Held(BUTTON_RIGHT)) {
                g_formSubState = 2;
                g_playerFacing = 1;
                g_playerVX = 430;
            }
            g_actionTicks = 0;
            TakeOff(-550);
            Sound(SND_JET2);
            DashDustAtFeet();
            CountPlayerAttack();
        } else {
            StartPlayerMotion();
            g_formSubState = 3;
            g_crushMode = 0;
            g_bodyAttackPower = 0;
            g_playerVX = Forward(210);
            TakeOff(-350);
        }
        return;
    }
    case 3:
        if (g_playerOnGround == 1 || t > 10) EndYankeeMonkeyMotion();
        return;
    case 4:
        if (t > 30) {
            EndYankeeMonkeyMotion();
            g_playerVX = 0;
        }
        return;
    default: return;
    }
}

void PikoMotion() {
    const f64 t = g_actionTicks;
    // The head waits until tick 10 and needs no other shot to be out. If one is still out at tick
    // 17, the motion ends without a throw.
    if (t > 10 && g_chargeStep == 0 && g_playerShotCount < 1) {
        g_chargeStep = 1;
        // A third of his own speed carries over: at 90 px/s facing right, it flies at 30 + 170 =
        // 200.
        const f64 vx = g_playerVX / 3 + Forward(170);
        // With gravity reversed the head starts from the opposite end of the body and is thrown
        // down the screen instead of up.
        if (g_gravityNormal == 0) {
            HeroShot(SHOT_PIKO_HEAD, X() + 16, Y() + g_playerHeight - 8, vx, g_playerVY / 3 + 460, -1);
        } else {
            HeroShot(SHOT_PIKO_HEAD, X() + 16, Y() + 8, vx, g_playerVY / 3 - 460, -1);
        }
    }
    if (t > 17) {
        EndPlayerMotion();
        g_chargeStep = 0;
    }
}

void PlasmaBitMotion() {
    if (Held(BUTTON_ATTACK)) {
        // Counts in sixtieths of a second, so a held button renews the attack and its sound about
        // six times a second.
        g_plasmaPulseTicks += 60 * Dt();
        if (g_plasmaPulseTicks > 10) {
            g_plasmaPulseTicks = 0;
            StartPlayerAttack(2);
            Sound(SND_JET3);
        }
        return;
    }
    EndPlayerMotion();
    g_plasmaField = 0;
    g_plasmaPulseTicks = 0;
    ClearPlayerHitBoxes();
}

} // namespace

void FireArmyManiacBullet() {
    i32 sx, sy;
    if (FacingRight()) {
        // In the air the muzzle sits 6 px closer to the body and 5 px higher than on the ground,
        // for both facings.
        sx = X() + (g_playerOnGround == 1 ? 50 : 44);
    } else {
        sx = X() + (g_playerOnGround == 1 ? -32 : -26);
    }
    sy = Y() + (g_playerOnGround == 1 ? 22 : 17);
    HeroShot(SHOT_BULLET, sx, sy, Forward(800), 0, 0);
    // The blast drifts back from the muzzle: 6 px back and 3 up.
    if (FacingRight()) {
        SpawnEffect(EFFECT_MUZZLE_BLAST_B, sx - 6, sy - 3);
    } else {
        SpawnEffect(EFFECT_MUZZLE_BLAST_A, sx + 6, sy - 3);
    }
    SpawnEffect(EFFECT_MUZZLE_FLASH, sx, sy);
}

// Returns true when the form has moved the hero itself. The wind-up of FORM_YANKEE_MONKEY returns
// false because its physics has no case for state 0.
bool RunFormMotionPhysics() {
    switch (g_playerForm) {
    case FORM_MUSCLE_BUILDER: MuscleBuilderPhysics(); return true;
    case FORM_AIR_FORCE_KID: AirForceKidPhysics(); return true;
    case FORM_YANKEE_MONKEY:
        if (g_formSubState == 0) return false;
        YankeeMonkeyPhysics();
        return true;
    default: return RunLateFormPhysics();
    }
}

// The timing half of each motion: it advances the sub-states, fires the shots and ends the motion.
// Forms without a case here go on to RunLateFormMotion.
void RunFormMotionTiming() {
    switch (g_playerForm) {
    case FORM_SPRING_HOPPER: SpringHopperMotion(); break;
    case FORM_MUSCLE_BUILDER: MuscleBuilderMotion(); break;
    case FORM_GUARDIAN: GuardianMotion(); break;
    case FORM_TORCH_FLOWER: TorchFlowerMotion(); break;
    case FORM_OCTO_JELLY: OctoJellyMotion(); break;
    case FORM_AIR_FORCE_KID: AirForceKidMotion(); break;
    case FORM_YANKEE_MONKEY: YankeeMonkeyMotion(); break;
    case FORM_PIKO: PikoMotion(); break;
    case FORM_PLASMA_BIT: PlasmaBitMotion(); break;
    default: RunLateFormMotion(); break;
    }
}
