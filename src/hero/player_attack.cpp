/*
 * Turns the attack button into the current form's attack, and lets the hero take over a creature
 * underfoot. HandleAttackButton is the entry point: it first arms a charge if the button stays
 * held, then runs either Attack or RunCharge, and finally TryPossession. Attack mostly starts a
 * motion and sets the sub-state and counters that later steps and the frame drawing read, or fires
 * a shot at once. Many forms first check a limit on g_playerShotCount or whether the player is on
 * the ground.
 */
#include "hero/player_attack.h"

#include <cmath>

#include "flow/form_params.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "hero/player_attacks.h"
#include "hero/player_common.h"
#include "hero/player_motion.h"
#include "hero/player_state.h"
#include "world/hit_boxes.h"
#include "world/screen_shake.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

using namespace hero;

namespace {

// A shot of the hero's side from world (x, y).
void FireShot(ShotType type, i32 x, i32 y, f64 vx, f64 vy, i32 extra) {
    SpawnShot(type, x, y, vx, vy, 1, extra);
}

bool OnGround() {
    return g_playerOnGround != 0;
}
bool ShotsBelow(i32 n) {
    return g_playerShotCount < n;
}
i32 X() {
    return i32(g_playerX);
}
i32 Y() {
    return i32(g_playerY);
}
// Shot speeds are written as if facing right, and this flips them for the left.
f64 Forward(f64 v) {
    return g_playerFacing ? v : -v;
}
// A rise faster than v is cut to v in the air.
void CutRise(f64 v) {
    // Upward speed is negative: with v = 200 a rise of -450 becomes -200, while a fall is left
    // alone.
    if (!OnGround() && g_playerVY < -v) g_playerVY = -v;
}
void CountAttack() {
    g_attackCounter += 1;
    // Wraps from 10 to 1, so zero is never handed out and two attacks in a row get different
    // numbers.
    if (g_attackCounter > 10) g_attackCounter = 1;
}

void ThrowBone() {
    const bool up = Held(BUTTON_UP);
    // Forward means the direction faced, so holding the opposite one gives the plain throw.
    const bool forward = Held(g_playerFacing ? BUTTON_RIGHT : BUTTON_LEFT);
    f64 vx = 120, vy = -240;
    if (forward && up)
        vx = 280, vy = -450;
    else if (forward)
        vx = 360, vy = -200;
    else if (up)
        vx = 70, vy = -580;
    g_formTicks = 12;
    FireShot(SHOT_BONE, g_playerFacing ? X() + g_playerWidth : X(), Y() - 9, Forward(vx), vy, 0);
}

void FireBullet() {
    StartPlayerMotion();
    CutRise(100);
    FireArmyManiacBullet();
}

void ThrowFire() {
    g_formTicks = 12;
    // Down counts only on the ground, where the fire is dropped just ahead. In the air the choice
    // is between the high throw with up and the flat one.
    if (OnGround() && Held(BUTTON_DOWN)) {
        FireShot(SHOT_FIRE_TRAP, g_playerFacing ? X() + g_playerWidth + 4 : X() - 4, Y() + 8, 0, 200, -1);
    } else if (Held(BUTTON_UP)) {
        FireShot(SHOT_FIRE_TRAP, i32(g_playerCenterX), Y() - 4, g_playerVX / 3 + Forward(90),
                 g_playerVY / 3 - 550, -1);
    } else {
        // A third of the player's speed is added to the throw. Moving right at 300 and facing
        // right gives 100 + 180 = 280.
        FireShot(SHOT_FIRE_TRAP, g_playerFacing ? X() + g_playerWidth : X(), Y(),
                 g_playerVX / 3 + Forward(180), g_playerVY / 3 - 145, -1);
    }
}

void AimCannon() {
    StartPlayerMotion();
    g_formSubState = 0;
    // The start angle is 0.03 radians below the horizontal on either side; 3.17159 is about pi
    // plus 0.03.
    g_cannonAngle = g_playerFacing ? -0.03 : 3.17159;
    g_cannonSweepBack = 1;
    // The aim point lies 128 pixels from a pivot beside the body. The sine is subtracted because y
    // grows downwards, so the slightly negative start angle puts the cursor about 4 pixels below
    // the pivot.
    const f64 base = g_playerFacing ? g_playerX + 54 : g_playerX - 14;
    g_cannonAimX = base + 128 * std::cos(g_cannonAngle);
    g_cannonAimY = Y() + 21 - 128 * std::sin(g_cannonAngle);
    g_playerVX = 0;
}

// The attack of the current form for a press of the attack button.
void Attack() {
    // Breaking out of a case before StartPlayerMotion or FireShot means the press does nothing.
    const u32 form = g_playerForm;
    switch (form) {
    case FORM_DEVIL_KID:
        if (ShotsBelow(2)) ThrowBone();
        break;
    case FORM_SPRING_HOPPER:
        StartPlayerMotion();
        CutRise(200);
        StartPlayerAttack(1);
        Sound(SND_THROW01);
        break;
    case FORM_LIZARD_MAN:
        if (!ShotsBelow(1)) break;
        g_formTicks = 12;
        FireShot(SHOT_BOOMERANG, g_playerFacing ? X() + g_playerWidth : X(), Y() + 8,
                 Forward(OnGround() ? 600 : 650), OnGround() ? 0 : 480, -1);
        break;
    case FORM_VAMPIRE_KID:
        // The stone drops from under the player, so it needs the air. A fall adds to its speed but
        // a rise does not, which keeps it at 70 or more.
        if (!ShotsBelow(1) || OnGround()) break;
        FireShot(SHOT_STONE, i32(g_playerCenterX), Y() + g_playerHeight + 2, 0,
                 70 + (g_playerVY > 0 ? g_playerVY : 0), 0);
        break;
    case FORM_MUSCLE_BUILDER:
        // In the air without down held, neither branch applies and the press is ignored.
        if (!OnGround() && Held(BUTTON_DOWN)) {
            StartPlayerMotion();
            g_formSubState = 2;
            Sound(SND_SWING_A);
        } else if (OnGround()) {
            StartPlayerMotion();
            g_formSubState = 0;
            g_crushMode = 1;
            g_bodyAttackPower = 2;
            StartScreenShake(1, 8);
            CountAttack();
        }
        break;
    case FORM_GUARDIAN:
        if (!OnGround()) break;
        StartPlayerMotion();
        g_chargeStep = 0;
        // These sub-states select the frames too: 1 is the upward thrust and 0 the forward one,
        // while 2 is kept for the charged thrust in RunCharge.
        g_formSubState = Held(BUTTON_UP) ? 1 : 0;
        StartPlayerAttack(Held(BUTTON_UP) ? 8 : 7);
        break;
    case FORM_TORCH_FLOWER:
        if (!ShotsBelow(6)) break;
        StartPlayerMotion();
        g_chargeStep = 0;
        g_flameAngle = 1.570795;
        break;
    case FORM_OCTO_JELLY:
    case FORM_PIKO:
        if (!ShotsBelow(form == FORM_OCTO_JELLY ? 2 : 1)) break;
        StartPlayerMotion();
        g_chargeStep = 0;
        break;
    case FORM_AIR_FORCE_KID:
        // Each flap raises the count, so a fourth is refused until g_flapCount drops again.
        if (g_glideActive || g_flapCount >= 3) break;
        StartPlayerMotion();
        g_formSubState = 0;
        StartPlayerAttack(5);
        g_flapCount += 1;
        Sound(SND_WIND1);
        break;
    case FORM_YANKEE_MONKEY:
        StartPlayerMotion();
        g_formSubState = 0;
        Sound(SND_BOOM_A);
        break;
    case FORM_PLASMA_BIT:
        StartPlayerMotion();
        g_plasmaField = 1;
        g_plasmaPulseTicks = 0;
        StartPlayerAttack(2);
        Sound(SND_JET3);
        break;
    case FORM_OCCULT_ANTENNA: {
        // The limit is tested once, before the three signals leave together in a fan.
        if (!ShotsBelow(1) || OnGround()) break;
        Sound(SND_FLASH_D);
        const i32 x = g_playerFacing ? X() + 12 : X() + 11;
        FireShot(SHOT_STRANGE_SIGNAL, x, Y() - 1, Forward(135), -45, 0);
        FireShot(SHOT_STRANGE_SIGNAL, x, Y() - 1, Forward(155), 0, 0);
        FireShot(SHOT_STRANGE_SIGNAL, x, Y() - 1, Forward(135), 45, 0);
        SpawnEffect(EFFECT_SHOT_POP, x, Y() - 1);
        break;
    }
    case FORM_ARMY_MANIAC: FireBullet(); break;
    case FORM_SALAMANDER:
        if (ShotsBelow(3)) ThrowFire();
        break;
    case FORM_RUNE_PRINCESS:
        if (!ShotsBelow(2) || g_glideActive) break;
        StartPlayerMotion();
        g_formSubState = 0;
        CutRise(150);
        // Restarts the clock that drives the charge frames and the mark above them.
        g_spinTicks = 0;
        StartPlayerAttack(6);
        Sound(SND_BOOM_A);
        break;
    case FORM_PERSIAN_KNIGHT:
        StartPlayerMotion();
        g_formSubState = 0;
        CutRise(200);
        StartPlayerAttack(10);
        Sound(SND_SWORD_A);
        break;
    case FORM_SNOW_FLOWER:
        if (ShotsBelow(1)) StartPlayerMotion();
        break;
    case FORM_KID_TANK:
        if (ShotsBelow(2) && OnGround()) AimCannon();
        break;
    case FORM_GOLDEN_ARMOR:
        if (!ShotsBelow(1) || !OnGround()) break;
        StartPlayerMotion();
        g_formSubState = 0;
        g_chargeStep = 0;
        break;
    case FORM_HOLOGRAM_SPHERE: {
        if (!ShotsBelow(1)) break;
        g_formTicks = 6;
        const i32 x = g_playerFacing ? X() + g_playerWidth - 12 : X() + 12;
        SpawnEffect(EFFECT_BUBBLE, x, Y() + 6);
        FireShot(SHOT_COSMO_LASER, x, Y() + 6, Forward(740), 740, 0);
        break;
    }
    case FORM_LITTLE_DOLL_RED:
    case FORM_LITTLE_DOLL_BLUE:
        if (!ShotsBelow(1)) break;
        StartPlayerMotion();
        g_chargeStep = 0;
        CutRise(200);
        break;
    case FORM_LITTLE_DOLL_GREEN:
        if (!ShotsBelow(2)) break;
        g_formTicks = 6;
        if (g_playerFacing)
            FireShot(SHOT_PETIT_TORNADO, X() + 28, Y() + 8, 200, 100, 1);
        else
            FireShot(SHOT_PETIT_TORNADO, X() - 12, Y() + 8, -200, 100, 0);
        break;
    default: break; // the ghost and the star have no attack
    }
}

// Form 6 holds the button to charge and strikes when it is let go on the ground.
void RunCharge() {
    if (Held(BUTTON_ATTACK)) {
        g_chargeTicks += 60 * Dt();
        // Reaching 60 jumps straight to 200, outside this window, so the sound plays once per
        // charge. Going from 59.5 to 60.5 triggers it, and later ticks count on from 200.
        if (g_chargeTicks >= 60 && g_chargeTicks <= 120) {
            g_chargeTicks = 200;
            Sound(SND_BOOM_A);
        }
    } else if (g_playerForm == FORM_GUARDIAN && OnGround()) {
        StartPlayerMotion();
        // Letting go in the air does nothing yet: the charge is kept and the strike comes on
        // landing. Below 60 ticks it is the ordinary thrust.
        const bool full = g_chargeTicks >= 60;
        g_formSubState = full ? 2 : 0;
        StartPlayerAttack(full ? 9 : 7);
        g_chargeActive = 0;
        g_chargeTicks = 0;
        g_chargeStep = 0;
    }
}

void TryPossession() {
    if (!Held(BUTTON_ATTACK) && !Held(BUTTON_DOWN)) return;
    // Setting g_stageFrozen below also closes this test, so a held button cannot possess twice.
    if (g_playerForm != FORM_HERO || g_stageFrozen || g_playerActing) return;
    Actor* actor = LiveActor(g_standingOnSlot);
    if (!actor || actor->contactKind != CONTACT_ENEMY || actor->formId == 0) return;
    // Kept in a local so that the entry freed at the end is this creature's, whatever the calls in
    // between do to g_standingOnSlot.
    const i32 slot = g_standingOnSlot;
    g_score += 2 * actor->score;
    Sound(SND_CLOTH_A);
    g_stageFrozen = 1;
    g_possessPause = 1;
    g_staminaGauge = 0;
    g_playerForm = u32(actor->formId);
    ApplyPlayerForm();
    // Guards the g_formSeen index, which must be 0 to 29.
    if (actor->formId >= 0 && actor->formId < 30) g_formSeen[actor->formId] = 1;
    // The position is taken after ApplyPlayerForm and before the entry is freed, while the
    // creature's data can still be read. The previous position is set equal to it, so the jump
    // does not look like movement.
    g_playerX = actor->x;
    g_playerY = g_playerForm == FORM_PIKO ? actor->y - 10 : actor->y;
    g_playerPrevX = g_playerX;
    g_playerPrevY = g_playerY;
    g_invulnerable = 1;
    g_invulnerableTicks = 0;
    // The creature is gone, and the melee boxes it had started go with it.
    FreeSpawnEntry(slot);
}

} // namespace

void HandleAttackButton() {
    // The press itself still goes to Attack; a charge is armed only on a later frame with the
    // button still down. That same frame then runs RunCharge and counts its first ticks.
    if (Held(BUTTON_ATTACK) && !Pressed(BUTTON_ATTACK) && !g_chargeActive && g_playerForm == FORM_GUARDIAN) {
        g_chargeActive = 1;
        g_chargeTicks = 0;
    }
    if (Pressed(BUTTON_ATTACK) && !g_chargeActive)
        Attack();
    else if (g_chargeActive)
        RunCharge();
    // Comes after the attack step, so the press that possesses a creature does not also fire the
    // new form's attack.
    TryPossession();
}
