// The motions of forms 14 to 24: their special physics and their timing.
#include <algorithm>
#include <cmath>

#include "flow/form_params.h"
#include "hero/attack_helpers.h"
#include "hero/player_attacks.h"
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

namespace {

using namespace attack;
using namespace hero;

// A held left or right turns the facing; with both held, right wins.
void TurnToHeldDirection() {
    if (Held(BUTTON_LEFT)) g_playerFacing = 0;
    if (Held(BUTTON_RIGHT)) g_playerFacing = 1;
}

void PersianKnightSlide() {
    const f64 dt = Dt();
    // From the 280 px/s the dash leaves him, he brakes for about 0.18 s on the ground and then
    // stops dead below 90.
    if (std::fabs(g_playerVX) < 90) {
        g_playerVX = 0;
        g_walkAnimTicks = 0;
    } else {
        const f64 step = (g_playerOnGround == 1 ? 1050 : 700) * dt;
        // Clamping at zero keeps a long frame from turning the slide backward.
        g_playerVX = g_playerVX > 0 ? std::max(0.0, g_playerVX - step) : std::min(0.0, g_playerVX + step);
    }
    g_playerX += g_playerVX * dt;
    if (g_playerOnGround == 1) {
        GroundReset();
    } else {
        // In the air the slide stays level; he does not fall until the motion is over.
        PlayerHang();
    }
}

void KidTankRecoil() {
    const f64 dt = Dt();
    g_playerX -= Forward(66 * dt);
    g_playerVY += g_gravity * dt;
    if (g_playerVY > g_maxFallSpeed) g_playerVY = g_maxFallSpeed;
    // Firing during a jump cancels the rise at once, and he falls from there.
    if (g_playerVY < 0) g_playerVY = 0;
    if (g_playerOnGround == 1) {
        GroundReset();
    } else {
        g_playerY += g_playerVY * dt;
    }
}

void HologramSphereDash() {
    const f64 d = Dt();
    g_playerVX = 0;
    g_playerVY = 0;
    if (g_actionTicks > 12) return; // it hangs still until its motion ends
    // The buttons are read on each step, so the dash can bend on its way. Left wins over right and
    // up over down, and with nothing held he goes up.
    const bool up = Held(BUTTON_UP), down = Held(BUTTON_DOWN);
    if (Held(BUTTON_LEFT) || Held(BUTTON_RIGHT)) {
        const f64 side = Held(BUTTON_LEFT) ? -1 : 1;
        g_playerFacing = side > 0 ? 1 : 0;
        if (up) {
            // 910 on both axes gives about 1287 px/s along the diagonal, close to the straight
            // 1300.
            g_playerX += side * 910 * d;
            g_playerY -= 910 * d;
        } else if (down) {
            g_playerX += side * 910 * d;
            g_playerY += 910 * d;
        } else {
            g_playerX += side * 1300 * d;
        }
    } else if (down && !up) {
        g_playerY += 1300 * d;
    } else {
        g_playerY -= 1300 * d;
    }
}

void ArmyManiacMotion() {
    if (g_actionTicks > 33) {
        EndPlayerMotion();
        return;
    }
    // A new press within the 33 ticks restarts the motion and fires again, so quick tapping keeps
    // the shots coming.
    if (g_buttonPressed[BUTTON_ATTACK] == 1) {
        StartPlayerMotion();
        FireArmyManiacBullet();
    }
}

void RunePrincessMotion() {
    f64& t = g_actionTicks;
    if (g_formSubState == 0) {
        if (t <= 180 && Held(BUTTON_ATTACK)) {
            // The spin speeds up with the charge: the rate is 24 per second at tick 0 and 168 at
            // tick 180.
            g_spinTicks += (t + 30) * Dt() * 0.8;
            TurnToHeldDirection();
            return;
        }
        g_playerActing = 1;
        g_attackActive = 1;
        g_formSubState = 1;
        if (t > 15) Sound(SND_BOOM_A);
        // Level 4 needs the button held until the clock passes 180; a release at exactly 180 still
        // gives 3.
        const i32 level = t <= 60 ? 1 : t <= 120 ? 2 : t <= 180 ? 3 : 4;
        HeroShot(SHOT_RUNE_SABER, X() + 10, Y() - 16, Forward((t + 30) * 3.5), 250, level);
        // Cleared after the shot, because the level and throw speed depend on the charge time: 105
        // at tick 0, 735 at tick 180. From here t times the 20-tick recovery.
        t = 0;
        ClearPlayerHitBoxes();
        return;
    }
    if (t > 20) {
        EndPlayerMotion();
        g_formSubState = 0;
    }
}

void PersianKnightMotion() {
    f64& t = g_actionTicks;
    switch (g_formSubState) {
    case 0:
        if (t > 15) {
            // Still holding after the first 15 ticks turns the attack into a charge; otherwise it
            // ends here.
            if (Held(BUTTON_ATTACK)) {
                t = 0;
                g_formSubState = 1;
            } else {
                EndPlayerMotion();
                g_formSubState = 0;
            }
        }
        return;
    case 1:
        TurnToHeldDirection();
        if (t > 35 && t < 1000) {
            Sound(SND_BOOM_A); // the charge is full
            // Adding 1000 marks the sound as played: 36 becomes 1036, which fails the test against
            // 1000 but still counts as more than 35 on release.
            t += 1000;
        }
        if (!Held(BUTTON_ATTACK)) {
            if (t > 35) {
                t = 0;
                g_formSubState = 2;
                g_crushMode = 1;
                g_bodyAttackPower = 2;
                Sound(SND_JET2);
                Sound(SND_SWORD_B);
                CountPlayerAttack();
            } else {
                EndPlayerMotion();
                g_formSubState = 0;
            }
        }
        return;
    case 2:
        // Touching a wall on either side ends the dash early, as does passing 15 ticks.
        if (t > 15 || g_playerTouchLeft == 1 || g_playerTouchRight == 1) {
            t = 0;
            g_crushMode = 0;
            g_bodyAttackPower = 0;
            g_formSubState = 3;
            // The dash itself runs with zero speed, so the slide needs this starting speed to
            // brake from.
            g_playerVX = Forward(280);
            g_invulnerable = 1;
            g_invulnerableTicks = 55;
        }
        return;
    case 3:
        if (t > 22) {
            EndPlayerMotion();
            g_formSubState = 0;
            g_playerVY = 200;
        }
        return;
    default: return;
    }
}

void SnowFlowerMotion() {
    const f64 t = g_actionTicks;
    if (t <= 100 && Held(BUTTON_ATTACK)) {
        TurnToHeldDirection();
        return;
    }
    // Holding longer throws the cloud up faster: -412 for an instant release, -824 at tick 100.
    // Past 100 it is thrown even if the button is still held.
    HeroShot(SHOT_SNOW_CLOUD, X() + 24, Y(), 0, -(t + 100) * 4.12, i32(g_playerFacing));
    EndPlayerMotion();
}

constexpr f64 CANNON_UP = 1.570795;

// State 0 sweeps the cannon while attack is held and fires on release; state 1 is the 12-tick
// recoil that KidTankRecoil moves.
void KidTankMotion() {
    f64& t = g_actionTicks;
    if (g_formSubState == 1) {
        if (t > 12) {
            EndPlayerMotion();
            g_formSubState = 0;
        }
        return;
    }
    if (g_formSubState != 0) return;
    const f64 rootX = FacingRight() ? 54 : -14;
    if (Held(BUTTON_ATTACK)) {
        const f64 step = 1.570795 * Dt();
        // Facing right, the barrel swings between -0.5 and straight up; facing left, between
        // straight up and 3.64159, the mirror image. At a quarter turn per second, one sweep takes
        // about 1.3 s.
        if (FacingRight()) {
            if (g_cannonSweepBack == 1) {
                g_cannonAngle += step;
                if (g_cannonAngle > CANNON_UP) {
                    g_cannonAngle = CANNON_UP;
                    g_cannonSweepBack = 0;
                }
            } else {
                g_cannonAngle -= step;
                if (g_cannonAngle < -0.5) {
                    g_cannonAngle = -0.5;
                    g_cannonSweepBack = 1;
                }
            }
        } else if (g_cannonSweepBack == 1) {
            g_cannonAngle -= step;
            if (g_cannonAngle < CANNON_UP) {
                g_cannonAngle = CANNON_UP;
                g_cannonSweepBack = 0;
            }
        } else {
            g_cannonAngle += step;
            if (g_cannonAngle > 3.64159) {
                g_cannonAngle = 3.64159;
                g_cannonSweepBack = 1;
            }
        }
        g_cannonAimX = g_playerX + rootX + 128 * std::cos(g_cannonAngle);
        // The sine is subtracted because y grows downward. The aim point lies 128 px from the
        // barrel's root.
        g_cannonAimY = g_playerY + 21 - 128 * std::sin(g_cannonAngle);
        if (t > 0) {
            // While aiming, t serves as the beep timer and starts over each time, so aiming has no
            // time limit.
            t = -8; // a beep every 8 ticks
            Sound(SND_PI);
        }
        return;
    }
    t = 0;
    g_formSubState = 1;
    StartScreenShake(1, 8);
    g_cannonDirX = g_cannonAimX - (g_playerX + rootX);
    g_cannonDirY = g_cannonAimY - (g_playerY + 21);
    if (g_cannonDirX == 0) g_cannonDirX = 0.00001;
    if (g_cannonDirY == 0) g_cannonDirY = 0.00001;
    // The direction is taken from the last aim point and his present position. It is already in
    // screen coordinates, so the sine below needs no sign change, unlike in the aim above.
    const f64 theta = std::atan2(g_cannonDirY, g_cannonDirX);
    const i32 muzzleX = X() + i32(rootX);
    HeroShot(SHOT_CANNON_SHELL, muzzleX, Y() + 21, 840 * std::cos(theta), 840 * std::sin(theta), 0);
    SpawnEffect(EFFECT_ICE_SPARKLE, muzzleX, Y() + 11);
}

// The volley's eight velocities, facing right: 800 px/s from 70 degrees down to level.
constexpr f64 GATLING_VOLLEY[8][2] = {{273.6, 752}, {400, 692.8}, {514.4, 612.8}, {612.8, 514.4},
                                      {692.8, 400}, {752, 273.6}, {788, 139.2},   {800, 0}};

void GoldenArmorMotion() {
    const f64 t = g_actionTicks;
    if (g_formSubState == 0) {
        // Shot n is due at tick 4n, so the eight go out from tick 0 to 28. The bound of 8 keeps
        // the table index within 0 to 7.
        if (g_chargeStep < 8 && t / 4 >= g_chargeStep) {
            const f64* v = GATLING_VOLLEY[g_chargeStep];
            g_chargeStep += 1;
            HeroShot(SHOT_BUSTER_GATLING, X() + 14, Y() + 11, Forward(v[0]), v[1], 0);
        }
        if (g_chargeStep >= 8) {
            if (Held(BUTTON_ATTACK)) {
                StartPlayerMotion();
                g_formSubState = 1;
            } else {
                EndPlayerMotion();
                g_formSubState = 0;
            }
            // Cleared on both paths, because the charge phase uses the same counter for its boxes.
            g_chargeStep = 0;
        }
        return;
    }
    if (g_formSubState != 1) return;
    if (t <= 180 && Held(BUTTON_ATTACK)) {
        // The charge grows a box per level.
        if (t > 80 && g_chargeStep < 4) {
            StartPlayerAttack(14);
            g_chargeStep += 1;
        } else if (t > 60 && g_chargeStep < 3) {
            StartPlayerAttack(13);
            g_chargeStep += 1;
        } else if (t > 40 && g_chargeStep < 2) {
            StartPlayerAttack(12);
            g_chargeStep += 1;
        } else if (t > 20 && g_chargeStep < 1) {
            StartPlayerAttack(11);
            Sound(SND_RPG_20);
            g_chargeStep += 1;
        }
        return;
    }
    // The level comes from the time held: a release at tick 65 gives 3, and one by tick 20 fires
    // nothing.
    const i32 level = t > 80 ? 4 : t > 60 ? 3 : t > 40 ? 2 : t > 20 ? 1 : 0;
    if (level > 0) {
        if (FacingRight()) {
            HeroShot(SHOT_BUSTER_CHARGE, X() + 80, Y() + 32, 800, 400, level);
        } else {
            HeroShot(SHOT_BUSTER_CHARGE, X() - 40, Y() + 32, -800, 400, level);
        }
    }
    EndPlayerMotion();
    g_formSubState = 0;
    g_chargeStep = 0;
    ClearPlayerHitBoxes();
}

void HologramSphereMotion() {
    const f64 t = g_actionTicks;
    // The warp appears just as HologramSphereDash stops moving him, after tick 12; he then hangs
    // until tick 24. The latch limits it to one effect.
    if (t > 12 && g_chargeStep == 0) {
        g_chargeStep = 1;
        SpawnEffect(EFFECT_WARP_1B, X() + (FacingRight() ? 14 : 15), Y() + 17);
    }
    if (t > 24) {
        EndPlayerMotion();
        g_chargeStep = 0;
    }
}

// The breath and the spray go on while held, for at least minTicks and at most 200.
bool StreamGoesOn(f64 minTicks) {
    const f64 t = g_actionTicks;
    // A short tap still gives the full minimum. On false the motion has already been ended here,
    // so the caller must return without firing.
    if (t < 200 && (Held(BUTTON_ATTACK) || t < minTicks)) return true;
    EndPlayerMotion();
    g_chargeStep = 0;
    return false;
}

void LittleDollRedMotion() {
    if (!StreamGoesOn(42)) return;
    const f64 t = g_actionTicks;
    if (t / 5 >= g_chargeStep) {
        g_chargeStep += 1;
        // Puffs leave more slowly as the breath goes on, from 200 at tick 0 to 40 near tick 200,
        // plus two thirds of his own speed.
        const f64 vx = g_playerVX / 1.5 + (FacingRight() ? 200 - 0.8 * t : -200 + 0.8 * t);
        // The puffs wave up and down about every 63 ticks, and the swing shrinks from 90 towards
        // 48 at tick 200.
        const f64 vy = -90 * 225 * std::sin(t / 10) / (t + 225);
        HeroShot(SHOT_PETIT_BREATH, X() + 8, Y() + 4, vx, vy, 0);
    }
}

void LittleDollBlueMotion() {
    if (!StreamGoesOn(28)) return;
    const f64 t = g_actionTicks;
    if (t / 7 >= g_chargeStep) {
        g_chargeStep += 1;
        const f64 v = 200 - t / 2.4;
        // A three-way star that turns by 60 degrees with every volley.
        const f64 s = g_chargeStep % 2 == 1 ? 1 : -1;
        HeroShot(SHOT_PETIT_FREEZE, X() + 8, Y() + 18, 0, -s * v, 0);
        HeroShot(SHOT_PETIT_FREEZE, X() + 8, Y() + 18, 0.866 * v, s * 0.5 * v, 0);
        HeroShot(SHOT_PETIT_FREEZE, X() + 8, Y() + 18, -0.866 * v, s * 0.5 * v, 0);
        Sound(SND_ACT_WAV21);
    }
}

} // namespace

// A false result means that the form did not move the hero in this state: FORM_PERSIAN_KNIGHT
// moves him only in the dash and the slide, FORM_KID_TANK only in the recoil.
bool RunLateFormPhysics() {
    switch (g_playerForm) {
    case FORM_PERSIAN_KNIGHT:
        if (g_formSubState == 2) {
            g_playerVX = 0;
            // The position is moved directly at 1150 px/s with both speeds at zero, so he neither
            // falls nor carries this speed into the slide.
            g_playerX += Forward(1150 * Dt());
            g_playerVY = 0;
            return true;
        }
        if (g_formSubState == 3) {
            PersianKnightSlide();
            return true;
        }
        return false;
    case FORM_KID_TANK:
        if (g_formSubState != 1) return false;
        KidTankRecoil();
        return true;
    case FORM_HOLOGRAM_SPHERE: HologramSphereDash(); return true;
    default: return false;
    }
}

// Timing counterpart of RunLateFormPhysics: the states set here are the ones that function tests.
// A form without a case is left as it is.
void RunLateFormMotion() {
    switch (g_playerForm) {
    case FORM_ARMY_MANIAC: ArmyManiacMotion(); break;
    case FORM_RUNE_PRINCESS: RunePrincessMotion(); break;
    case FORM_PERSIAN_KNIGHT: PersianKnightMotion(); break;
    case FORM_SNOW_FLOWER: SnowFlowerMotion(); break;
    case FORM_KID_TANK: KidTankMotion(); break;
    case FORM_GOLDEN_ARMOR: GoldenArmorMotion(); break;
    case FORM_HOLOGRAM_SPHERE: HologramSphereMotion(); break;
    case FORM_LITTLE_DOLL_RED: LittleDollRedMotion(); break;
    case FORM_LITTLE_DOLL_BLUE: LittleDollBlueMotion(); break;
    default: break;
    }
}
